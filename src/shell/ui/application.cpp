/*
 * Builds the program's long-lived objects and wires them together: settings, connection, popups,
 * tabs, window and presenter. Launch loads the stored settings first, then builds the connection,
 * then the tabs that use it, and last the window and the presenter that listens to the rest. Many
 * links between these objects are lambdas that look members up when they run, so they may name
 * members that are built later. A click on connect comes back through connectClicked, which clears
 * the last session's state before it logs on. Destruction detaches the listeners before the
 * objects they point to go.
 */
#include "shell/ui/application.h"

#include "board/ui/board_tab.h"
#include "chessboard/ui/board_image_cache.h"
#include "connection/host_choice.h"
#include "connection/server_hosts.h"
#include "console/chat_color_choices.h"
#include "console/ui/channels_tab.h"
#include "console/ui/chat_color_table.h"
#include "console/ui/chat_policy_launch.h"
#include "console/ui/main_view_tab.h"
#include "console/ui/popup_controller.h"
#include "platform/localized.h"
#include "platform/qt/alert.h"
#include "platform/qt/dbus_screen_saver_inhibitor.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_sound_player.h"
#include "platform/qt/tcp_server_socket.h"
#include "platform/system_log.h"
#include "protocol/logon_lines.h"
#include "quorix/engine_book.h"
#include "seeks/site_link.h"
#include "seeks/ui/feed_network_fetcher.h"
#include "settings/server_address.h"
#include "settings/ui/settings_tab.h"
#include "shell/connection_reset.h"
#include "shell/file_import.h"
#include "shell/ui/board_tab_console_screens.h"
#include "shell/ui/board_tab_panel_factories.h"
#include "shell/ui/board_tab_screens.h"
#include "shell/ui/main_window.h"
#include "shell/ui/presenter.h"
#include "shell/ui/small_boards.h"

#include <QDesktopServices>
#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <variant>

namespace corvane::shell::ui {

using platform::qt::localizedText;

namespace {

