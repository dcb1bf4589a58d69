#include "offline/ui/play_screen.h"

#include "offline/offline_game.h"
#include "offline/ui/new_game_dialog.h"
#include "offline/ui/offline_board_view.h"
#include "offline/ui/rules_panel.h"

#include "platform/qt/alert.h"
#include "platform/qt/in_sight.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/menu_popup.h"
#include "platform/qt/screen_cover.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>

#include <algorithm>
#include <chrono>

namespace corvane::offline::ui {

using platform::qt::localizedText;

namespace {

    double monotonicSeconds()
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    constexpr int kButtonRowHeight = 44;

    QPushButton* makeButton(const char* title, QWidget* parent)
    {
        auto* button = new QPushButton(localizedText(title), parent);
        QFont font = button->font();
        font.setPixelSize(24);
        button->setFont(font);
        button->setAutoDefault(true);
        return button;
    }

} // namespace

PlayScreen::PlayScreen(PlayScreenParts parts, std::function<void()> close, QWidget* parent)
    : QWidget(parent)
    , parts_(std::move(parts))
    , close_(std::move(close))
    , loop_(parts_.game, parts_.settings, parts_.engine,
          { parts_.dispatcher, clockTimer_, replyTimer_, parts_.sounds, parts_.documents,
              monotonicSeconds },
          *this)
    , actions_(loop_, parts_.random)
    , board_(new OfflineBoardView(
          parts_.game, parts_.settings, parts_.images, [this] { return loop_.computerBusy(); },
          this))
    , gameButton_(makeButton("Game", this))
    , rulesButton_(makeButton("Rules", this))
    , serverBoardButton_(makeButton("DAZ Board", this))
    , status_(new QLabel(this))
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAccessibleName(localizedText("Play Quorix"));
    status_->hide();
    board_->setOnMoveChosen([this](const rules::Move& move) { loop_.playerMove(move); });
    // The buttons act as soon as they are pressed.
    connect(gameButton_, &QPushButton::pressed, this, &PlayScreen::gameButtonPressed);
    connect(rulesButton_, &QPushButton::pressed, this, &PlayScreen::rulesButtonPressed);
    connect(serverBoardButton_, &QPushButton::pressed, this, &PlayScreen::serverBoardButtonPressed);
    setTabOrder(gameButton_, rulesButton_);
    setTabOrder(rulesButton_, serverBoardButton_);
    setTabOrder(serverBoardButton_, board_);

    OfflineGame& game = parts_.game;
    restoreStoredChoice(game, parts_.defaults, parts_.random, monotonicSeconds());
    // A timed game in progress keeps running while the screen is away; its clock ticks again.
    const bool clockRunning = game.moveTop() > 0 || !game.playerWhite;
    if (game.timedGame && !game.finished() && clockRunning)
        loop_.startStopClock(true);
    layoutPanel();
    board_->setFocus(Qt::OtherFocusReason);
}

PlayScreen::~PlayScreen()
{
    loop_.stopComputerMove();
    loop_.startStopClock(false);
    // The board asks the loop whether the computer thinks; it goes while the loop is there.
    delete board_;
}

void PlayScreen::panelAppeared()
{
    board_->setBackground();
    board_->redraw();
    if (!newGameDialogShown())
        loop_.resumeComputerMove();
}

void PlayScreen::panelDisappeared()
{
    loop_.stopComputerMove();
    board_->redraw();
}

void PlayScreen::layoutPanel()
{
    const int w = width();
    const int h = height();
    const int row = kButtonRowHeight;
    // The desktop has no status bar: the board starts under the button row, and the status
    // line, while it shows, takes one line under the board.
    const int top = row + 15;
    constexpr int kStatusMargin = 8;
    const int statusHeight
        = status_->isVisibleTo(this) ? status_->fontMetrics().height() + 2 * kStatusMargin : 0;
    board_->setGeometry(0, top, w, std::max(h - top - statusHeight, 0));
    const int statusWidth = std::max(w - 2 * kStatusMargin, 0);
    status_->setGeometry(kStatusMargin, h - statusHeight, statusWidth, statusHeight);
    // One line: a narrow window cuts the folder's end, never the file's name before it.
    status_->setText(status_->fontMetrics().elidedText(statusText_, Qt::ElideRight, statusWidth));
    // Each button at least as wide as its title needs.
    const auto fitted = [](QPushButton* button, int width) {
        return std::max(width, button->fontMetrics().horizontalAdvance(button->text()) + 24);
    };
    const int gameWidth = fitted(gameButton_, 69);
    const int rulesWidth = fitted(rulesButton_, 69);
    const int serverWidth = fitted(serverBoardButton_, 139);
    gameButton_->setGeometry(0, 0, gameWidth, row);
    rulesButton_->setGeometry(w / 2 - rulesWidth / 2, 0, rulesWidth, row);
    serverBoardButton_->setGeometry(w - serverWidth - 1, 0, serverWidth, row);
    // The dialog is modal: it takes the whole screen. A page takes the board's place under the
    // buttons, which stay to close it.
    if (dialog_)
        dialog_->setGeometry(0, 0, w, h);
    if (rules_)
        rules_->setGeometry(0, top, w, std::max(h - top, 0));
    board_->redraw();
}

void PlayScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPanel();
}

NewGameDialog* PlayScreen::newGameDialog() const
{
    return dialog_;
}

RulesPanel* PlayScreen::rulesPanel() const
{
    return rules_;
}

QMenu* PlayScreen::actionsMenu() const
{
    return menu_;
}

bool PlayScreen::newGameDialogShown() const
{
    return dialog_ && dialog_->isVisible();
}

// The buttons.

void PlayScreen::gameButtonPressed()
{
    if (rules_) {
        closePage();
        return;
    }
    closeDialog();
    board_->dismissPromotion();
    showActions();
}

