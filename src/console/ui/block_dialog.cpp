/*
 * Explains what blocking does and, on the user's press, hands the block command to the listener.
 * setContent has to run before the dialog is shown, as it supplies the name that the button's
 * handler later turns into a command.
 */
#include "console/ui/block_dialog.h"

#include "platform/qt/localized_text.h"
#include "protocol/chat_policy_commands.h"

#include <QPushButton>
#include <QTextEdit>

namespace corvane::console::ui {

using platform::qt::localizedText;

BlockDialog::BlockDialog(QWidget* parent, BlockReportListener* listener)
    : ChatPolicyDialog(parent, localizedText("Block"))
    , listener_(listener)
{
    descriptionTextField_ = addTextView(localizedText("Description"));
    addButton(localizedText("Cancel"), [] {});
    // The command is made from the name held at the time of the press; if none can be made from
    // it, nothing is sent.
    blockButton_ = addButton(localizedText("Block"), [this] {
        if (const auto command = protocol::blockCommand(selectedName_.toStdString()))
            listener_->sendBlockReport(*command);
    });
}

void BlockDialog::setContent(const QString& selectedName, const QString& server)
{
    selectedName_ = selectedName;
    server_ = server;
    blockButton_->setVisible(protocol::isHandle(selectedName.toStdString()));
    // Both values go in with one call, so a "%2" inside the name is not taken for the server's
    // place.
    descriptionTextField_->setPlainText(QStringLiteral(
        "Click the Block button to block %1's chat on %2. Later if you want to remove "
        "someone type -censor username in main view with selected prefix of Command which is "
        "default. If you want to see who you are blocking type in same place =censor. To "
        "clear existing offensive content you can use the clear chat button on board. It "
        "clears chat in all consoles.")
                                            .arg(selectedName, server));
}

} // namespace corvane::console::ui
