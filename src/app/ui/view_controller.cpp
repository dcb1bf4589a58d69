/*
 * Builds the model objects, wires them to the parser, the delegate and the console, and then
 * handles the events of the page. Outgoing text passes through sendToDAZ to a session made on
 * first use; incoming bytes go from the session's hook to the parser, which writes the chat logs
 * the console draws. initializeVars has to run first, because the objects and widgets it makes are
 * mostly used without a test. The layout is computed in animateRotation, and other methods read
 * the stored result.
 */
#include "app/ui/view_controller.h"

#include "app/host_choice.h"
#include "app/server_hosts.h"
#include "app/ui/agree_to_eula_view_controller.h"
#include "app/ui/app_delegate.h"
#include "app/ui/block_chat_view_controller.h"
#include "app/ui/chat_policy_bar.h"
#include "app/ui/clear_chat_view_controller.h"
#include "app/ui/command_line.h"
#include "app/ui/connection_reset.h"
#include "app/ui/observation_board_slot.h"
#include "app/ui/report_chat_view_controller.h"
#include "app/ui/window_board_views.h"
#include "app/ui/window_parser_views.h"
#include "console/ui/console_view.h"
#include "console/ui/popup_controller.h"
#include "platform/device_idiom.h"
#include "platform/localized.h"
#include "platform/qt/alert.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_rect.h"
#include "platform/qt/qt_sound_player.h"
#include "platform/qt/tcp_server_socket.h"
#include "protocol/logon_lines.h"
#include "quorix/quorix_engine.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvane::app::ui {

using platform::qt::toQRect;

using platform::qt::localizedText;

namespace {
    // Every caller passes the DAZ server's name to the chat-policy dialogs.
    const QString serverName = QStringLiteral("DAZ");
} // namespace

ViewController::ViewController(AppDelegate& delegate, QWidget* parent)
    : QWidget(parent)
    , delegate_(delegate)
{
    setWindowTitle(localizedText("Main View"));
}

// Defined here because the header only declares WindowBoardViews and WindowParserViews, and
// unique_ptr needs the complete types to delete them.
ViewController::~ViewController() = default;

void ViewController::initializeVars()
{
    mygame_ = std::make_shared<protocol::GameState>();
    graphData_ = std::make_unique<seeks::SeekGraphData>();
    // The engine's opening books are built once, for every offline game of the run.
    const auto engineBooks = quorix::EngineBooks::load(delegate_.folders().resources.string());

    mySettings_ = std::make_unique<SharedSettings>();
    delegate_.popupController()->setMySettings(mySettings_.get());
    delegate_.setMySettings(mySettings_.get());

    // Loading overwrites the built-in defaults with every stored value.
    consoleManager_ = std::make_unique<consoleManagement>(delegate_.userDefaults());
    // The settings object has to be attached before loadAllSettings, since it receives the loaded
    // values.
    consoleManager_->setMySettings(mySettings_.get());
    consoleManager_->loadAllSettings();

    // The parser writes into both chat logs from its first line on, so they come before it.
    chatLog_ = std::make_unique<ChatTextQueue>();
    delegate_.setChatLog(chatLog_.get());
    gameChatLog_ = std::make_unique<ChatTextQueue>();
    soundPlayer_ = std::make_unique<platform::qt::QtSoundPlayer>(delegate_.folders().resources);
    mytelnet2_
        = std::make_unique<protocol::ServerParser>(*mySettings_, *chatLog_, *gameChatLog_, sender_);
    // The parser shares this game object at first and may later switch to another one, which is
    // why currentGame asks the parser before it falls back to mygame_.
    mytelnet2_->games().setMygame(mygame_);
    // The callback does nothing until loadView has made the console, because redrawConsole tests
    // the pointer.
    parserViews_ = std::make_unique<WindowParserViews>(delegate_, [this] { redrawConsole(); });
    mytelnet2_->sinks().setViews(&delegate_, parserViews_.get(), consoleManager_.get());
    mytelnet2_->sinks().setSoundPlayer(soundPlayer_.get());
    // This is a reference, so the assignments below change the parser's own context. The stores
    // and screens go in as bare pointers and stay owned elsewhere.
    protocol::ParserContext& context = mytelnet2_->context();
    context.stores.seeks = graphData_.get();
    context.stores.tournaments = delegate_.tournDataObject();
    context.stores.tournInfo = delegate_.tournInfo();
    // Posted work reaches into this view, so it goes with the view.
    context.screens.mainQueue = &mainQueue_;
    context.screens.logOn = this;
    context.screens.popups = &delegate_.popupController()->queue();
    boardViews_ = std::make_unique<WindowBoardViews>(delegate_);
    context.screens.boards = boardViews_.get();
    context.folders = delegate_.folders();
    context.interfaceInfo.pad = platform::isPad();
    context.registrationPage = "https://" + ServerHosts(delegate_.userDefaults()).webHost();

    topGamesList_ = std::make_unique<seeks::ListClass>();
    context.stores.events = topGamesList_.get();

    // The view comes last: loadView dereferences the settings and the chat log and hands the
    // console manager to the console.
    loadView();
}