void PlayScreen::rulesButtonPressed()
{
    closeDialog();
    board_->dismissPromotion();
    if (rules_)
        closePage();
    else
        openPage("rules");
}

void PlayScreen::serverBoardButtonPressed()
{
    if (rules_) {
        closePage();
        return;
    }
    auto close = close_;
    if (close)
        close();
}

void PlayScreen::showActions()
{
    if (menu_)
        menu_->close();
    menu_ = new QMenu(localizedText("Game"), this);
    menu_->setAttribute(Qt::WA_DeleteOnClose);
    menu_->setAccessibleName(localizedText("Game"));
    menu_->addAction(localizedText("New Game"), this, &PlayScreen::addNewGame);
    menu_->addAction(localizedText("Rematch"), this, &PlayScreen::rematch);
    menu_->addAction(localizedText("Retract Move"), this, &PlayScreen::retractMove);
    menu_->addAction(localizedText("Resign"), this, &PlayScreen::resignNow);
    menu_->addAction(localizedText("How to beat Quorix"), this, &PlayScreen::displayBeatQuorixView);
    menu_->addAction(localizedText("Cancel"));
    platform::qt::popUpMenu(*menu_, gameButton_->mapToGlobal(QPoint(0, gameButton_->height())));
}

void PlayScreen::keyPressEvent(QKeyEvent* event)
{
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (event->key() == Qt::Key_Menu || shiftF10) {
        gameButtonPressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlayScreen::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    gameButtonPressed();
}

// The Actions menu.

void PlayScreen::addNewGame()
{
    loop_.stopComputerMove();
    board_->resetInput();
    if (!dialog_) {
        dialog_ = new NewGameDialog(choicesFor(parts_.game, parts_.settings), this);
        dialog_->setOnStart([this](const NewGameChoices& choices) { newGameChosen(choices); });
        dialog_->setOnCancel([this] { closeDialog(); });
        dialog_->hide();
        platform::qt::ScreenCover::coverSiblings(dialog_);
    }
    layoutPanel();
    dialog_->show();
    dialog_->raise();
    dialog_->startButton()->setFocus(Qt::OtherFocusReason);
    panelOpened(true);
}

void PlayScreen::closeDialog()
{
    if (!newGameDialogShown())
        return;
    dialog_->hide();
    panelOpened(false);
    // The game goes on: a computer move stopped for the dialog starts again.
    loop_.resumeComputerMove();
}

void PlayScreen::newGameChosen(const NewGameChoices& choices)
{
    OfflineGame& game = parts_.game;
    loop_.stopComputerMove();
    startChosenGame(choices, game, parts_.settings, parts_.defaults, parts_.random);
    // The cursor starts on the new game's own side, and nothing of the last game is said.
    board_->resetInput();
    board_->clearAnnouncement();
    dialog_->hide();
    panelOpened(false);
    board_->redraw();
    loop_.playSound("gamestart");
    actions_.newGameStarted();
    updateStatus();
    board_->redraw();
}

void PlayScreen::rematch()
{
    board_->dismissPromotion();
    // Dropped first: the computer may have a reply to say as soon as the new game starts.
    if (!loop_.computerBusy())
        board_->clearAnnouncement();
    if (actions_.rematch())
        board_->resetInput();
    updateStatus();
    board_->redraw();
}

void PlayScreen::retractMove()
{
    if (actions_.retractMove())
        board_->resetInput();
    updateStatus();
    board_->redraw();
}

void PlayScreen::resignNow()
{
    if (actions_.resignNow())
        board_->resetInput();
    board_->redraw();
}

void PlayScreen::displayBeatQuorixView()
{
    closeDialog();
    board_->dismissPromotion();
    openPage("beat quorix");
}

// The pages.

void PlayScreen::openPage(std::string_view pageName)
{
    closePage();
    rules_ = new RulesPanel(parts_.rulesFolder, pageName, this);
    rules_->setOnDone([this] { closePage(); });
    rules_->hide();
    platform::qt::ScreenCover::coverSiblings(
        rules_, { gameButton_, rulesButton_, serverBoardButton_ });
    layoutPanel();
    rules_->show();
    rules_->raise();
    rules_->page()->setFocus(Qt::OtherFocusReason);
    panelOpened(true);
}

void PlayScreen::closePage()
{
    if (!rules_)
        return;
    rules_->hide();
    rules_->deleteLater();
    rules_ = nullptr;
    panelOpened(false);
}

void PlayScreen::panelOpened(bool open)
{
    // The board under a dialog or a page takes no input and keeps no keyboard focus.
    const bool covered = open || newGameDialogShown() || rules_;
    board_->setEnabled(!covered);
    if (!covered)
        board_->setFocus(Qt::OtherFocusReason);
}

// What the play loop reports.

void PlayScreen::gameChanged()
{
    updateStatus();
    board_->redraw();
}

void PlayScreen::updateStatus()
{
    if (statusText_.isEmpty() || parts_.game.finished())
        return;
    statusText_.clear();
    status_->setAccessibleName({});
    status_->hide();
    layoutPanel();
}

void PlayScreen::gameSaved(const std::string& sentence)
{
    // Said once, with the result, by the loop's announcement; shown here while the game is.
    statusText_ = QString::fromStdString(sentence);
    status_->setAccessibleName(statusText_);
    status_->setToolTip(statusText_);
    status_->show();
    layoutPanel();
    platform::qt::bringNoticeIntoSight(status_);
}

void PlayScreen::announce(const std::string& text)
{
    board_->announce(text);
}

void PlayScreen::saveFailed(const std::string& failure)
{
    platform::qt::showAlert(this, localizedText("Game not saved"), QString::fromStdString(failure));
}

} // namespace corvane::offline::ui
