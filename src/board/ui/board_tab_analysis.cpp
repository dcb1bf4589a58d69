/*
 * Keeps at most one panel, and whether panel_ is set steers the methods: toggle builds it or gives
 * it up, while place and the game news do nothing without it. Each way back to the console runs
 * through showConsole, so the panel is torn down in one place.
 */
#include "board/ui/board_tab_analysis.h"

#include "platform/qt/localized_text.h"
#include "platform/qt/reading_order.h"
#include "session/open_games_rules.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace corvane::board::ui {

using platform::qt::localizedText;

BoardTabAnalysis::BoardTabAnalysis(Parts parts)
    : parts_(std::move(parts))
{
}

void BoardTabAnalysis::offerFor(const session::GameState* shown, const session::OpenGames& games)
{
    // Without a factory the rules are not asked and the answer is false.
    offered_ = parts_.makePanel && session::offersAnalysis(shown, games);
    parts_.button.setVisible(offered_);
    if (!offered_)
        showConsole();
}

void BoardTabAnalysis::toggle(const std::shared_ptr<session::GameState>& shown)
{
    if (panel_) {
        showConsole();
        return;
    }
    if (!parts_.makePanel || !shown)
        return;
    // Made before the console is hidden, so a factory that yields no panel or no widget leaves the
    // console on screen.
    panel_ = parts_.makePanel(&parts_.tab, shown);
    QWidget* panel = panel_ ? panel_->widget() : nullptr;
    if (panel == nullptr) {
        panel_.reset();
        return;
    }
    panel->show();
    panel->raise();
    parts_.console.console()->hide();
    parts_.console.chatPolicyNotice()->hide();
    // The panel takes the console's place, and the notice's, with what it needs.
    parts_.relayout();
    panel_->panelAppeared();
    parts_.button.setText(QStringLiteral("Console"));
}

void BoardTabAnalysis::showConsole()
{
    parts_.console.console()->show();
    parts_.consoleShown();
    parts_.button.setText(localizedText("Engine"));
    if (!panel_)
        return;
    // Moved out first, so panel_ is already null while panelDisappeared runs and a nested
    // showConsole cannot end the same panel twice.
    const std::unique_ptr<BoardTabPanel> panel = std::move(panel_);
    panel->panelDisappeared();
    if (QWidget* screen = panel->widget()) {
        screen->hide();
        // Deferred to the event loop, so a handler of this widget still on the stack can finish.
        screen->deleteLater();
    }
}

double BoardTabAnalysis::neededHeight() const
{
    const QWidget* panel = panel_ ? panel_->widget() : nullptr;
    const auto* text = panel ? panel->findChild<QPlainTextEdit*>() : nullptr;
    if (text == nullptr)
        return 0;
    const double margins = 2 * text->document()->documentMargin() + 2 * text->frameWidth();
    // With line spacing 16, document margin 4 and frame width 1 this gives 48 + 8 + 2 = 58.
    return 3.0 * text->fontMetrics().lineSpacing() + margins;
}

void BoardTabAnalysis::place(const QRect& consoleFrame)
{
    if (!panel_)
        return;
    if (QWidget* panel = panel_->widget()) {
        panel->setGeometry(consoleFrame);
        // Tab reaches the panel where it stands, in the place of the console.
        QWidget* last = parts_.console.console();
        for (QWidget* stop : platform::qt::tabStopsWithin(panel)) {
            platform::qt::chain(last, stop);
            last = stop;
        }
    }
    panel_->layoutPanel();
}

void BoardTabAnalysis::gameShown()
{
    if (panel_)
        panel_->gameShown();
}

void BoardTabAnalysis::gameMoved()
{
    if (panel_)
        panel_->gameMoved();
}

} // namespace corvane::board::ui