    // Gives the text of the import alert. Only a failed copy shows the failure's detail, because
    // only then is it a sentence written for the user; for the other errors it is a bare path or
    // name.
    QString failureMessage(const FileImportFailure& failure)
    {
        switch (failure.error) {
        case FileImportError::NotAFile:
            return localizedText("The file could not be read.");
        case FileImportError::NoFreeName:
            return localizedText("The documents folder already holds a file of this name and all "
                                 "its numbered copies. Nothing was imported.");
        case FileImportError::NameTooLong:
            return localizedText("The file's name is too long for the documents folder once "
                                 "\".pgn\" is added. Give the file a shorter name and open it "
                                 "again. Nothing was imported.");
        // Leaves the switch for the shared return below, so the function has a result on every
        // path. Without a default label, a compiler can warn when a new error has no case.
        case FileImportError::CopyFailed:
            break;
        }
        return localizedText("The file could not be copied into the documents folder. Nothing was "
                             "imported.")
            + "\n\n" + QString::fromStdString(failure.detail);
    }

} // namespace

// Only the settings side is set up here. The connection, window and presenter stay null until
// applicationDidFinishLaunching, so the accessors that go through the window must not be called
// before it.
Application::Application(platform::Folders folders, platform::UserDefaults& defaults,
    platform::Dispatcher& dispatcher, ApplicationOptions options)
    : folders_(std::move(folders))
    , defaults_(defaults)
    , dispatcher_(dispatcher)
    , options_(std::move(options))
    , storage_(defaults, settings_)
    , chatColors_(defaults)
{
}

Application::~Application()
{
    // The tabs hold the connection and the stores: nothing reports to the presenter any more, it
    // goes with the window it tells, and the window goes before the rest.
    defaults_.setStorageFailureListener(nullptr);
    chatLog_.setListener(nullptr);
    gameChatLog_.setListener(nullptr);
    events_.setListener(nullptr);
    tournaments_.setListener(nullptr);
    // Null when launch never ran. The logs and stores above need no such test, as they exist from
    // construction.
    if (connection_) {
        connection_->setListener(nullptr);
        connection_->parser().setListeners({});
        connection_->parser().games().setListener(nullptr);
        connection_->parser().games().setGameStateListener(nullptr);
    }
    presenter_.reset();
    window_.reset();
}

bool Application::applicationDidFinishLaunching()
{
    // Must exist before buildConnection, which makes it the parser's shown game, and before any
    // call of currentGame, which falls back to it.
    initialGame_ = std::make_shared<session::GameState>();
    // The engine's opening books are built once and shared by every engine of the run.
    engineBooks_ = quorix::EngineBooks::load((folders_.resources / "quorix").string());
    // Loading overwrites the built-in defaults with every stored value.
    chatColors_.loadColors();
    // Must run before the tabs are built: buildWindow reads the font size and the channel-list
    // mode while it sets them up.
    storage_.loadAllSettings();
    // The sounds, screen saver and images come before the two build steps, which pass them on by
    // pointer or reference.
    sounds_ = std::make_unique<platform::qt::QtSoundPlayer>(folders_.resources);
    screenSaver_ = std::make_unique<platform::qt::DBusScreenSaverInhibitor>();
    images_ = std::make_unique<chessboard::ui::BoardImageCache>(folders_.resources);
    // The connection comes first because the small boards, the tabs and the presenter are all
    // built with references into it.
    buildConnection();
    buildWindow();
    window_->show();
    // Settings that cannot be stored are told in the window, not lost without a word.
    defaults_.setStorageFailureListener([this](const std::string& failure) {
        platform::qt::showAlert(window_->window(), localizedText("Settings Not Saved"),
            QString::fromStdString(failure));
    });
    return true;
}

void Application::buildConnection()
{
    // Network access supplied in the options is kept; the real TCP one is made only when none was
    // given.
    if (!options_.network)
        options_.network = std::make_unique<platform::qt::TcpNetworkAccess>();
    connection_ = std::make_unique<connection::Connection>(*options_.network, settings_, chatLog_,
        gameChatLog_, options_.connectTimeout, options_.answerWait);
    // Built on the connection and needed by buildWindow, which hands it to the Channels tab and
    // the main window.
    popups_ = std::make_unique<console::ui::PopupController>(*connection_);
    popups_->setSettings(&settings_);

    protocol::ServerParser& parser = connection_->parser();
    // The parser shares this object with initialGame_, so until another game is shown currentGame
    // gives the same record by either path.
    parser.games().setShownGame(initialGame_);
    parser.sinks().setSoundPlayer(sounds_.get());
    protocol::ParserContext& context = parser.context();
    // The parser fills these stores through plain pointers, and the Board tab's screens are given
    // the same objects, so both sides work on one set of data.
    context.stores.seeks = &seeks_;
    context.stores.events = &events_;
    context.stores.tournaments = &tournaments_;
    context.stores.tournInfo = &tournamentBot_;
    context.stores.boardGameList = &gameList_;
    context.folders = folders_;
    // Worked out once here, whereas openSiteLink and the lobby's siteHost ask for the web host at
    // each use.
    context.registrationPage = "https://" + connection::ServerHosts(defaults_).webHost();
}

void Application::buildWindow()
{
    // Comes before the tabs because their makeSmallBoard hooks call it.
    smallBoards_ = std::make_unique<SmallBoards>(
        settings_, *connection_, *images_, connection_->parser().games());
    // The tabs are created without a parent and stay local to this function until the MainWindow
    // below receives them.
    auto* logOn = new connection::ui::LogOnTab;
    logOn->setSettings(&settings_);
    logOn->setStorage(&storage_);
    logOn->setSession(&connection_->sessionState());
    logOn->setListener(this);

    // The add-board message flag is kept in Application because the Main View and Channels tabs
    // share it: once either sets it, both read true.
    auto* mainView = new console::ui::MainViewTab(settings_, chatScreens_,
        connection_->sessionState(), storage_, chatColors_, chatLog_, gameChatLog_, *connection_,
        { .popupShowing = [this] { return popups_->isPopupShowing(); },
            .shownAddBoardMessage = [this] { return shownAddBoardMessage_; },
            .setShownAddBoardMessage = [this] { shownAddBoardMessage_ = true; },
            .examining = [this] { return currentGame().userExamines(); },
            .makeSmallBoard =
                [this](QWidget* parent) {
                    return smallBoards_->make(SmallBoards::Host::mainView, parent);
                },
            .chatPolicyFile = folders_.resources / "helpatmosphere.txt" });

    auto* channels = new console::ui::ChannelsTab(*connection_);
    // The stored settings were loaded before the title listener below is set, so the first title
    // has to be given here.
    channels->updateTitle(settings_.useChannelsList());
    channels->setSettings(&settings_);
    channels->setMemory(&chatScreens_);
    channels->setSessionState(&connection_->sessionState());
    channels->setChatColors(&chatColors_);
    channels->setChatLog(&chatLog_);
    channels->setTournInfo(&tournamentBot_);
    channels->setPopupController(popups_.get());
    channels->setShellHooks({
        .shownAddBoardMessage = [this] { return shownAddBoardMessage_; },
        .setShownAddBoardMessage = [this] { shownAddBoardMessage_ = true; },
        .openLink = [this](const QUrl& url) { openSiteLink(url.toString().toStdString()); },
        .makeSmallBoard
        = [this](
              QWidget* parent) { return smallBoards_->make(SmallBoards::Host::channels, parent); },
        .examining = [this] { return currentGame().userExamines(); },
    });
    // The colour store and the tab get their font size separately, so both must be given the same
    // value.
    chatColors_.setConsoleFont({ "Courier", settings_.fontSize() });
    channels->setFontSize(static_cast<int>(settings_.fontSize()));
    // The guarded pointer turns null when the tab is deleted, so a title change reported after
    // that is ignored instead of reaching a dead widget.
    storage_.setTabTitleListener([tab = QPointer(channels)](const std::string& title) {
        if (tab)
            tab->setWindowTitle(QString::fromStdString(title));
    });

    // Called before window_ and presenter_ exist, so nothing in it may use them except inside
    // lambdas that run later.
    auto* board = buildBoardTab();

    auto* settingsTab = new settings::ui::SettingsTab(settings_, storage_, defaults_, *screenSaver_,
        {
            .openChatColors =
                [this] {
                    // The table is created on the heap because open() returns at once; it deletes
                    // itself when closed. Its choices are taken from the chat log at the moment of
                    // opening.
                    auto* table = new console::ui::ChatColorTable(&chatLog_,
                        console::chatColorChoices(chatLog_), &chatColors_, &settings_, nullptr,
                        window_->window());
                    table->setAttribute(Qt::WA_DeleteOnClose);
                    table->open();
                },
            .removeAllPopups = [this] { popups_->removeAllPopups(); },
            .retitleChatTab =
                [channels](const std::string& title) {
                    channels->setWindowTitle(QString::fromStdString(title));
                },
            .clearSplitChatTypes = [this] { chatColors_.setSplit_Channels(""); },
            .clearListChannel = [this] { chatScreens_.channelOnChannelsList.clear(); },
            .askChatPolicyAgreement =
                [this](std::function<void(bool)> answer) {
                    console::ui::launchAgreeDialog(window_->window(),
                        folders_.resources / "helpatmosphere.txt", std::move(answer));
                },
            .reloadChatColors = [this] { chatColors_.loadColors(); },
            .guest = [this] { return connection_->sessionState().guest(); },
        });

    window_ = std::make_unique<MainWindow>(
        MainWindow::Tabs { logOn, mainView, channels, board, settingsTab }, *popups_,
        MainWindow::Hooks {
            .prepareChannelsTab =
                [this, channels] {
                    // The session and the font size are read each time the tab is prepared, not
                    // captured once, so the tab gets the values of that moment.
                    channels->setSession(connection_->session());
                    channels->setFontSize(static_cast<int>(settings_.fontSize()));
                    smallBoards_->showCurrentGame(SmallBoards::Host::channels);
                },
            .importFile = [this](const std::filesystem::path& file) { return importFile(file); },
            .geometryStore = &defaults_,
            .settingsLeft = [this] { presenter_->boardSettingsChanged(); },
        });
    // Takes references to the window and all the screens, so it can only be built after them.
    presenter_ = std::make_unique<Presenter>(
        Presenter::Screens { *window_, *logOn, *mainView, *channels, *board, *smallBoards_ },
        settings_, connection_->sessionState(), chatLog_, gameChatLog_, sounds_.get(), dispatcher_);
    // Listeners are attached last, when the presenter exists. The destructor detaches the same
    // set, so one added here needs its counterpart there.
    connection_->setListener(presenter_.get());
    protocol::ServerParser& parser = connection_->parser();
    // The presenter takes three of the four listener places; the third place is the popup queue,
    // which therefore gets its reports directly.
    parser.setListeners(
        { presenter_.get(), presenter_.get(), &popups_->queue(), presenter_.get() });
    parser.games().setGameStateListener(presenter_.get());
    parser.games().setListener(presenter_.get());
    chatLog_.setListener(presenter_.get());
    gameChatLog_.setListener(presenter_.get());
    events_.setListener(presenter_.get());
    tournaments_.setListener(presenter_.get());
}

board::ui::BoardTab* Application::buildBoardTab()
{
    feedNetwork_ = std::make_unique<seeks::ui::FeedNetworkFetcher>();
    // These services are references and lookups, not snapshots: connected, siteHost and
    // popupShowing are asked again whenever a screen calls them.
    board::ui::LobbyScreens screens = makeBoardTabScreens({
        .seeks = seeks_,
        .tournaments = tournaments_,
        .tournamentBot = tournamentBot_,
        .events = events_,
        .memory = seekScreens_,
        .session = connection_->sessionState(),
        .sender = *connection_,
        .siteHost = [this] { return connection::ServerHosts(defaults_).webHost(); },
        .helpFolder = folders_.resources / "help",
        .network = *feedNetwork_,
        .dispatcher = dispatcher_,
        .thumbnails = thumbnails_,
        .connected = [this] { return connection_->connected(); },
        .popupShowing = [this] { return popups_->isPopupShowing(); },
        .showSplitChat =
            [this](const std::string& channel) {
                // Brings the Channels tab forward before the tournament channel is added to it.
                window_->tabWidget()->setCurrentIndex(channelsIndex);
                window_->tabs().channels->addTournChannel(channel);
            },
        .openLink = [this](const std::string& url) { openSiteLink(url); },
    });
    // Kept as a member, not a local, because importFile later passes it the file that was just
    // imported.
    panelFactories_ = std::make_unique<BoardTabPanelFactories>(BoardTabPanelServices {
        .settings = settings_,
        .storage = storage_,
        .defaults = defaults_,
        .folders = folders_,
        .engineBooks = engineBooks_,
        .images = *images_,
        .sounds = sounds_.get(),
        .dispatcher = dispatcher_,
        .openGames = connection_->parser().games(),
    });
    return new board::ui::BoardTab(
        { settings_, connection_->sessionState(), chatLog_, gameChatLog_, *connection_,
            sounds_.get(), *images_, connection_->parser().games(), gameList_, folders_.documents },
        { .popupShowing = [this] { return popups_->isPopupShowing(); },
            .connected = [this] { return connection_->connected(); },
            .showsGame =
                [this](const std::shared_ptr<session::GameState>& game) {
                    // The Board tab reports the game it shows, and the parser's record of it is
                    // what currentGame reads. This keeps the examining hooks and the connect reset
                    // on the game the user sees.
                    connection_->parser().games().setShownGame(game);
                },
            .lobby = std::move(screens),
            .panels = panelFactories_->panels(),
            .makeConsole =
                [this](QWidget* tab) {
                    // Makes a console for the given tab widget from the shared log, colours and
                    // settings, so it has no stores of its own.
                    return makeBoardTabConsole(
                        { .sender = *connection_,
                            .gameChatLog = gameChatLog_,
                            .colors = chatColors_,
                            .settings = settings_,
                            .session = connection_->sessionState(),
                            .storage = storage_,
                            .chatPolicyFile = folders_.resources / "helpatmosphere.txt" },
                        tab);
                } });
}

void Application::openSiteLink(const std::string& url) const
{
    // Links come from server text: only pages of the configured site reach the browser.
    if (seeks::isSiteLink(url, connection::ServerHosts(defaults_).webHost()))
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

session::GameState& Application::currentGame()
{
    // The session's current game is the one the Board tab shows.
    const auto& game = connection_->parser().games().shownGame();
    // Without a shown game the launch record is used, so callers always get an object. Use the
    // reference at once and do not keep it: the shown game can change with the next report from
    // the Board tab.
    return game ? *game : *initialGame_;
}

// Starts a log-on in a fixed order: the Main View comes forward, the last session's popups and
// state are cleared, the host is chosen, and only then is the connection asked to log on.
void Application::connectClicked(
    const std::string& name, const std::string& password, bool alternate)
{
    window_->selectTab(mainViewIndex);
    // The Main View is shown now, so the next switch by the user makes its disappear calls.
    window_->setLastSelectedTab(mainViewIndex);
    // Challenges and suggestions of the last connection cannot be answered on the new one.
    popups_->removeAllPopups();
    // The pointers are matched to the fields of ConnectionState by position, so the two orders
    // must agree. The reset has to come before logOn, or it would wipe the flags of the new
    // session.
    resetForConnect({ &settings_, &connection_->sessionState(), &currentGame(), &seeks_, &events_,
        &tournaments_, &tournamentBot_, &chatScreens_ });
    // Called after the reset, so the Main View finds the cleared state when it prepares itself.
    mainView()->tabAboutToShow(true);
    mainView()->tabShown(true);
    // Read at each connect, so a changed setting counts from the next log-on.
    connection_->parser().context().interfaceInfo = { settings_.sendILoggedOn() };
    const auto host = connection::chooseHost(name, alternate, connection::ServerHosts(defaults_));
    // Tested before logOn, so no connection is tried. The popups and the old state are already
    // cleared by then, even though nothing gets connected.
    if (connection::ServerHosts::isPlaceholder(host.endpoint.host)) {
        tellNoServerAddress(host);
        return;
    }
    connection_->logOn(host, protocol::memberLogOnLines(name, password));
}

// Writes a status line and shows one of two alerts: one for a stored address that is refused, with
// the reason, and one for no address at all.
void Application::tellNoServerAddress(const connection::HostChoice& host)
{
    // Nothing is connected: the placeholder leads nowhere, and "check that you are connected"
    // would send the user looking for a fault in the network.
    connection_->statusLine("no server address is set: nothing was connected");
    const std::string file = defaults_.location();
    // The location can be empty, and general words then take the place of the path.
    const QString where
        = file.empty() ? localizedText("the settings file") : QString::fromStdString(file);
    // A string_view need not end in a null character, so its length is passed along.
    const auto key = [](std::string_view name) {
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    };
    // A stored host the connect could not use is named with its fault, not taken for none.
    if (const auto refusal = settings::storedValueRefusal(defaults_, host.hostKey)) {
        // The three values go into one arg call, which replaces all markers in a single pass. A
        // path that itself contains "%3" is therefore shown as it is; chained calls would replace
        // that part too.
        platform::qt::showAlert(window_->tabs().mainView, localizedText("No Server Address"),
            localizedText("The server address stored as %1 in %2 cannot be used: %3 Set it in "
                          "the Server section of the Settings tab, then connect again.")
                .arg(key(host.hostKey), where,
                    QString::fromStdString(settings::refusalText(*refusal))));
        // Ends here so that the general alert below does not follow the specific one.
        return;
    }
    platform::qt::showAlert(window_->tabs().mainView, localizedText("No Server Address"),
        localizedText(
            "No chess server address is set. Set it in the Server section of the Settings "
            "tab, or set %1 and %2 in the [General] section of %3, then connect again.")
            .arg(key(host.hostKey), key(host.portKey), where));
}

std::string Application::plainDomainTitle() const
{
    return connection::ServerHosts(defaults_).plainDomain().host;
}

bool Application::applicationHandleOpenURL(const QUrl& url)
{
    // The window takes over the link. The true returned afterwards means the request was accepted,
    // not that a page or game was opened.
    window_->applicationHandleOpenURL(url);
    return true;
}

bool Application::applicationOpenFile(const std::filesystem::path& file)
{
    // The same holds for files: an import that fails is told in an alert, not through this
    // function's result.
    window_->openFile(file);
    return true;
}

// Copies a file into the documents folder and hands the copy to the Board tab's panels. The main
// window calls it through its importFile hook, and the result tells whether there is a copy to
// show.
bool Application::importFile(const std::filesystem::path& file)
{
    // The shell:: prefix is needed, since the plain name would find this member function first.
    const auto result = shell::importFile(file, folders_.documents);
    if (const auto* failure = std::get_if<FileImportFailure>(&result)) {
        // The log gets the source path and the raw detail for every kind of failure, including
        // those whose alert leaves the detail out.
        platform::systemLog("import of " + file.string() + " failed: " + failure->detail);
        platform::qt::showAlert(
            window_->window(), localizedText("Could Not Import File"), failureMessage(*failure));
        return false;
    }
    // The failure case has returned, so the variant holds a path here. It is the path of the copy,
    // whose name can differ from the source's: game.pgn becomes game-1.pgn when the first name is
    // taken.
    panelFactories_->setPendingPgnFile(std::get<std::filesystem::path>(result));
    return true;
}

QMainWindow* Application::window() const
{
    return window_->window();
}

QTabWidget* Application::tabWidget() const
{
    return window_->tabWidget();
}

int Application::lastSelectedTab() const
{
    // The window keeps this index, and connectClicked sets it by hand, so it should be read from
    // there and not copied.
    return window_->lastSelectedTab();
}

void Application::bringBoardTabForward()
{
    window_->bringBoardTabForward();
}

connection::ui::LogOnTab* Application::logOnTab() const
{
    // This accessor and the four below read the tabs from the window, which holds the one list of
    // them, so they work only between launch and destruction.
    return window_->tabs().logOn;
}

console::ui::MainViewTab* Application::mainView() const
{
    return window_->tabs().mainView;
}

console::ui::ChannelsTab* Application::channelsTab() const
{
    return window_->tabs().channels;
}

board::ui::BoardTab* Application::boardTab() const
{
    return window_->tabs().board;
}

settings::ui::SettingsTab* Application::settingsTab() const
{
    return window_->tabs().settings;
}

} // namespace corvane::shell::ui
