/*
 * Builds the whole confirmation in its constructor: Cancel adds no action of its own, and Clear
 * calls the delegate through a captured pointer, so the delegate must outlive the dialog.
 */
#include "app/ui/clear_chat_view_controller.h"

#include "platform/qt/localized_text.h"

#include <QTextEdit>

namespace corvane::app::ui {

using platform::qt::localizedText;

ClearChatViewController::ClearChatViewController(QWidget* parent, ClearChatProtocol* delegate)
    : ChatPolicyDialog(parent, localizedText("Clear Chat"))
{
    addTextView(localizedText("Description"))
        ->setPlainText(localizedText("Clear chat in all consoles? Server text and notices stay."));
    addButton(localizedText("Cancel"), [] {});
    addButton(localizedText("Clear"), [delegate] { delegate->doClearChat(); });
}

} // namespace corvane::app::ui
