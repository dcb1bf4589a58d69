#include "board/ui/board_tab.h"

#include "board/board_text.h"
#include "board/game_kind.h"
#include "chessboard/square_names.h"
#include "chessboard/ui/board_keyboard.h"
#include "console/console_geometry.h"
#include "console/typed_line.h"
#include "platform/qt/alert.h"
#include "platform/qt/focus_within.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/menu_item_description.h"
#include "platform/qt/menu_popup.h"
#include "platform/qt/menu_text.h"
#include "platform/qt/qt_rect.h"
#include "platform/qt/reading_order.h"
#include "protocol/board_tab_commands.h"
#include "session/chat_type.h"
#include "session/open_games_rules.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <system_error>

namespace corvane::board::ui {

namespace {

    using platform::qt::localizedText;
    using platform::qt::toQRect;

    constexpr std::array<int, kQuickSeekCount> kQuickSeekMinutes = { 1, 3, 5, 15, 25 };
    constexpr std::array<const char*, kArrowCount> kArrowTitles = { "<<", "<", ">", ">>" };
    // The chat-policy notice above the console: its line and its button.
    constexpr int kNoticeHeight = 40;

    QRect inTab(const platform::ViewRect& inBoard, const platform::ViewRect& board)
    {
        return toQRect({ inBoard.x + board.x, inBoard.y + board.y, inBoard.width, inBoard.height });
    }

} // namespace

BoardTab::BoardTab(BoardTabServices services, BoardTabHooks hooks, QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , hooks_(std::move(hooks))
    , boardView_(new ServerBoardView(ServerBoardView::Mode::BoardTab, services.settings,
          services.sender, services.sounds, services.images, this))
    , overlays_(*this,
          { services.settings, services.sender, services.gameList, services.gameChatLog,
              hooks_.lobby, hooks_.panels, [this] { showControlsAsTheyStand(); }, boardView_ })
{
    setWindowTitle(localizedText("Board"));
    boardView_->setOnBoardTouched([this] { overlays_.dismissSendBox(); });
    buildControls();
    // The explorer and the play screen outlive a rebuild of the tab, unless the user plays.
    if (amPlaying(true))
        services_.settings.setBoardLookingAt(lookingAtBoard);
    else if (services_.settings.boardLookingAt() == lookingAtExplorer)
        overlays_.addOpeningsView(false);
    else if (services_.settings.boardLookingAt() == lookingAtPlayScreen)
        overlays_.addQuorixView();
    setUpLayout();
}

BoardTab::~BoardTab() = default;

void BoardTab::buildControls()
{
    const auto button = [this](const QString& title, auto action) {
        auto* made = new QPushButton(title, this);
        // Return works on a focused button as Space does.
        made->setAutoDefault(true);
        // Buttons over the board act when pressed, not on release.
        connect(made, &QPushButton::pressed, this, action);
        return made;
    };
    nextGame_ = button(QStringLiteral("Next"), &BoardTab::clickedNextGame);
    nextGame_->setAccessibleDescription(localizedText("Shows the next open game"));
    prevGame_ = button(QStringLiteral("Previous"), &BoardTab::clickedPrevGame);
    prevGame_->setAccessibleDescription(localizedText("Shows the previous open game"));
    engineButton_ = button(localizedText("Engine"), &BoardTab::clickedEngineButton);
    engineButton_->setAccessibleDescription(localizedText("Engine analysis of the game"));
    for (QPushButton* hidden : { nextGame_, prevGame_, engineButton_ })
        hidden->hide();

    console_ = hooks_.makeConsole(this);
    console()->setAccessibleName(localizedText("Game console"));
    console_->setFontSize(static_cast<int>(services_.settings.fontSize()));
    setConsoleBackground();

    for (int arrow = 1; arrow <= kArrowCount; ++arrow) {
        auto* made = button(QString::fromLatin1(kArrowTitles[static_cast<std::size_t>(arrow - 1)]),
            [this, arrow] { arrowClicked(arrow); });
        // Named in words, as the arrows of every board are; the title stays the drawn glyph.
        made->setAccessibleName(QString::fromStdString(chessboard::arrowAction(arrow)));
        made->hide();
        arrows_[static_cast<std::size_t>(arrow - 1)] = made;
    }

    typingField_ = new QLineEdit(this);
    typingField_->setAccessibleName(localizedText("Type a command"));
    typingField_->setPlaceholderText(localizedText("Type a command"));
    connect(typingField_, &QLineEdit::returnPressed, this, &BoardTab::inputDidEnd);
    console_->setInputBox(typingField_);

    for (std::size_t i = 0; i < quickSeeks_.size(); ++i) {
        const int minutes = kQuickSeekMinutes[i];
        quickSeeks_[i] = button(
            QStringLiteral("%1 min").arg(minutes), [this, minutes] { quickSeek(minutes); });
        quickSeeks_[i]->setAccessibleDescription(
            localizedText("Seeks a %1 minute game").arg(minutes));
    }
    clearChat_ = button(localizedText("Clear Chat"), &BoardTab::clearChatAction);
    help_ = button(localizedText("Help"), [this] { overlays_.showHelp(); });
    videos_ = button(localizedText("Videos"), [this] { overlays_.showVideos(); });
    help_->hide();
    videos_->hide();

    exploreButton_ = button(localizedText("Options"), &BoardTab::clickedExploreButton);
    boardButton_ = button(localizedText("Actions"), &BoardTab::clickedOptionsButton);

    // The keyboard reads the tab as the eye does: the board, the game buttons, the chat notice
    // over the console, the console and the arrows, the line to type and its buttons, then the
    // two menus.
    std::vector<QWidget*> order { boardView_, prevGame_, nextGame_, engineButton_ };
    const auto notice = platform::qt::tabStopsWithin(chatPolicyNotice());
    order.insert(order.end(), notice.begin(), notice.end());
    order.push_back(console());
    order.insert(order.end(), arrows_.begin(), arrows_.end());
    order.push_back(typingField_);
    order.insert(order.end(), quickSeeks_.begin(), quickSeeks_.end());
    order.insert(order.end(), { clearChat_, help_, videos_, exploreButton_, boardButton_ });
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        platform::qt::chain(order[i], order[i + 1]);
    // The notice goes when the user agrees, and the console takes its place back.
    chatPolicyNotice()->installEventFilter(this);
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
    BoardTabSpace space;
    space.tab = { static_cast<double>(width()), static_cast<double>(height()), 0 };
    const platform::ViewRect board = boardFrame(space.tab);
    space.boardWidth = board.width;
    space.boardHeight = board.height;
    space.minConsoleHeight = consoleNeeds();
    for (QPushButton* arrow : arrows_) {
        const int needed = arrow->fontMetrics().horizontalAdvance(arrow->text()) + 16;
        space.arrowWidth = std::max(space.arrowWidth, static_cast<double>(needed));
    }
    for (QPushButton* chat : { clearChat_, help_, videos_ }) {
        const int needed = chat->fontMetrics().horizontalAdvance(chat->text()) + 16;
        space.chatButtonWidth = std::max(space.chatButtonWidth, static_cast<double>(needed));
    }
    space.buttonRow = !nextGame_->isHidden() || engineButtonShown_;
    const bool arrowsShown = arrowsStep();
    space.arrowRow = arrowsShown;
    for (QPushButton* seek : quickSeeks_) {
        // The title with a little room on both sides: five fit one row of a narrow column.
        const int needed = seek->fontMetrics().horizontalAdvance(seek->text()) + 10;
        space.quickSeekWidth = std::max(space.quickSeekWidth, static_cast<double>(needed));
    }
    const int boardWidth = static_cast<int>(board.width);
    const int boardHeight = static_cast<int>(board.height);
    // A wide board leaves the column beside it its width, a tall one leaves room under it for
    // the console with the notice; the board keeps its size when the notice goes or the analysis
    // panel takes the console's place: the console or the panel has what the notice leaves.
    space.consoleArea = boardView_->setConsoleBounds(boardWidth, boardHeight);
    space.noticeHeight = kNoticeHeight;
    boardView_->setConsoleRoom(
        { static_cast<int>(consoleRoomUnderBoard(space)), kLeastColumnWidth });
    space.noticeHeight = chatPolicyNotice()->isHidden() ? 0 : kNoticeHeight;
    space.consoleArea = boardView_->setConsoleBounds(boardWidth, boardHeight);
    space.vertical = boardView_->vertical();
    if (!space.vertical) {
        space.lowerTextTop = boardView_->lowerPlayerTop(boardWidth, boardHeight);
        space.upperTextBottom = boardView_->upperPlayerBottom(boardWidth, boardHeight);
    }
    const BoardTabFrames f = layOutBoardTab(space);

    const QRect consoleFrame = inTab(f.console, board);
    console()->setGeometry(consoleFrame);
    chatPolicyNotice()->setGeometry(inTab(f.notice, board));
    if (analysisPanel_) {
        if (QWidget* panel = analysisPanel_->widget())
            panel->setGeometry(consoleFrame);
        analysisPanel_->layoutPanel();
    }
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        arrows_[i]->setGeometry(inTab(f.arrows[i], board));
        arrows_[i]->setVisible(arrowsShown);
    }
    nextGame_->setGeometry(inTab(f.nextGame, board));
    prevGame_->setGeometry(inTab(f.previousGame, board));
    engineButton_->setGeometry(inTab(f.engine, board));
    boardButton_->setGeometry(inTab(f.actions, board));
    exploreButton_->setGeometry(inTab(f.options, board));
    typingField_->setGeometry(inTab(f.typingField, board));
    for (std::size_t i = 0; i < quickSeeks_.size(); ++i)
        quickSeeks_[i]->setGeometry(inTab(f.quickSeeks[i], board));
    clearChat_->setGeometry(inTab(f.clearChat, board));
    help_->setGeometry(inTab(f.help, board));
    videos_->setGeometry(inTab(f.videos, board));
}

double BoardTab::consoleNeeds() const
{
    // The game console's top margin and last-line padding, and its frame.
    constexpr double kConsoleMargins = 19;
    const double rowHeight
        = console::rowGeometry(static_cast<int>(services_.settings.fontSize())).rowHeight;
    double needs = 3 * rowHeight + kConsoleMargins;
    // The engine's score line and two lines of its variation.
    const QWidget* panel = analysisPanel_ ? analysisPanel_->widget() : nullptr;
    if (const auto* text = panel ? panel->findChild<QPlainTextEdit*>() : nullptr) {
        const double margins = 2 * text->document()->documentMargin() + 2 * text->frameWidth();
        needs = std::max(needs, 3.0 * text->fontMetrics().lineSpacing() + margins);
    }
    return needs;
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
    console_->setTranslucent(background == 9 || background == 10);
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
    console_->redraw();
}

void BoardTab::chatPolicyChanged()
{
    console_->updateChatPolicyNotice();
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
    console_->setFontSize(static_cast<int>(services_.settings.fontSize()));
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
    const int lookingAt = services_.settings.boardLookingAt();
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
    const bool member = !services_.settings.guest() && services_.settings.fullyLoggedOn();
    help_->setVisible(member);
    videos_->setVisible(member);
    engineButton_->setVisible(engineButtonShown_);
    console()->setVisible(!analysisPanel_);
    setNextPrevGameButtonsVisibleEnabled(services_.openGames.openGames().size() >= 2);
    chatPolicyChanged();
}

void BoardTab::tabHidden(bool)
{
    const int lookingAt = services_.settings.boardLookingAt();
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

// Open games --------------------------------------------------------------------------------

void BoardTab::setNextPrevGameButtonsVisibleEnabled(bool visible)
{
    for (QPushButton* button : { nextGame_, prevGame_ }) {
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

// Game cycling ------------------------------------------------------------------------------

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

// The typed line and the buttons ------------------------------------------------------------

void BoardTab::inputDidEnd()
{
    const std::string typed = typingField_->text().toStdString();
    // The line goes out as typed, without a prefix.
    const std::string line = console::composeTypedLine(typed, "");
    if (!services_.sender.send(line)) {
        showNetworkAlert();
        return;
    }
    const auto game = boardView_->shownGame();
    if (console::echoesTypedLine(line, game && game->userExamines()))
        services_.gameChatLog.addChat(typed + "\n", session::chat_type::typedText);
    typingField_->clear();
}

void BoardTab::quickSeek(int minutes)
{
    sendChecked(protocol::quickSeekCommand(minutes));
}

bool BoardTab::sendChecked(const std::optional<std::string>& line)
{
    if (!line)
        return false;
    if (services_.sender.send(*line))
        return true;
    showNetworkAlert();
    return false;
}

void BoardTab::showNetworkAlert()
{
    // The connection leaves its status line in the main log; the user is here.
    platform::qt::showAlert(this, localizedText("Check Network Status."),
        localizedText("This application requires internet.  Check that you are connected."));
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
    console_->askToClearChat([this] { doClearChat(); });
}

void BoardTab::doClearChat()
{
    services_.chatLog.clearChat();
    services_.gameChatLog.clearChat();
    redrawConsole();
}

// Engine analysis ---------------------------------------------------------------------------

void BoardTab::updateEngineButton()
{
    const auto game = boardView_->shownGame();
    engineButtonShown_ = hooks_.panels.makeAnalysis
        && session::offersAnalysis(game.get(), services_.openGames.openGames());
    engineButton_->setVisible(engineButtonShown_);
    if (!engineButtonShown_)
        resetTabToConsole();
    setConsoleBounds();
}

void BoardTab::clickedEngineButton()
{
    if (analysisPanel_) {
        resetTabToConsole();
        return;
    }
    const auto game = boardView_->shownGame();
    if (!hooks_.panels.makeAnalysis || !game)
        return;
    analysisPanel_ = hooks_.panels.makeAnalysis(this, game);
    QWidget* panel = analysisPanel_ ? analysisPanel_->widget() : nullptr;
    if (panel == nullptr) {
        analysisPanel_.reset();
        return;
    }
    panel->show();
    panel->raise();
    console()->hide();
    chatPolicyNotice()->hide();
    // The panel takes the console's place, and the notice's, with what it needs.
    setConsoleBounds();
    analysisPanel_->panelAppeared();
    engineButton_->setText(QStringLiteral("Console"));
    setTabOrder(engineButton_, panel);
}

void BoardTab::resetTabToConsole()
{
    console()->show();
    chatPolicyChanged();
    engineButton_->setText(localizedText("Engine"));
    if (!analysisPanel_)
        return;
    const std::unique_ptr<BoardTabPanel> panel = std::move(analysisPanel_);
    panel->panelDisappeared();
    if (QWidget* screen = panel->widget()) {
        screen->hide();
        screen->deleteLater();
    }
}

// Menus -------------------------------------------------------------------------------------

bool BoardTab::menuButtonsBlocked()
{
    return hooks_.popupShowing && hooks_.popupShowing();
}

void BoardTab::clickedOptionsButton()
{
    if (menuButtonsBlocked())
        return;
    overlays_.closeForMenu();
    const auto game = boardView_->shownGame();
    const BoardActionsState state = boardActionsState(amPlaying(false), game.get());
    showMenu(boardButton_, localizedText("Board Actions"),
        boardActionsItems(state, services_.settings.guest()));
}

void BoardTab::clickedExploreButton()
{
    if (menuButtonsBlocked())
        return;
    overlays_.closeForMenu();
    showMenu(exploreButton_, localizedText("Options"),
        optionsItems(amPlaying(true), services_.settings.guest(), guestLogExists(),
            hooks_.connected && hooks_.connected()));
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

bool BoardTab::guestLogExists() const
{
    std::error_code error;
    return std::filesystem::exists(services_.documents / std::string(kGuestLogFile), error);
}

void BoardTab::showMenu(
    QPushButton* button, const QString& title, const std::vector<BoardMenuItem>& items)
{
    if (activeMenu_)
        activeMenu_->close();
    auto* menu = new QMenu(title, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(title);
    menu->addSection(title);
    for (const BoardMenuItem& item : items) {
        QAction* action = menu->addAction(platform::qt::menuText(localizedText(item.title)));
        connect(action, &QAction::triggered, this,
            [this, chosen = item.action] { menuItemChosen(chosen); });
        // A screen reader reads why an item that shows cannot be chosen.
        action->setEnabled(item.unavailable.empty());
        if (!item.unavailable.empty())
            platform::qt::setMenuItemDescription(*action, localizedText(item.unavailable));
    }
    activeMenu_ = menu;
    platform::qt::popUpMenu(*menu, button->mapToGlobal(QPoint(0, 0)));
}

void BoardTab::openExplorer(bool pgnBrowser)
{
    resetTabToConsole();
    overlays_.addOpeningsView(pgnBrowser);
}

void BoardTab::menuItemChosen(BoardMenuAction action)
{
    using Action = BoardMenuAction;
    using protocol::BoardCommand;
    const auto send
        = [this](BoardCommand command) { sendChecked(protocol::boardCommand(command)); };
    const auto game = boardView_->shownGame();
    switch (action) {
    case Action::TellOpponent:
    case Action::TellLastOpponent:
        overlays_.addMessageView(protocol::GameMessageKind::TellOpponent);
        return;
    case Action::Kibitz:
        overlays_.addMessageView(protocol::GameMessageKind::Kibitz);
        return;
    case Action::Whisper:
        overlays_.addMessageView(protocol::GameMessageKind::Whisper);
        return;
    case Action::OfferDraw:
        return send(BoardCommand::OfferDraw);
    case Action::Resign:
        return send(BoardCommand::Resign);
    case Action::OfferAbort:
        return send(BoardCommand::OfferAbort);
    case Action::Adjourn:
        return send(BoardCommand::Adjourn);
    case Action::PlayTrainingBot:
        return send(BoardCommand::PlayTrainingBot);
    case Action::Flip:
        return send(BoardCommand::Flip);
    case Action::Rematch:
        return send(BoardCommand::Rematch);
    case Action::Resume:
        return send(BoardCommand::Resume);
    case Action::Unexamine:
        return send(BoardCommand::Unexamine);
    case Action::ExamineMode:
        return send(BoardCommand::ExamineMode);
    case Action::ObserveAll:
        return send(BoardCommand::ObserveAll);
    case Action::Unobserve:
        if (game)
            sendChecked(protocol::unobserveCommand(game->gameNumber()));
        return;
    case Action::ExamineLastGame:
        sendChecked(protocol::examineLastGameCommand(services_.settings.whoAmI()));
        return;
    case Action::OpenPgn:
    case Action::OpenLogFile:
        return openExplorer(true);
    case Action::OpeningExplorer:
        return openExplorer(false);
    case Action::FindAGame:
        return overlays_.addPlaceSeekView();
    case Action::JoinTournaments:
        return overlays_.addTournamentJoinView();
    case Action::PlayAChessEngine:
        if (!amPlaying(true))
            overlays_.addQuorixView();
        return;
    case Action::PlayBots:
        if (!amPlaying(true))
            overlays_.addPlayBotsView();
        return;
    case Action::TopGames:
        return overlays_.addTopGamesView();
    case Action::RecentGames:
        return overlays_.addGameListView("history");
    case Action::GameLibrary:
        return overlays_.addGameListView("liblist");
    case Action::Cancel:
        return;
    }
}

} // namespace corvane::board::ui
