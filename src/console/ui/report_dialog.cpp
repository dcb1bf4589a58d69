/*
 * Builds the report form once and fills it through setContent, which must run before the user can
 * report anyone. Pressing Report combines the stored name with the typed text into a command and
 * passes it to the listener, which does the sending.
 */
#include "console/ui/report_dialog.h"

#include "platform/qt/localized_text.h"
#include "platform/system_log.h"
#include "protocol/chat_policy_commands.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace corvane::console::ui {

using platform::qt::localizedText;

// The listener is held as a plain pointer and is not owned, so it has to outlive the dialog.
ReportDialog::ReportDialog(QWidget* parent, BlockReportListener* listener)
    : ChatPolicyDialog(parent, localizedText("Report"))
    , listener_(listener)
{
    descriptionTextView_ = addTextView(localizedText("Description"));
    auto* label = new QLabel(localizedText("Additional info"), this);
    inputField_ = new QLineEdit(this);
    label->setBuddy(inputField_);
    inputField_->setAccessibleName(label->text());
    body()->addWidget(label);
    body()->addWidget(inputField_);
    addButton(localizedText("Cancel"), [] {});
    // Name and text are read at the press, not when the button is made, so the latest setContent
    // counts. If reportCommand yields no command, nothing is logged or sent.
    reportButton_ = addButton(localizedText("Report"), [this] {
        const auto name = selectedName_.toStdString();
        if (const auto command = protocol::reportCommand(name, inputField_->text().toStdString())) {
            platform::systemLog("selected name is " + name);
            listener_->sendBlockReport(*command);
        }
    });
}

void ReportDialog::setContent(const QString& selectedName, const QString& server)
{
    selectedName_ = selectedName;
    server_ = server;
    // Decided again on each call, so a valid name brings back a button hidden for an earlier one.
    reportButton_->setVisible(protocol::isHandle(selectedName.toStdString()));
    // Passing both values to one arg call fills them in a single pass, so a "%2" inside the name
    // is not replaced by the server. The name appears twice: "bob" gives "bob's chat" and
    // "complain bob".
    descriptionTextView_->setPlainText(QStringLiteral(
        "Click the Report button to report %1's chat. By default this sends \"complain "
        "%1\". %2 complain command will capture any recent one to one chat between you and "
        "the person. Add additional info in the text view below. If you need to, go back to "
        "chat view and right-click a line of text for the copy line option if you want to "
        "paste text in. Use the keyboard short cut Ctrl+V to paste in the text field "
        "below. Text sent is limited to 400 characters but if the user has more text to copy "
        "in simply open up this view again to report more text.")
                                           .arg(selectedName, server));
}

} // namespace corvane::console::ui
