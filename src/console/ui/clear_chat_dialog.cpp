/*
 * Asks for confirmation before clearing chat, with one text view and two buttons on the shared
 * dialog frame.
 */
#include "console/ui/clear_chat_dialog.h"

#include "platform/qt/localized_text.h"

#include <QTextEdit>

namespace corvane::console::ui {

using platform::qt::localizedText;

ClearChatDialog::ClearChatDialog(QWidget* parent, ClearChatListener* listener)
    : ChatPolicyDialog(parent, localizedText("Clear Chat"))
{
    addTextView(localizedText("Description"))
        ->setPlainText(localizedText("Clear chat in all consoles? Server text and notices stay."));
    // Empty, as addButton closes the dialog itself after running the action.
    addButton(localizedText("Cancel"), [] {});
    addButton(localizedText("Clear"), [listener] { listener->doClearChat(); });
}

} // namespace corvane::console::ui