// Gives a game even when the parser holds none. Callers should ask again for each use and not keep
// the reference, as the parser can change its current game.
protocol::GameState& ViewController::currentGame() const
{
    // The parser makes the game shown on the Board tab the current one.
    const auto& game = mytelnet2_->games().mygame();
    return game ? *game : *mygame_;
}

// When the session's hook calls this, useSocket has already given the sender the same pointer.
// Setting it again changes nothing there, and keeps s_ and the sender in step for a direct call.
void ViewController::setSocket(platform::ServerSocket* socket)
{
    s_ = socket;
    sender_.setSocket(socket);
}

void ViewController::loadView()
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    statusBarLabel_ = new QLabel(this);
    QFont statusFont = statusBarLabel_->font();
    statusFont.setPointSize(platform::isPad() ? 14 : 12);
    statusBarLabel_->setFont(statusFont);
    statusBarLabel_->setAlignment(Qt::AlignCenter);

    // The command line must exist before createToolbar, which connects the prefix button to it,
    // and before the console is given its input box.
    commandLine_ = new CommandLine(this, *mySettings_, *chatLog_,
        { [this](std::string_view text) { return sendToDAZ(text); },
            [this] { return currentGame().iamexamining(); }, [this] { redrawConsole(); },
            [this] { showInternetAlert(); } });
    createToolbar();

    myconsoleview_ = new console::ui::ConsoleView(this);
    // A new console needs this filter only when the option is on. tabDidAppear sets it both ways,
    // with an empty string for off.
    if (mySettings_->useChannelsList())
        myconsoleview_->setDisallowedChatType(mySettings_->channelOnChannelsList());
    myconsoleview_->setTapDelegate(this);
    // The console starts without a focus; tabDidAppear puts the stored selector in.
    myconsoleview_->setChatSelector("");
    myconsoleview_->setChatLog(chatLog_.get());
    myconsoleview_->setConsoleManager(consoleManager_.get());
    myconsoleview_->setSharedSettings(mySettings_.get());
    myconsoleview_->setFontSize(static_cast<int>(mySettings_->fontSize()));
    myconsoleview_->setBoardDelegate(this);
    myconsoleview_->setBlockReportDelegate(this);
    myconsoleview_->setInputBox(commandLine_->inputBox());
    // Puts the console beneath its sibling widgets, so that those overlapping it stay visible.
    myconsoleview_->lower();

    // The bar has to be made before animateRotation, which places it without testing the pointer.
    eulaView_ = new ChatPolicyBar(this, [this] { agreeToEulaAction(); });
    eulaView_->setGeometry(toQRect(chatPolicyBarRectangle(width())));
    updateEulaViewHidden();
    animateRotation();
}

void ViewController::createToolbar()
{
    observationBoard_ = new QPushButton(
        platform::isPad() ? localizedText("Observe Board") : localizedText("+Board"), this);
    connect(observationBoard_, &QPushButton::pressed, this, &ViewController::showHideBoard);
    chatPrefix_ = new QPushButton(localizedText("Send Prefix"), this);
    connect(chatPrefix_, &QPushButton::pressed, commandLine_, &CommandLine::launchSendTextMenu);
}

