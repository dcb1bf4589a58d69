// The window's boards as the server parser sees them: the small observation boards of the Main
// View and the Channels / Split Chat tab. The Board tab has no board, seek panel or engine
// buttons in this version, so what the parser asks of those is answered as "not shown" and its
// redraw requests have nothing to redraw.
#pragma once

#include "protocol/parser_views.h"

namespace corvane::app::ui {

class AppDelegate;

class WindowBoardViews : public protocol::BoardViews {
public:
    explicit WindowBoardViews(AppDelegate& delegate);

    void showGame(const std::shared_ptr<session::GameState>&) override { }
    bool hasBoardTabBoard() const override { return false; }
    void setConsoleBounds() override { }
    void redrawBoardTabBoard(bool) override { }
    void startStopClock(std::string_view) override { }
    void setCraftyButtonState() override { }
    void updateCraftyWithMove() override { }
    bool seekPanelShown() const override { return false; }
    void removeSeekView() override { }
    bool gameListOverlayOpen() const override { return false; }

    bool mainSmallBoardShown() const override;
    bool splitSmallBoardShown() const override;
    void refreshSmallBoards(const std::shared_ptr<session::GameState>& game) override;

private:
    AppDelegate& delegate_;
};

} // namespace corvane::app::ui
