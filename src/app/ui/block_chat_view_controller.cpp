/*
 * Explains blocking and sends the block command for one name. The constructor builds the controls,
 * and setContent must then supply the name, because the Block button reads selectedName_ when
 * pressed, not when created.
 */
#include "app/ui/block_chat_view_controller.h"

#include "app/chat_policy_commands.h"
#include "platform/qt/localized_text.h"

#include <QPushButton>
#include <QTextEdit>

namespace corvane::app::ui {

using platform::qt::localizedText;

BlockChatViewController::BlockChatViewController(QWidget* parent, BlockReportProtocol* delegate)
    : ChatPolicyDialog(parent, localizedText("Block"))
    , delegate_(delegate)
{
    descriptionTextField_ = addTextView(localizedText("Description"));
    addButton(localizedText("Cancel"), [] {});
    blockButton_ = addButton(localizedText("Block"), [this] {
        // blockCommand may return nothing, in which case nothing is sent. The delegate is not
        // checked, so it must be valid for as long as the dialog can be used.
        if (const auto command = blockCommand(selectedName_.toStdString()))
            delegate_->sendBlockReport(*command);
    });
}

void BlockChatViewController::setContent(const QString& selectedName, const QString& server)
{
    selectedName_ = selectedName;
    server_ = server;
    blockButton_->setVisible(isHandle(selectedName.toStdString()));
    // Both values go into one arg call, so a "%2" inside the name is not replaced by the server.
    descriptionTextField_->setPlainText(QStringLiteral(
        "Click/Tap the Block button to block %1's chat on %2. Later if you want to remove "
        "someone type -censor username in main view with selected prefix of Command which is "
        "default. If you want to see who you are blocking type in same place =censor. To "
        "clear existing offensive content you can use the clear chat button on board. It "
        "clears chat in all consoles.")
                                            .arg(selectedName, server));
}

} // namespace corvane::app::ui
