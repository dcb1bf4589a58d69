#include "console/ui/chat_policy_launch.h"

#include "console/ui/block_dialog.h"
#include "console/ui/report_dialog.h"

namespace corvane::console::ui {

void launchBlockDialog(const std::string& name, QWidget* over, BlockReportListener* answerTo)
{
    auto* dialog = new BlockDialog(over, answerTo);
    dialog->present();
    dialog->setContent(QString::fromStdString(name), kServerName);
}

void launchReportDialog(const std::string& name, QWidget* over, BlockReportListener* answerTo)
{
    auto* dialog = new ReportDialog(over, answerTo);
    dialog->present();
    dialog->setContent(QString::fromStdString(name), kServerName);
}

} // namespace corvane::console::ui
