// Blocking a user's chat: the explanation, then "Block" sends "multi +censor NAME" through the
// delegate. A name that is not a server handle offers no Block button.
#pragma once

#include "app/ui/chat_policy_dialog.h"
#include "app/ui/chat_policy_protocols.h"

namespace corvane::app::ui {

class BlockChatViewController : public ChatPolicyDialog {
    Q_OBJECT
public:
    BlockChatViewController(QWidget* parent, BlockReportProtocol* delegate);

    void setContent(const QString& selectedName, const QString& server);

private:
    BlockReportProtocol* delegate_;
    QTextEdit* descriptionTextField_;
    QPushButton* blockButton_;
    QString selectedName_;
    QString server_;
};

} // namespace corvane::app::ui