// A session is tied to the network it was constructed with, so the present one is dropped and
// session() builds another on next use. Passing null brings back the TCP default.
void ViewController::setNetworkAccess(std::unique_ptr<platform::NetworkAccess> network)
{
    network_ = std::move(network);
    session_.reset();
}

// The time-out is handed over when a session is constructed, so a new value needs a new session.
void ViewController::setConnectTimeout(std::chrono::milliseconds timeout)
{
    connectTimeout_ = timeout;
    session_.reset();
}

// Also runs for a send before any connect; the fresh session then has no socket, and the send ends
// as NotConnected with a status line.
ServerSession& ViewController::session()
{
    if (!network_)
        network_ = std::make_unique<platform::qt::TcpNetworkAccess>();
    if (!session_) {
        // The hooks are filled by position and must follow the order of the struct: feedParser,
        // redrawMainConsole, showInternetAlert, socketChanged, loggedOff. The second, third and
        // fifth have the same signature, so swapping them would still compile.
        session_ = std::make_unique<ServerSession>(*network_, sender_, *chatLog_, *mySettings_,
            ServerSession::Hooks { [this](std::string_view bytes) { mytelnet2_->feed(bytes); },
                [this] { redrawConsole(); }, [this] { showInternetAlert(); },
                [this](platform::ServerSocket* socket) {
                    setSocket(socket);
                    delegate_.setSocket(socket);
                    myconsoleview_->setSocket(socket);
                },
                [this] { updateEulaViewHidden(); } },
            connectTimeout_);
    }
    return *session_;
}

// Layout ------------------------------------------------------------------------------------

void ViewController::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Qt can deliver a resize before loadView has run; a null commandLine_ shows that there is
    // nothing to lay out yet.
    if (commandLine_)
        animateRotation();
}

void ViewController::animateRotation()
{
    // The tab bar lies outside this page, so it takes no room here.
    layout_ = layoutMainView(width(), height(), 0, mySettings_->showStatusBar());
    commandLine_->place(layout_);
    // Without a status line in the layout, the label keeps its old geometry and is just hidden.
    if (layout_.statusLabel)
        statusBarLabel_->setGeometry(toQRect(*layout_.statusLabel));
    statusBarLabel_->setVisible(layout_.statusLabel.has_value());
    myconsoleview_->setGeometry(toQRect(layout_.mainConsole));
    if (mysquares_)
        mysquares_->setGeometry(toQRect(getBoardRectangle()));
    eulaView_->setGeometry(toQRect(chatPolicyBarRectangle(width())));
    // The word "dummy" asks didDoubleTap for a new status text only; no selector is stored and the
    // command line is not told.
    didDoubleTap("dummy");
    setButtonBarBounds();
}

void ViewController::setButtonBarBounds()
{
    const auto frames = toolbarButtonFrames(layout_.toolbar, platform::isPad());
    observationBoard_->setGeometry(toQRect(frames.board));
    chatPrefix_->setGeometry(toQRect(frames.prefix));
}

void ViewController::redrawConsole()
{
    if (myconsoleview_)
        myconsoleview_->setNeedsDisplay();
}

// Tab calls ---------------------------------------------------------------------------------

void ViewController::tabWillAppear(bool)
{
    animateRotation();
}

void ViewController::tabDidAppear(bool)
{
    // The values the console takes from the settings are applied again here, so changes made while
    // another tab was shown take effect on return.
    myconsoleview_->setDisallowedChatType(
        mySettings_->useChannelsList() ? mySettings_->channelOnChannelsList() : std::string());
    myconsoleview_->setInputBox(commandLine_->inputBox());
    myconsoleview_->setFontSize(static_cast<int>(mySettings_->fontSize()));
    myconsoleview_->setChatSelector(mySettings_->mainChatSelector());
    redrawConsole();
    commandLine_->restorePrefix();
    myconsoleview_->setGeometry(toQRect(layout_.mainConsole));
    if (mysquares_)
        mysquares_->setGeometry(toQRect(getBoardRectangle()));
    updateEulaViewHidden();
}

void ViewController::tabDidDisappear(bool)
{
    // Pairs with restorePrefix in tabDidAppear, which is called when the page is shown again.
    commandLine_->rememberPrompt();
}

// Connection --------------------------------------------------------------------------------

