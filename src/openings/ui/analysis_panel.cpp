/*
 * Shows engine analysis in one of two forms: text alone for the Board tab, or text below a row of
 * buttons for the explorer. Two constructors delegate to a shared one that builds the child
 * widgets and registers the panel as the bridge's display; boardTab_ is set only in the Board
 * form, and methods branch on it. Starting and stopping go through the bridge, which also answers
 * whether analysis runs. New text, a stop or a button press leads to offerMoveNow, which decides
 * afresh whether the explorer can play the engine's move.
 */
#include "openings/ui/analysis_panel.h"

#include "openings/analysis_move_now.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace corvane::openings::ui {

namespace {

    const QString kStopAnalysis = QStringLiteral("Stop Analysis");
    // The label doubles as state: moveNow reads it to learn that analysis is stopped.
    const QString kStartAnalysis = QStringLiteral("Start Analysis");

    // Button width and height of the explorer's form.
    constexpr int kButtonWidth = 105;
    constexpr int kButtonHeight = 44;

} // namespace

// Set-up common to both forms. services.engine is dereferenced and must not be null; `line` may be
// empty, in which case the panel uses an empty AnalysedLine.
AnalysisPanel::AnalysisPanel(const AnalysisServices& services, AnalysisLabels labels,
    std::function<AnalysedLine()> line, QWidget* parent)
    : QWidget(parent)
    , line_(std::move(line))
    , bridge_(*services.engine, pollTimer_, std::move(labels), line_)
    , analysisButton_(new QPushButton(kStopAnalysis, this))
    , analysisLabel_(new QLabel(QStringLiteral("Analysis Engine"), this))
    , moveButton_(new QPushButton(QStringLiteral("Move Now"), this))
    , textView_(new QPlainTextEdit(this))
{
    bridge_.setDisplay(this);
    setAutoFillBackground(true);
    // Fixed colours keep the panel black on white under a dark desktop theme as well; the auto
    // fill above is what gets the Window colour painted.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);

    textView_->setReadOnly(true);
    // This follows setReadOnly because that call sets the interaction flags itself and would drop
    // keyboard selection.
    textView_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    textView_->setFont(QFont(QStringLiteral("Arial"), 20));
    textView_->setAccessibleName(QStringLiteral("Engine analysis"));
    textView_->setFrameShape(QFrame::NoFrame);

    // Return presses the focused button, as Space does.
    analysisButton_->setAutoDefault(true);
    moveButton_->setAutoDefault(true);
    // Both buttons act on pressed, so a mouse click takes effect on the way down.
    connect(analysisButton_, &QPushButton::pressed, this, &AnalysisPanel::clickedAnalysisButton);
    connect(moveButton_, &QPushButton::pressed, this, &AnalysisPanel::moveNow);
    // Focus moves as layoutPanel places things: Move Now on the left, start/stop on the right,
    // then the text.
    setTabOrder(moveButton_, analysisButton_);
    setTabOrder(analysisButton_, textView_);
}

AnalysisPanel::AnalysisPanel(
    const AnalysisServices& services, std::shared_ptr<session::GameState> game, QWidget* parent)
    : AnalysisPanel(services, AnalysisLabels::localized(), {}, parent)
{
    // Created before layoutPanel runs, since its presence selects the full-size text layout.
    boardTab_ = std::make_unique<BoardTabBridge>(bridge_, *services.dispatcher, services.openGames);
    boardTab_->setGame(std::move(game));
    // The Board tab's form is the text alone, in the smaller size that lets its narrow place
    // show the score line and two lines of the variation.
    textView_->setFont(QFont(QStringLiteral("Arial"), 14));
    analysisButton_->hide();
    analysisLabel_->hide();
    moveButton_->hide();
    setAccessibleName(QStringLiteral("Engine analysis"));
    layoutPanel();
}

AnalysisPanel::AnalysisPanel(
    const AnalysisServices& services, ExplorerAnalysisHooks hooks, QWidget* parent)
    : AnalysisPanel(services, AnalysisLabels {}, std::move(hooks.line), parent)
{
    // The delegated constructor took only hooks.line, so this member is still intact.
    moveNowHook_ = std::move(hooks.moveNow);
    setAccessibleName(QStringLiteral("Analysis Engine"));
    layoutPanel();
    offerMoveNow();
}

AnalysisPanel::~AnalysisPanel()
{
    // Detaches while the panel is still whole, before its members and child widgets are destroyed.
    bridge_.setDisplay(nullptr);
}

void AnalysisPanel::startStopAnalysis()
{
    bridge_.startStopAnalysis();
}

void AnalysisPanel::stopAnalysis()
{
    bridge_.stopAnalysis();
}

bool AnalysisPanel::updateEngineForBoardChange(int mode, const std::optional<rules::Move>& move)
{
    return bridge_.updateForBoardChange(mode, move);
}

