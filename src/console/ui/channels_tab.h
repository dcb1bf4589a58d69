// The Channels / Split Chat tab (tab 2): the main chat log in two consoles (Split Chat: the
// split set on top, the rest below) or in one console on a chosen channel with notices and tells
// (channel-list mode), its own command line with a send prefix, the channel choosers, the
// tournament Actions menu and a small observation board. Its title follows the channel-list
// setting: the localized "Channels", or "Split Chat" (never translated). What the tab decides
// lives in SplitChatTabModel; this widget shows it and forwards the user's actions. The view is
// built the first time it is needed, once the shell has handed over the shared objects.
#pragma once

#include "console/channel_chooser_listener.h"
#include "console/chat_colors.h"
#include "console/chat_policy_launcher.h"
#include "console/chat_policy_listeners.h"
#include "console/console_focus_listener.h"
#include "console/small_board_opener.h"
#include "console/split_chat_tab_model.h"
#include "console/ui/channels_list.h"
#include "console/ui/chat_tab_news.h"
#include "console/ui/top_console_chooser.h"
#include "platform/tab_controller.h"
#include "protocol/command_sender.h"
#include "session/chat_log.h"
#include "settings/shared_settings.h"

#include <QMenu>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane::session {
class SessionState;
struct TournamentBotInfo;
}

