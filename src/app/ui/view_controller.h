// The Main View tab (tab 1) and the builder of the shared model objects. initializeVars runs
// once at launch, before any tab is built, and makes the objects in a fixed order: the current
// server game, the seek store, the Quorix engine's opening books, the settings object and the
// console manager (which then loads every stored setting, so from there on the settings hold the
// user's values), the two chat logs, the server parser and the event list; then the view is
// built. They live as long as the controller; the tabs get them from here.
//
// The view: the console over the main chat log, the focus status line, a toolbar band with the
// board and send-prefix buttons, the command line, the chat-policy bar (shown exactly while a
// member is logged on with chat locked) and, on demand, the small observation board. The
// controller also owns the server session: the Re-Connect tab asks it to connect, and the parser
// reports a refused log-on and the new log-on state back to it.
#pragma once

#include "app/main_view_layout.h"
#include "app/ui/chat_policy_protocols.h"
#include "app/ui/connect_view_controller.h"
#include "app/ui/context_dispatcher.h"
#include "app/ui/observation_board_slot.h"
#include "app/ui/server_session.h"
#include "console/board_protocol.h"
#include "console/chat_colors.h"
#include "console/launch_view_controller_protocol.h"
#include "console/status_bar_delegate.h"
#include "platform/network_access.h"
#include "platform/qt/tab_controller.h"
#include "platform/server_socket.h"
#include "platform/sound_player.h"
#include "protocol/parser_views.h"
#include "protocol/send_line.h"
#include "protocol/server_parser.h"
#include "session/chat_log.h"
#include "session/event_list.h"
#include "session/game_state.h"
#include "session/seek_graph_data.h"
#include "settings/settings_storage.h"
#include "settings/shared_settings.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <memory>

class QLabel;
class QPushButton;

namespace corvane::console::ui {
class ConsoleView;
}

namespace corvane::app::ui {

class AppDelegate;
class ChatPolicyBar;
class CommandLine;
class WindowBoardViews;
class WindowParserViews;

class ViewController : public QWidget,
                       public platform::qt::TabController,
                       public ConnectViewControllerDelegate,
                       public protocol::LogOnView,
                       public console::StatusBarDelegate,
                       public console::BoardProtocol,
                       public console::LaunchViewControllerProtocol,
                       public AgreeToEula,
                       public BlockReportProtocol,
                       public ClearChatProtocol {
    Q_OBJECT
public:
    explicit ViewController(AppDelegate& delegate, QWidget* parent = nullptr);
    ~ViewController() override;

    void initializeVars();

    const std::shared_ptr<session::GameState>& mygame() const { return mygame_; }
    session::SeekGraphData* graphData() const { return graphData_.get(); }
    settings::SharedSettings* mySettings() const { return mySettings_.get(); }
    console::ChatColors* consoleManager() const { return consoleManager_.get(); }
    settings::SettingsStorage* settingsStorage() const { return settingsStorage_.get(); }
    session::ChatLog* chatLog() const { return chatLog_.get(); }
    session::ChatLog* gameChatLog() const { return gameChatLog_.get(); }
    session::EventList* topGamesList() const { return topGamesList_.get(); }
    protocol::ServerParser* mytelnet2() const { return mytelnet2_.get(); }

    platform::ServerSocket* getSocket() const { return s_; }
    // Also the socket the parser's commands go out on.
    void setSocket(platform::ServerSocket* socket);

    // For tests: another way onto the network, and a shorter connect time-out. Used from the
    // next connect on.
    void setNetworkAccess(std::unique_ptr<platform::NetworkAccess> network);
    void setConnectTimeout(std::chrono::milliseconds timeout);

    // Tab calls.
    void tabWillAppear(bool) override;
    void tabDidAppear(bool) override;
    void tabDidDisappear(bool) override;

    // Connection.
    void didHitConnect(
        const std::string& name, const std::string& password, bool alternate) override;
    std::string plainDomainTitle() const override;
    ServerSession::SendOutcome sendToDAZ(std::string_view text);
    void showInternetAlert();
    void badNamePass() override;
    void updateEulaViewHidden() override;
    void clearWarningLabel() override;

    // Console focus.
    void didDoubleTap(const std::string& chatSelector) override;
    std::string getDisplayChatPrefix() const;

    // Small observation board.
    void addBoard(int fade, const std::string& hint) override;
    void removeBoard();
    void showHideBoard();
    ViewRect getBoardRectangle() const;

    // Chat policy.
    void launchBlockViewController(const std::string& name) override;
    void launchReportViewController(const std::string& name) override;
    // The same dialogs over another tab, answering to that tab.
    void launchBlockFor(const std::string& name, QWidget* over, BlockReportProtocol* answerTo);
    void launchReportFor(const std::string& name, QWidget* over, BlockReportProtocol* answerTo);
    void sendBlockReport(const std::string& command) override;
    void agreeToEulaAction();
    void agreeToEula() override;
    void dismissAgreeToEula() override { }
    void clearChatAction();
    void doClearChat() override;

    console::ui::ConsoleView* myconsoleview() const { return myconsoleview_; }
    QLabel* statusBarLabel() const { return statusBarLabel_; }
    CommandLine* commandLine() const { return commandLine_; }
    QPushButton* chatPrefix() const { return chatPrefix_; }
    QPushButton* observationBoard() const { return observationBoard_; }
    ObservationBoardSlot* mysquares() const { return mysquares_; }
    ChatPolicyBar* eulaView() const { return eulaView_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadView();
    void createToolbar();
    void animateRotation();
    void setButtonBarBounds();
    void redrawConsole();
    session::GameState& currentGame() const;
    ServerSession& session();

    AppDelegate& delegate_;
    std::shared_ptr<session::GameState> mygame_;
    std::unique_ptr<session::SeekGraphData> graphData_;
    std::unique_ptr<settings::SharedSettings> mySettings_;
    std::unique_ptr<console::ChatColors> consoleManager_;
    std::unique_ptr<settings::SettingsStorage> settingsStorage_;
    std::unique_ptr<session::ChatLog> chatLog_;
    std::unique_ptr<session::ChatLog> gameChatLog_;
    std::unique_ptr<session::EventList> topGamesList_;
    protocol::SocketSender sender_;
    std::unique_ptr<platform::SoundPlayer> soundPlayer_;
    std::unique_ptr<protocol::ServerParser> mytelnet2_;
    std::unique_ptr<WindowParserViews> parserViews_;
    std::unique_ptr<WindowBoardViews> boardViews_;
    ContextDispatcher mainQueue_ { this };
    std::unique_ptr<platform::NetworkAccess> network_;
    std::chrono::milliseconds connectTimeout_ = ServerConnection::defaultTimeout;
    std::unique_ptr<ServerSession> session_;
    platform::ServerSocket* s_ = nullptr;

    console::ui::ConsoleView* myconsoleview_ = nullptr;
    QLabel* statusBarLabel_ = nullptr;
    CommandLine* commandLine_ = nullptr;
    QPushButton* chatPrefix_ = nullptr;
    QPushButton* observationBoard_ = nullptr;
    QPointer<ObservationBoardSlot> mysquares_;
    ChatPolicyBar* eulaView_ = nullptr;
    MainViewLayout layout_;
};

} // namespace corvane::app::ui
