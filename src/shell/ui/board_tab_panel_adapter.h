// Another subsystem's screen as the Board tab hosts it: the play screen, the explorer and the
// analysis panel each keep their own panelAppeared, panelDisappeared and layoutPanel, and this
// adapter hands the tab's calls on to them; the server game's news reaches the screens that
// follow it (the analysis panel's updateEngineWithPosition, after a move too). It does not
// own the screen (the tab deletes the widget when it closes the panel) and does nothing once the
// screen is gone.
#pragma once

#include "board/ui/board_tab_panel.h"

#include <QPointer>

#include <memory>

namespace corvane::shell::ui {

template <typename Screen> class BoardTabPanelAdapter final : public board::ui::BoardTabPanel {
public:
    explicit BoardTabPanelAdapter(Screen* screen)
        : screen_(screen)
    {
    }

    QWidget* widget() const override { return screen_; }
    void panelAppeared() override
    {
        if (screen_)
            screen_->panelAppeared();
    }
    void panelDisappeared() override
    {
        if (screen_)
            screen_->panelDisappeared();
    }
    void layoutPanel() override
    {
        if (screen_)
            screen_->layoutPanel();
    }
    void gameShown() override
    {
        if constexpr (requires(Screen & screen) { screen.updateEngineWithPosition(); }) {
            if (screen_)
                screen_->updateEngineWithPosition();
        }
    }
    void gameMoved() override { gameShown(); }

private:
    QPointer<Screen> screen_;
};

// Null stays null: the factory made nothing.
template <typename Screen> std::unique_ptr<board::ui::BoardTabPanel> asBoardTabPanel(Screen* screen)
{
    if (screen == nullptr)
        return nullptr;
    return std::make_unique<BoardTabPanelAdapter<Screen>>(screen);
}

} // namespace corvane::shell::ui
