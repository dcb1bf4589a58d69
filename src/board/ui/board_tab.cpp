#include "board/ui/board_tab.h"

#include "board/game_kind.h"
#include "board/spoken_server_move.h"
#include "board/ui/checked_send.h"
#include "chessboard/ui/board_keyboard.h"
#include "console/console_geometry.h"
#include "console/typed_line.h"
#include "platform/qt/drawn_elements_accessible.h"
#include "platform/qt/focus_within.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_rect.h"
#include "protocol/board_tab_commands.h"
#include "session/chat_type.h"
#include "session/open_games_rules.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace corvane::board::ui {

namespace {

    using platform::qt::localizedText;
    using platform::qt::toQRect;

} // namespace

BoardTab::BoardTab(BoardTabServices services, BoardTabHooks hooks, QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , hooks_(std::move(hooks))
    , boardView_(new ServerBoardView(ServerBoardView::Mode::BoardTab, services.settings,
          services.sender, services.sounds, services.images, this))
    , controls_(*this, *boardView_, controlActions())
    , analysis_({ *this, *controls_.engine, *controls_.console, hooks_.panels.makeAnalysis,
          [this] { chatPolicyChanged(); }, [this] { setConsoleBounds(); } })
    , overlays_(*this,
          { services.session, services.sender, services.gameList, services.gameChatLog,
              hooks_.lobby, hooks_.panels, [this] { showControlsAsTheyStand(); }, boardView_ })
    , menus_({ .tab = *this,
          .actionsButton = *controls_.actions,
          .optionsButton = *controls_.options,
          .overlays = overlays_,
          .sender = services.sender,
          .session = services.session,
          .documents = services.documents,
          .shownGame = [this] { return boardView_->shownGame(); },
          .amPlaying = [this](bool anyGame) { return amPlaying(anyGame); },
          .openExplorer = [this](bool pgnBrowser) { openExplorer(pgnBrowser); },
          .popupShowing = hooks_.popupShowing,
          .connected = hooks_.connected })
{
    setWindowTitle(localizedText("Board"));
    boardView_->setOnBoardTouched([this] { overlays_.dismissSendBox(); });
    controls_.console->setFontSize(static_cast<int>(services_.settings.fontSize()));
    setConsoleBackground();
    // The notice goes when the user agrees, and the console takes its place back.
    chatPolicyNotice()->installEventFilter(this);
    setUpLayout();
}

BoardTab::~BoardTab() = default;

BoardTabControlActions BoardTab::controlActions()
{
    return {
        .nextGame = [this] { clickedNextGame(); },
        .previousGame = [this] { clickedPrevGame(); },
        .engine = [this] { clickedEngineButton(); },
        .arrow = [this](int arrow) { arrowClicked(arrow); },
        .typed = [this] { inputDidEnd(); },
        .quickSeek = [this](int minutes) { quickSeek(minutes); },
        .clearChat = [this] { clearChatAction(); },
        .help = [this] { overlays_.showHelp(); },
        .videos = [this] { overlays_.showVideos(); },
        .options = [this] { clickedExploreButton(); },
        .actions = [this] { clickedOptionsButton(); },
        .makeConsole = hooks_.makeConsole,
    };
}

// Layout ------------------------------------------------------------------------------------

void BoardTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    setUpLayout();
}

void BoardTab::setUpLayout()
{
    const TabSize tab { static_cast<double>(width()), static_cast<double>(height()), 0 };
    boardView_->setGeometry(toQRect(boardFrame(tab)));
    setConsoleBounds();
    overlays_.layOut();
}

void BoardTab::setConsoleBounds()
{
    analysis_.place(controls_.layOut(*boardView_,
        { .width = static_cast<double>(width()),
            .height = static_cast<double>(height()),
            .minConsoleHeight = consoleNeeds(),
            .engineOffered = analysis_.offered(),
            .arrowsShown = arrowsStep() }));
}

double BoardTab::consoleNeeds() const
{
    // The game console's top margin and last-line padding, and its frame.
    constexpr double kConsoleMargins = 19;
    const double rowHeight
        = console::rowGeometry(static_cast<int>(services_.settings.fontSize())).rowHeight;
    // Three rows of chat, or the engine's score line and two lines of its variation.
    return std::max(3 * rowHeight + kConsoleMargins, analysis_.neededHeight());
}

bool BoardTab::eventFilter(QObject* watched, QEvent* event)
{
    const bool shownOrHidden
        = event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent;
    if (watched == chatPolicyNotice() && shownOrHidden)
        setConsoleBounds();
    return QWidget::eventFilter(watched, event);
}

void BoardTab::setConsoleBackground()
{
    const int background = services_.settings.boardBackground();
    controls_.console->setTranslucent(background == 9 || background == 10);
}

bool BoardTab::arrowsStep() const
{
    // With the split board the board draws arrows of its own in their place.
    const auto game = boardView_->shownGame();
    return game && arrowsStepGame(*game) && !services_.settings.splitBoard();
}

void BoardTab::gameChanged()
{
    updateEngineButton();
}

