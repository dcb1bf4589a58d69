// The Main View tab (tab 1): the console over the main chat log, the focus status line, a toolbar
// band with the board and send-prefix buttons, the command line, the chat-policy bar (shown
// exactly while a member is logged on with chat locked) and, on demand, the small observation
// board. Typed lines and block and report commands go out through the connection and are echoed
// only when sent; the chat log tells the shell's presenter, which redraws the console.
#pragma once

#include "console/chat_colors.h"
#include "console/chat_policy_launcher.h"
#include "console/chat_policy_listeners.h"
#include "console/chat_screens_memory.h"
#include "console/console_focus_listener.h"
#include "console/main_view_layout.h"
#include "console/small_board_opener.h"
#include "console/ui/main_view_news.h"
#include "platform/tab_controller.h"
#include "platform/view_rect.h"
#include "protocol/command_sender.h"
#include "session/chat_log.h"
#include "session/session_state.h"
#include "settings/settings_storage.h"
#include "settings/shared_settings.h"

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace corvane::console::ui {

class ChatPolicyBar;
class CommandLine;
class ConsoleView;

class MainViewTab : public QWidget,
                    public platform::TabController,
                    public MainViewNews,
                    public ConsoleFocusListener,
                    public SmallBoardOpener,
                    public ChatPolicyLauncher,
                    public AgreeListener,
                    public BlockReportListener,
                    public ClearChatListener {
    Q_OBJECT
public:
    // What the shell lends the tab beyond the shared objects.
    struct Hooks {
        // A popup panel is on screen: a small board would cover it.
        std::function<bool()> popupShowing;
        // The run-wide flag that the small boards' hint was written once.
        std::function<bool()> shownAddBoardMessage;
        std::function<void()> setShownAddBoardMessage;
        // The user examines the current game: an empty line steps forward.
        std::function<bool()> examining;
        // The small observation board, made each time it is shown; none without it.
        std::function<QWidget*(QWidget* parent)> makeSmallBoard;
        // The chat policy text the agree dialog shows.
        std::filesystem::path chatPolicyFile;
    };

    // `memory` keeps the prompt's prefix, the console's focus and the Channels tab's list channel
    // (which the console leaves out) between visits; it outlives the tab.
    MainViewTab(settings::SharedSettings& settings, ChatScreensMemory& memory,
        const session::SessionState& session, settings::SettingsStorage& storage,
        ChatColors& colors, session::ChatLog& chatLog, session::ChatLog& gameChatLog,
        protocol::CommandSender& sender, Hooks hooks, QWidget* parent = nullptr);
    ~MainViewTab() override;

    void tabAboutToShow(bool) override;
    void tabShown(bool) override;
    void tabHidden(bool) override;

    // The console reads the chat log again.
    void redrawConsole();
    // The chat-policy bar follows the log-on state.
    void updateEulaViewHidden();

    // The presenter's news.
    void chatAdded() override { redrawConsole(); }
    bool smallBoardShown() const override { return observationSlot_ != nullptr; }
    void logOnChanged() override { updateEulaViewHidden(); }
    void networkUnavailable() override;

    // Console focus.
    void rowDoubleClicked(const std::string& chatSelector) override;
    std::string getDisplayChatPrefix() const;

    // Small observation board.
    void addBoard(int fade, const std::string& hint) override;
    void removeBoard();
    void showHideBoard();
    platform::ViewRect getBoardRectangle() const;

    // Chat policy.
    void showBlockDialog(const std::string& name) override;
    void showReportDialog(const std::string& name) override;
    void sendBlockReport(const std::string& command) override;
    void agreeToEulaAction();
    void agreeToEula() override;
    void dismissAgreeToEula() override { }
    void clearChatAction();
    void doClearChat() override;

    ConsoleView* console() const { return console_; }
    QLabel* statusBarLabel() const { return statusBarLabel_; }
    CommandLine* commandLine() const { return commandLine_; }
    QPushButton* chatPrefix() const { return chatPrefix_; }
    QPushButton* observationBoard() const { return observationBoard_; }
    QWidget* observationSlot() const { return observationSlot_; }
    ChatPolicyBar* chatPolicyBar() const { return chatPolicyBar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadView();
    void createToolbar();
    void animateRotation();
    void setButtonBarBounds();
    void setReadingOrder();

    settings::SharedSettings& settings_;
    ChatScreensMemory& memory_;
    const session::SessionState& session_;
    settings::SettingsStorage& storage_;
    ChatColors& colors_;
    session::ChatLog& chatLog_;
    session::ChatLog& gameChatLog_;
    protocol::CommandSender& sender_;
    Hooks hooks_;

    ConsoleView* console_ = nullptr;
    QLabel* statusBarLabel_ = nullptr;
    CommandLine* commandLine_ = nullptr;
    QPushButton* chatPrefix_ = nullptr;
    QPushButton* observationBoard_ = nullptr;
    QPointer<QWidget> observationSlot_;
    ChatPolicyBar* chatPolicyBar_ = nullptr;
    MainViewLayout layout_;
};

} // namespace corvane::console::ui