void ViewController::didHitConnect(
    const std::string& name, const std::string& password, bool alternate)
{
    delegate_.selectTab(mainViewTab);
    // The Main View is shown now, so the next switch by the user makes its disappear calls.
    delegate_.setLastSelectedTab(mainViewTab);
    // Challenges and suggestions of the last connection cannot be answered on the new one.
    delegate_.popupController()->removeAllPopups();
    // The fields go in by position: settings, game, seeks, events, tournaments. The game is the
    // parser's current one if it has one, so a game other than mygame_ can be reset. This runs
    // before the appear calls, so the page is refreshed from the reset state.
    resetForConnect({ mySettings_.get(), &currentGame(), graphData_.get(), topGamesList_.get(),
        delegate_.tournDataObject() });
    tabWillAppear(true);
    tabDidAppear(true);
    // The parser is reset before logOn, so that the bytes of the new connection do not meet state
    // left by the last one.
    mytelnet2_->reset();
    // Filled in again for each connect, so a changed sendILoggedOn setting counts from the next
    // log-on.
    mytelnet2_->context().interfaceInfo
        = { platform::isPad(), "1.0", platform::localized(".en"), mySettings_->sendILoggedOn() };
    const auto host = chooseHost(name, alternate, ServerHosts(delegate_.userDefaults()));
    session().logOn(host, protocol::memberLogOnLines(name, password));
    animateRotation();
}

std::string ViewController::plainDomainTitle() const
{
    return ServerHosts(delegate_.userDefaults()).plainDomain().host;
}

ServerSession::SendOutcome ViewController::sendToDAZ(std::string_view text)
{
    return session().send(text);
}

void ViewController::showInternetAlert()
{
    platform::qt::showAlert(this, localizedText("Check Network Status."),
        localizedText("This application requires internet.  Check that you are connected."));
}

void ViewController::badNamePass()
{
    // A refusal after the server has named the user is not about this log-on.
    if (!mySettings_->whoAmI().empty())
        return;
    auto* form = delegate_.connectViewController();
    form->setWarning(localizedText("Bad name or password"));
    delegate_.selectTab(reConnectTab);
    // The Main View's disappear calls are made here, so the next switch makes none.
    delegate_.setLastSelectedTab(reConnectTab);
    // The order is the same as in switchTab: this page is left first, then the form gets its
    // appear call.
    tabWillDisappear(true);
    tabDidDisappear(true);
    form->tabDidAppear(true);
}

void ViewController::updateEulaViewHidden()
{
    if (eulaView_)
        eulaView_->updateHidden(*mySettings_);
}

// Unlike badNamePass, this tolerates a missing form and then does nothing.
void ViewController::clearWarningLabel()
{
    if (auto* form = delegate_.connectViewController())
        form->setWarning(QString());
}

// Console focus -----------------------------------------------------------------------------

void ViewController::didDoubleTap(const std::string& chatSelector)
{
    // A hidden status bar wins over the focus. With the bar shown and the selector equal to
    // serverText, the untranslated text reads "Focused on non channel. Double click console to see
    // all chat."
    if (!mySettings_->showStatusBar())
        statusBarLabel_->clear();
    else if (myconsoleview_->chatSelector().empty())
        statusBarLabel_->setText(localizedText("Double click on a type of text to focus in."));
    else
        statusBarLabel_->setText(localizedText("Focused on ")
            + QString::fromStdString(getDisplayChatPrefix()) + QStringLiteral(". ")
            + localizedText("Double click console to see all chat."));
    if (chatSelector == "dummy")
        return;
    // What is stored is the console's own selector, which tabDidAppear later puts back, while the
    // argument goes to the command line.
    mySettings_->setMainChatSelector(myconsoleview_->chatSelector());
    commandLine_->followChatType(chatSelector);
}

// For display only: a selector that begins with gamePrefix becomes the gameList name, serverText
// becomes "non channel", and others are returned unchanged. The stored selector is not touched.
std::string ViewController::getDisplayChatPrefix() const
{
    const auto& selector = myconsoleview_->chatSelector();
    if (selector.starts_with(chat_type::gamePrefix))
        return std::string(chat_type::gameList);
    if (selector == chat_type::serverText)
        return "non channel";
    return selector;
}

