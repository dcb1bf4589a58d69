// Opening the chat-policy dialogs: block and report for a name from a console's menu, over the
// tab that asked (the dialog's command comes back to `answerTo`, which sends it and echoes it),
// and the agreement asked for from elsewhere (the Settings tab's "Lock Chat").
#pragma once

#include "console/chat_policy_listeners.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <string>

class QWidget;

namespace corvane::console::ui {

// Every caller names the DAZ server in the dialogs.
inline const QString kServerName = QStringLiteral("DAZ");

void launchBlockDialog(const std::string& name, QWidget* over, BlockReportListener* answerTo);
void launchReportDialog(const std::string& name, QWidget* over, BlockReportListener* answerTo);

// `answer` is called once: true when the user agrees, false when the user cancels or the dialog
// goes otherwise.
void launchAgreeDialog(
    QWidget* over, const std::filesystem::path& policyFile, std::function<void(bool)> answer);

} // namespace corvane::console::ui
