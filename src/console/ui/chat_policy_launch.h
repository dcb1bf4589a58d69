// Opening the block and report dialogs for a name from a console's menu, over the tab that asked;
// the dialog's command comes back to `answerTo`, which sends it and echoes it.
#pragma once

#include "console/chat_policy_listeners.h"

#include <QString>

#include <string>

class QWidget;

namespace corvane::console::ui {

// Every caller names the DAZ server in the dialogs.
inline const QString kServerName = QStringLiteral("DAZ");

void launchBlockDialog(const std::string& name, QWidget* over, BlockReportListener* answerTo);
void launchReportDialog(const std::string& name, QWidget* over, BlockReportListener* answerTo);

} // namespace corvane::console::ui