void BoardTab::redrawConsole()
{
    controls_.console->redraw();
}

void BoardTab::chatPolicyChanged()
{
    controls_.console->updateChatPolicyNotice();
    // The console makes room for the notice, or takes its place back.
    setConsoleBounds();
}

// Lifecycle ---------------------------------------------------------------------------------

void BoardTab::setUpBoard()
{
    auto game = boardView_->shownGame();
    if (!game && services_.openGames.shownGame()) {
        game = services_.openGames.shownGame();
        boardView_->setShownGame(game);
    }
    // Without a connection the shown clock stands, whatever the record last heard.
    const bool connected = hooks_.connected && hooks_.connected();
    const bool clockRuns = game && connected && game->clockRunning();
    if (game)
        boardView_->startStopClock(clockRuns ? "1" : "0");
    boardView_->setBackground();
    controls_.console->setFontSize(static_cast<int>(services_.settings.fontSize()));
    setConsoleBackground();
    boardView_->redraw();
    redrawConsole();
    // A running game of the user's own takes the tab back from the explorer and the play screen.
    if (clockRuns && session::isPlayedGame(*game)) {
        overlays_.dismissOpeningsView();
        overlays_.dismissQuorixView();
    }
    gameChanged();
}

void BoardTab::tabShown(bool)
{
    showControlsAsTheyStand();
    boardView_->redraw();
    redrawConsole();
    const BoardLookingAt lookingAt = overlays_.lookingAt();
    if (overlays_.openingsView() && lookingAt == lookingAtExplorer)
        overlays_.openingsView()->panelAppeared();
    else if (overlays_.quorixView() && lookingAt == lookingAtPlayScreen)
        overlays_.quorixView()->panelAppeared();
    // The board takes the keyboard the first time, unless the user is arrowing along the tabs.
    else if (focusWidget() == nullptr && !platform::qt::keyboardOnTabBarOutside(this))
        boardView_->setFocus(Qt::OtherFocusReason);
}

void BoardTab::showControlsAsTheyStand()
{
    // A screen over the board keeps them covered till it goes.
    const bool member = !services_.session.guest() && services_.session.fullyLoggedOn();
    controls_.help->setVisible(member);
    controls_.videos->setVisible(member);
    controls_.engine->setVisible(analysis_.offered());
    console()->setVisible(analysis_.panel() == nullptr);
    setNextPrevGameButtonsVisibleEnabled(services_.openGames.openGames().size() >= 2);
    chatPolicyChanged();
}

void BoardTab::tabHidden(bool)
{
    const BoardLookingAt lookingAt = overlays_.lookingAt();
    if (overlays_.openingsView() && lookingAt == lookingAtExplorer)
        overlays_.openingsView()->panelDisappeared();
    resetTabToConsole();
    // The play screen stops its engine itself, waiting for the search or leaving it behind.
    if (overlays_.quorixView() && lookingAt == lookingAtPlayScreen)
        overlays_.quorixView()->panelDisappeared();
    overlays_.removeDAZGameListView();
    overlays_.removeTournamentJoinView();
}

void BoardTab::loadPgnView()
{
    if (overlays_.quorixView())
        return;
    if (overlays_.openingsView())
        overlays_.dismissOpeningsView();
    resetTabToConsole();
    if (!overlays_.addOpeningsView(true)) {
        // Without the explorer the user at least learns where the file went.
        services_.gameChatLog.addChat(
            localizedText("The file was copied to the documents folder.").toStdString() + "\n",
            session::chat_type::typedText);
    }
}

void BoardTab::openExplorer(bool pgnBrowser)
{
    resetTabToConsole();
    overlays_.addOpeningsView(pgnBrowser);
}

// The presenter's news ----------------------------------------------------------------------

std::shared_ptr<session::GameState> BoardTab::shownGame() const
{
    return boardView_->shownGame();
}

void BoardTab::showGame(const std::shared_ptr<session::GameState>& game)
{
    boardView_->setShownGame(game);
    gameChanged();
    // A running analysis follows the newly shown game.
    analysis_.gameShown();
}

void BoardTab::gameRestyled()
{
    // A result changes the board's tint.
    boardView_->setBackground();
    boardView_->redraw();
    gameChanged();
}

void BoardTab::gameEnded(bool current)
{
    if (current)
        boardView_->gameEnded();
    else
        boardView_->redraw();
    gameChanged();
}

void BoardTab::examiningChanged()
{
    boardView_->redraw();
    gameChanged();
}

void BoardTab::clockChanged(std::string_view running)
{
    boardView_->startStopClock(running);
}

void BoardTab::positionChanged(bool current, bool analysable)
{
    if (current)
        boardView_->gameUpdated(analysable);
    else
        boardView_->redraw();
    gameChanged();
    if (current && analysable)
        analysis_.gameMoved();
}

void BoardTab::holdingsChanged(bool current)
{
    // The board redraws the hands only: the user's move shown before the server's board line
    // stays, whichever game the line names.
    boardView_->redraw();
    if (current)
        platform::qt::notifyElementsChanged(boardView_);
    gameChanged();
}