namespace corvane::console::ui {

class ConsoleView;
class PopupController;

class ChannelsTab : public QWidget,
                    public platform::TabController,
                    public ChatTabNews,
                    public ConsoleFocusListener,
                    public SmallBoardOpener,
                    public ChatPolicyLauncher,
                    public ChannelChooserListener,
                    public BlockReportListener,
                    private SplitChatTabListener {
    Q_OBJECT
public:
    // What the shell lends the tab beyond the shared objects.
    struct ShellHooks {
        // The run-wide flag that the small boards' hint was written once.
        std::function<bool()> shownAddBoardMessage;
        std::function<void()> setShownAddBoardMessage;
        // Where the tournament pages open; by default the desktop's browser.
        std::function<void(const QUrl& url)> openLink;
        // The small observation board, made the first time it is shown; none without it.
        std::function<QWidget*(QWidget* parent)> makeSmallBoard;
        // The user examines the current game: an empty line steps forward.
        std::function<bool()> examining;
    };

    explicit ChannelsTab(protocol::CommandSender& sender, QWidget* parent = nullptr);
    ~ChannelsTab() override;

    static QString tabTitle(bool useChannelsList);
    // Sets the tab title (the window title of this widget, which the tab bar shows).
    void updateTitle(bool useChannelsList);

    settings::SharedSettings* settings() const { return settings_; }
    void setSettings(settings::SharedSettings* settings) { settings_ = settings; }
    // What the tab remembers between visits: its prompt's prefix, the consoles' focus and the
    // list's channel.
    void setMemory(ChatScreensMemory* memory) { memory_ = memory; }
    // The connection's session state: who the user is, the last teller.
    void setSessionState(const session::SessionState* state) { sessionState_ = state; }
    console::ChatColors* chatColors() const { return chatColors_; }
    void setChatColors(console::ChatColors* manager) { chatColors_ = manager; }
    session::ChatLog* chatLog() const { return chatLog_; }
    void setChatLog(session::ChatLog* log) { chatLog_ = log; }
    // The connection's session number: a new one means no channel counts as joined any more.
    void setSession(std::uint64_t session);
    void setFontSize(int size);
    int fontSize() const { return fontSize_; }
    void setTournInfo(const session::TournamentBotInfo* info);
    void setPopupController(PopupController* popups) { popupController_ = popups; }
    void setShellHooks(ShellHooks hooks) { hooks_ = std::move(hooks); }
    // The small board, null until first shown; shows and removals counted, odd while shown.
    QWidget* splitTabSquares() const { return splitTabSquares_; }
    int boardAppearance() const { return boardAppearance_; }
    bool splitBoardShown() const { return boardAppearance_ % 2 == 1; }

    // The consoles, built with the view; null until the shared objects are set.
    ConsoleView* topConsole();
    ConsoleView* bottomConsole();
    // Both consoles read the log again.
    void redrawConsoles() override;

    // The presenter's news.
    void chatAdded() override { redrawConsoles(); }
    bool smallBoardShown() const override { return splitBoardShown(); }

    void tabAboutToShow(bool animated) override;
    void tabShown(bool animated) override;
    void tabHidden(bool animated) override;

    void rowDoubleClicked(const std::string& chatSelector) override;
    void addBoard(int fade, const std::string& hint) override;
    void removeBoard();
    // The band's "Board" button.
    void showActionSheet();
    void showBlockDialog(const std::string& name) override;
    void showReportDialog(const std::string& name) override;
    void sendBlockReport(const std::string& command) override;

    void removeChannelsList(const std::string& channel) override;
    void removeChannelsListCancel() override;
    // After a tournament join: the tournament's channel becomes the chosen one.
    void addTournChannel(const std::string& channel);
    void addChannelsListAsNeeded();
    // The band's "Top" / "List" button.
    void setTopChannels();
    void clickedActions();

    // The Send button, the Return key and the "Prefix" button.
    void sendText();
    void inputDidEnd();
    void launchSendTextMenu();
    void choosePrefix(int index);

    // Parts for the shell and for tests; null until the view is built.
    QLabel* sendTextPrompt() const { return sendTextPrompt_; }
    QLineEdit* inputBox() const { return inputBox_; }
    QPushButton* sendButton() const { return sendButton_; }
    QPushButton* chatPrefix() const { return chatPrefix_; }
    QPushButton* customchat() const { return customchat_; }
    QPushButton* observationBoard() const { return observationBoard_; }
    QPushButton* actionsButton() const { return actionsButton_; }
    ChannelsList* channelsList() const { return channelsList_; }
    TopConsoleChooser* topConsoleChooser() const { return topConsoleChooser_; }
    QMenu* popupQuery() const { return popupQuery_; }
    QMenu* actionsMenu() const { return actionsMenu_; }
    const SplitChatTabModel* model() const { return model_.get(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool loadView();
    void createToolbar();
    void showControls();
    // Side by side, the bottom console stands on the left.
    void setReadingOrder(bool sideBySide);
    void setUpConsole(ConsoleView* console);
    void layOutChildren();
    void animateRotation();
    void refreshPrompt();
    void placeBoard();
    bool examining() const;

    settings::SharedSettings* settings_ = nullptr;
    ChatScreensMemory* memory_ = nullptr;
    const session::SessionState* sessionState_ = nullptr;
    console::ChatColors* chatColors_ = nullptr;
    session::ChatLog* chatLog_ = nullptr;
    protocol::CommandSender& sender_;
    std::uint64_t session_ = 0;
    const session::TournamentBotInfo* tournInfo_ = nullptr;
    int fontSize_ = 0;
    PopupController* popupController_ = nullptr;
    ShellHooks hooks_;
    bool ownShownAddBoardMessage_ = false;

    std::unique_ptr<SplitChatTabModel> model_;
    QPointer<QWidget> splitTabSquares_;
    int boardAppearance_ = 0;
    ConsoleView* topConsole_ = nullptr;
    ConsoleView* bottomConsole_ = nullptr;
    QLabel* sendTextPrompt_ = nullptr;
    QLineEdit* inputBox_ = nullptr;
    QPushButton* sendButton_ = nullptr;
    QPushButton* chatPrefix_ = nullptr;
    QPushButton* customchat_ = nullptr;
    QPushButton* observationBoard_ = nullptr;
    QPushButton* actionsButton_ = nullptr;
    QPointer<ChannelsList> channelsList_;
    QPointer<TopConsoleChooser> topConsoleChooser_;
    QPointer<QMenu> popupQuery_;
    QPointer<QMenu> actionsMenu_;
};

} // namespace corvane::console::ui