// Small observation board -------------------------------------------------------------------

ViewRect ViewController::getBoardRectangle() const
{
    // Reads layout_, so the result fits the present window size only after animateRotation has run
    // for it.
    return observationBoardRectangle(layout_.mainConsole.width, layout_.mainConsole.height,
        mySettings_->largeObservedBoards(), platform::isPad());
}

// The pointer itself is the on/off state, so no separate flag has to be kept. The button asks for
// a fade and passes no hint, so it never uses up the one-time message.
void ViewController::showHideBoard()
{
    if (mysquares_)
        removeBoard();
    else
        addBoard(1, "");
}

void ViewController::addBoard(int fade, const std::string& hint)
{
    // A board would cover the popup panel the user has to answer.
    if (mysquares_ || delegate_.popupController()->isPopupShowing())
        return;
    mysquares_ = new ObservationBoardSlot(this);
    mysquares_->setGeometry(toQRect(getBoardRectangle()));
    mysquares_->show();
    // The board is raised first and the policy bar after it, so the bar stays on top where the two
    // overlap.
    mysquares_->raise();
    eulaView_->raise();
    animateRotation();
    observationBoard_->setText(
        platform::isPad() ? localizedText("Remove Board") : localizedText("-Board"));
    if (fade)
        mysquares_->fadeIn();
    // The hint is told once per run, and only by a request that has one.
    if (!delegate_.shownAddBoardMessage() && !hint.empty()) {
        delegate_.setShownAddBoardMessage(true);
        chatLog_->addChat(platform::localized(hint) + "\n", chat_type::tell);
        redrawConsole();
    }
}

void ViewController::removeBoard()
{
    if (!mysquares_)
        return;
    // Deleting the slot clears the QPointer, so animateRotation no longer places it and the next
    // press of the button adds a new board.
    delete mysquares_;
    animateRotation();
    observationBoard_->setText(
        platform::isPad() ? localizedText("Observe Board") : localizedText("+Board"));
}

// Chat policy -------------------------------------------------------------------------------

void ViewController::launchBlockViewController(const std::string& name)
{
    // This page is both the widget the dialog opens over and the object it answers to, so its
    // command comes back to sendBlockReport.
    launchBlockFor(name, this, this);
}

void ViewController::launchReportViewController(const std::string& name)
{
    launchReportFor(name, this, this);
}

void ViewController::launchBlockFor(
    const std::string& name, QWidget* over, BlockReportProtocol* answerTo)
{
    auto* dialog = new BlockChatViewController(over, answerTo);
    dialog->present();
    dialog->setContent(QString::fromStdString(name), serverName);
}

void ViewController::launchReportFor(
    const std::string& name, QWidget* over, BlockReportProtocol* answerTo)
{
    auto* dialog = new ReportChatViewController(over, answerTo);
    dialog->present();
    dialog->setContent(QString::fromStdString(name), serverName);
}

void ViewController::sendBlockReport(const std::string& command)
{
    const auto outcome = sendToDAZ(command);
    // A failed send has already written its own status line, so nothing is added here. On success
    // the echo is the sent line, which already ends in "\n"; adding another would leave a blank
    // line.
    if (outcome.kind != ServerSession::SendOutcome::Kind::Sent)
        return;
    chatLog_->addChat(outcome.line, chat_type::typed);
    redrawConsole();
}

void ViewController::agreeToEulaAction()
{
    auto* dialog = new AgreeToEulaViewController(this, this);
    dialog->present();
    dialog->setContent(serverName, delegate_.folders().resources / "helpatmosphere.txt");
}

void ViewController::agreeToEula()
{
    // The lock is cleared before the bar is updated and the settings are saved; saving first would
    // store the chat as still locked.
    mySettings_->setLockChat(false);
    updateEulaViewHidden();
    redrawConsole();
    consoleManager_->saveAllSettings();
}

void ViewController::clearChatAction()
{
    (new ClearChatViewController(this, this))->present();
}

void ViewController::doClearChat()
{
    // The game chat log is emptied along with the main one, though the redraw here reaches only
    // this page's console.
    chatLog_->clearChat();
    gameChatLog_->clearChat();
    redrawConsole();
}

} // namespace corvane::app::ui