void BoardTab::userToMove(const session::GameState& game)
{
    boardView_->userToMove(game);
}

void BoardTab::moveRefused()
{
    boardView_->moveRefused();
}

void BoardTab::lastMoveAnnounced(const session::GameState& game, const std::string& moveText)
{
    if (boardView_->shownGame().get() != &game)
        return;
    platform::qt::announceToScreenReader(
        boardView_, QString::fromStdString(spokenServerMove(moveText)));
}

void BoardTab::ownGameStarting()
{
    overlays_.removeSeekView();
}

void BoardTab::boardSettingsChanged()
{
    boardView_->setBackground();
    boardView_->redraw();
}

bool BoardTab::gameListShown() const
{
    return overlays_.dazGameViewClass() != nullptr;
}

void BoardTab::eventListChanged()
{
    overlays_.reloadTopGames();
}

void BoardTab::tournamentListChanged()
{
    overlays_.reloadTournaments();
}

// Open games --------------------------------------------------------------------------------

void BoardTab::setNextPrevGameButtonsVisibleEnabled(bool visible)
{
    for (QPushButton* button : { controls_.nextGame, controls_.previousGame }) {
        button->setEnabled(visible);
        button->setVisible(visible);
    }
    setConsoleBounds();
}

bool BoardTab::amPlaying(bool anyGame)
{
    const auto game = boardView_->shownGame();
    if (!session::playsWithClockRunning(game.get(), services_.openGames.openGames(), anyGame))
        return false;
    if (hooks_.connected && hooks_.connected())
        return true;
    // The connection is gone: the clock shown stops and the menus offer what idle users get.
    boardView_->startStopClock("0");
    return false;
}

void BoardTab::getNextOpenGame(bool forward)
{
    const auto shown = boardView_->shownGame();
    if (!shown)
        return;
    const auto next = session::cycledGame(services_.openGames.openGames(), *shown, forward);
    if (!next)
        return;
    boardView_->setShownGame(next);
    if (hooks_.showsGame)
        hooks_.showsGame(next);
    boardView_->redraw();
    setConsoleBounds();
}

void BoardTab::clickedNextGame()
{
    if (boardView_->promotionShown())
        return;
    getNextOpenGame(true);
    showAfterCycling();
}

void BoardTab::clickedPrevGame()
{
    if (boardView_->promotionShown())
        return;
    getNextOpenGame(false);
    showAfterCycling();
}

void BoardTab::showAfterCycling()
{
    if (const auto game = boardView_->shownGame())
        boardView_->startStopClock(game->clockRunning() ? "1" : "0");
    resetTabToConsole();
    updateEngineButton();
    boardView_->setBackground();
    boardView_->redraw();
}

// The typed line, the buttons and the keys --------------------------------------------------

void BoardTab::inputDidEnd()
{
    const std::string typed = controls_.typingField->text().toStdString();
    // The line goes out as typed, without a prefix.
    const std::string line = console::composeTypedLine(typed, "");
    if (!services_.sender.send(line)) {
        showNetworkAlert(this);
        return;
    }
    const auto game = boardView_->shownGame();
    if (console::echoesTypedLine(line, game && game->userExamines()))
        services_.gameChatLog.addChat(typed + "\n", session::chat_type::typedText);
    controls_.typingField->clear();
}

void BoardTab::quickSeek(int minutes)
{
    sendChecked(services_.sender, protocol::quickSeekCommand(minutes), this);
}

void BoardTab::arrowClicked(int arrow)
{
    if (boardView_->promotionShown())
        return;
    // The board sends the examine steps (and says so when they cannot go out) or scrolls the
    // observed game back and forth.
    boardView_->arrowClicked(arrow);
}

void BoardTab::clearChatAction()
{
    controls_.console->askToClearChat([this] { doClearChat(); });
}

void BoardTab::doClearChat()
{
    services_.chatLog.clearChat();
    services_.gameChatLog.clearChat();
    redrawConsole();
}

void BoardTab::updateEngineButton()
{
    const auto game = boardView_->shownGame();
    analysis_.offerFor(game.get(), services_.openGames.openGames());
    setConsoleBounds();
}

void BoardTab::clickedEngineButton()
{
    analysis_.toggle(boardView_->shownGame());
}

void BoardTab::contextMenuEvent(QContextMenuEvent* event)
{
    clickedOptionsButton();
    event->accept();
}

void BoardTab::keyPressEvent(QKeyEvent* event)
{
    // The arrow keys the board leaves alone while it draws no arrows of its own.
    if (const chessboard::ui::BoardKey key = chessboard::ui::boardKeyOf(*event);
        key.action == chessboard::ui::BoardKeyAction::Arrow && focusWidget() == boardView_) {
        arrowClicked(key.arrow);
        event->accept();
        return;
    }
    // The keys reach the tab when the focused control has no menu of its own.
    const bool menuKey = event->key() == Qt::Key_Menu
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (!menuKey) {
        QWidget::keyPressEvent(event);
        return;
    }
    clickedOptionsButton();
    event->accept();
}

} // namespace corvane::board::ui
