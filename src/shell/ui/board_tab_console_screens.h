// The Board tab's console made from the console subsystem: a console view over the game chat log
// (all chat, the game console's colours, long press for the name menu), whose block and report
// dialogs send through the connection and echo into the game chat log; the chat-policy bar as the
// notice over it, whose Agree button opens the agreement (agreeing unlocks chat, hides the notice
// and stores the settings at once); and the clear-chat question.
#pragma once

#include "board/ui/board_tab_console.h"
#include "console/chat_colors.h"
#include "console/chat_policy_launcher.h"
#include "console/chat_policy_listeners.h"
#include "protocol/command_sender.h"
#include "session/chat_log.h"
#include "session/session_state.h"
#include "settings/settings_storage.h"
#include "settings/shared_settings.h"

#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace corvane::console::ui {
class ChatPolicyBar;
class ConsoleView;
} // namespace corvane::console::ui

namespace corvane::shell::ui {

// Everything here outlives the console.
struct BoardTabConsoleServices {
    protocol::CommandSender& sender;
    session::ChatLog& gameChatLog;
    console::ChatColors& colors;
    settings::SharedSettings& settings;
    const session::SessionState& session;
    settings::SettingsStorage& storage;
    // The server's chat policy, shown in the agreement.
    std::filesystem::path chatPolicyFile;
};

class BoardTabConsoleScreens final : public board::ui::BoardTabConsole,
                                     public console::ChatPolicyLauncher,
                                     private console::BlockReportListener,
                                     private console::ClearChatListener,
                                     private console::AgreeListener {
public:
    BoardTabConsoleScreens(const BoardTabConsoleServices& services, QWidget* tab);

    QWidget* console() const override;
    QWidget* chatPolicyNotice() const override;
    void redraw() override;
    void setFontSize(int points) override;
    void setTranslucent(bool translucent) override;
    void setInputBox(QWidget* box) override;
    void updateChatPolicyNotice() override;
    void askToClearChat(std::function<void()> clear) override;

    // The console's name menu.
    void showBlockDialog(const std::string& name) override;
    void showReportDialog(const std::string& name) override;

    // The notice's Agree button.
    void agreeToEulaAction();

private:
    void sendBlockReport(const std::string& command) override;
    void doClearChat() override;
    void agreeToEula() override;
    void dismissAgreeToEula() override { }

    BoardTabConsoleServices services_;
    QWidget* tab_;
    console::ui::ConsoleView* console_;
    console::ui::ChatPolicyBar* notice_;
    std::function<void()> clear_;
};

std::unique_ptr<board::ui::BoardTabConsole> makeBoardTabConsole(
    const BoardTabConsoleServices& services, QWidget* tab);

} // namespace corvane::shell::ui
