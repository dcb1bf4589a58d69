/*
 * Opens the block, report and agreement dialogs, each presented first and filled afterwards. For
 * the agreement, a helper parented to the dialog hears its listener calls, its finished signal and
 * its own destruction, and passes just the first of these to the caller as a yes or no.
 */
#include "console/ui/chat_policy_launch.h"

#include "console/ui/agree_dialog.h"
#include "console/ui/block_dialog.h"
#include "console/ui/report_dialog.h"

#include <utility>

namespace corvane::console::ui {

namespace {

    // Answers once, whichever way the dialog ends; it lives and dies with the dialog.
    class AgreementAnswer : public QObject, public AgreeListener {
    public:
        AgreementAnswer(QObject* dialog, std::function<void(bool)> answer)
            : QObject(dialog)
            , answer_(std::move(answer))
        {
        }
        ~AgreementAnswer() override { reply(false); }
        void agreeToEula() override { reply(true); }
        void dismissAgreeToEula() override { reply(false); }

    private:
        void reply(bool agreed)
        {
            // The member is emptied before the call, so a second reply, even one made from inside
            // the callback, finds nothing. After "Agree" has given true, the false from finished
            // and from the destructor is dropped.
            if (auto answer = std::exchange(answer_, nullptr))
                answer(agreed);
        }
        std::function<void(bool)> answer_;
    };

} // namespace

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

void launchAgreeDialog(
    QWidget* over, const std::filesystem::path& policyFile, std::function<void(bool)> answer)
{
    // Created without a listener because the listener needs the dialog as its parent.
    auto* dialog = new AgreeDialog(over, nullptr);
    auto* reply = new AgreementAnswer(dialog, std::move(answer));
    dialog->setListener(reply);
    // Escape or the window's close button is a cancel.
    QObject::connect(dialog, &QDialog::finished, reply, [reply] { reply->dismissAgreeToEula(); });
    dialog->present();
    dialog->setContent(kServerName, policyFile);
}

} // namespace corvane::console::ui