void AnalysisPanel::setGame(std::shared_ptr<session::GameState> game)
{
    // The explorer form has no BoardTabBridge, so a game given to it is ignored.
    if (boardTab_)
        boardTab_->setGame(std::move(game));
}

bool AnalysisPanel::engineButtonOffered() const
{
    return boardTab_ && boardTab_->engineButtonOffered();
}

void AnalysisPanel::updateEngineWithPosition()
{
    if (boardTab_)
        boardTab_->updateEngineWithPosition();
}

void AnalysisPanel::panelAppeared()
{
    if (!boardTab_)
        return;
    // The bridge call is a toggle: without this check, a panel appearing while analysis runs would
    // stop it.
    if (!bridge_.analysisRunning())
        bridge_.startStopAnalysis();
    boardTab_->setPanelShown(true);
    boardTab_->updateEngineWithPosition();
}

void AnalysisPanel::panelDisappeared()
{
    if (!boardTab_)
        return;
    boardTab_->setPanelShown(false);
    // The same toggle would start an idle engine, so it is used only while analysis runs.
    if (bridge_.analysisRunning())
        bridge_.startStopAnalysis();
}

void AnalysisPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPanel();
}

void AnalysisPanel::layoutPanel()
{
    const int w = width();
    const int h = height();
    if (boardTab_) {
        textView_->setGeometry(0, 0, w, h);
        return;
    }
    const int buttonW = kButtonWidth;
    const int buttonH = kButtonHeight;
    // The right button keeps a margin of 10. At a width of 400, a is 285, and Move Now starts at
    // 112 with width 105 + (285 - 210) / 2 = 142, ending at 254.
    const int a = w - buttonW - 10;
    analysisLabel_->setGeometry(7, 0, buttonW, buttonH);
    moveButton_->setGeometry(buttonW + 7, 0, buttonW + (a - 2 * buttonW) / 2, buttonH);
    analysisButton_->setGeometry(a, 0, buttonW, buttonH);
    textView_->setGeometry(0, buttonH + 2, w, h - buttonH - 2);
}

void AnalysisPanel::clickedAnalysisButton()
{
    bridge_.startStopAnalysis();
    // The state is read back from the bridge after the toggle, so the label shows the outcome
    // rather than the request.
    const bool running = bridge_.analysisRunning();
    analysisButton_->setText(running ? kStopAnalysis : kStartAnalysis);
    offerMoveNow();
}

void AnalysisPanel::offerMoveNow()
{
    // The Board form hid this button for good; going on could make it visible again.
    if (boardTab_)
        return;
    // The text is searched for a move only when analysis runs and the position is not over. No
    // choice found means no button.
    const bool offered = bridge_.analysisRunning() && !bridge_.positionOver()
        && moveNowChoice(textView_->toPlainText().toStdString(), line_ ? line_() : AnalysedLine {});
    moveButton_->setEnabled(offered);
    moveButton_->setVisible(offered);
}

void AnalysisPanel::moveNow()
{
    // Copied before the analysis is stopped, so the choice rests on the thinking that was on view
    // even if stopping changes the text.
    const std::string text = textView_->toPlainText().toStdString();
    // Nothing to play before the first thinking line, while no analysis runs, or at mate or
    // stalemate.
    if (text.rfind("Starting ", 0) == 0 || analysisButton_->text() == kStartAnalysis
        || bridge_.positionOver())
        return;
    // The start label was ruled out above, so this press serves as the stop.
    clickedAnalysisButton();
    const auto choice = moveNowChoice(text, line_ ? line_() : AnalysedLine {});
    // Analysis stays stopped even when no move could be chosen.
    if (!choice)
        return;
    // Written before the hook runs, so it cannot overwrite text that the hook brings about.
    textView_->setPlainText(QString::fromStdString("Made Move: " + choice->token));
    if (moveNowHook_)
        moveNowHook_(choice->move);
}

void AnalysisPanel::showAnalysisText(const std::string& text)
{
    textView_->setPlainText(QString::fromStdString(text));
    // Each new text can gain or lose a playable move.
    offerMoveNow();
}

void AnalysisPanel::analysisStopped()
{
    // Covers stops that did not come from the button; a stale label would let moveNow pass its
    // check.
    analysisButton_->setText(kStartAnalysis);
    offerMoveNow();
}

AnalysisPanel* makeBoardAnalysisPanel(
    const AnalysisServices& services, QWidget* parent, std::shared_ptr<session::GameState> game)
{
    // A non-null parent owns the panel and deletes it, as Qt does for child widgets; with a null
    // parent that falls to the caller.
    return new AnalysisPanel(services, std::move(game), parent);
}

AnalysisPanel* makeExplorerAnalysisPanel(
    const AnalysisServices& services, QWidget* parent, ExplorerAnalysisHooks hooks)
{
    return new AnalysisPanel(services, std::move(hooks), parent);
}

} // namespace corvane::openings::ui
