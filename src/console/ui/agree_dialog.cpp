/*
 * Builds the agreement page once and fills it on demand. The constructor makes the two text views
 * and the buttons; setContent must follow to put in the explanation and the policy text, and may
 * be called again for another server. A button press goes straight to the listener, which decides
 * what agreeing or cancelling does.
 */
#include "console/ui/agree_dialog.h"

#include "platform/qt/localized_text.h"
#include "text/paragraphs.h"

#include <QAccessible>
#include <QFile>
#include <QTextEdit>

namespace corvane::console::ui {

using platform::qt::localizedText;

AgreeDialog::AgreeDialog(QWidget* parent, AgreeListener* listener)
    : ChatPolicyDialog(parent, localizedText("Chat Policy"))
    , listener_(listener)
{
    descriptionTextView_ = addTextView(localizedText("Description"));
    contentTextView_ = addTextView(localizedText("Chat Policy"));
    // The buttons read the listener when pressed, so one set later through setListener gets the
    // call. It must not be null by then.
    addButton(localizedText("Cancel"), [this] { listener_->dismissAgreeToEula(); });
    addButton(localizedText("Agree"), [this] { listener_->agreeToEula(); });
}

QString AgreeDialog::description(const QString& server, bool screenReaderRunning)
{
    const QString usage = screenReaderRunning
        ? QStringLiteral("Chat is moderated and you can type +censor username to block someone "
                         "and to report type complain username <optional reason> and hit enter.")
        : QStringLiteral("Chat is moderated and you can right-click a name in the console for a "
                         "menu with block and report.");
    // The server name is filled in before the usage text is appended, so the usage text is not
    // searched for place markers.
    return QStringLiteral("In order to chat you must agree to the %1's chat policy in help "
                          "atmosphere shown below.  If you wish to lock chat in the future this "
                          "can be done in settings. ")
               .arg(server)
        + usage;
}

void AgreeDialog::setContent(const QString& server, const std::filesystem::path& policyFile)
{
    server_ = server;
    // Whether a screen reader runs is asked at this moment; one started later changes the text at
    // the next setContent.
    descriptionTextView_->setPlainText(description(server, QAccessible::isActive()));
    QFile file(QString::fromStdString(policyFile.string()));
    // The file breaks its lines at a fixed width; the view wraps them at its own.
    contentTextView_->setPlainText(file.open(QIODevice::ReadOnly)
            ? QString::fromStdString(text::joinedParagraphLines(file.readAll().toStdString()))
            : QString());
}

} // namespace corvane::console::ui
