// Blocking a user's chat: the explanation, then "Block" sends "multi +censor NAME" through the
// listener. A name that is not a server handle offers no Block button.
#pragma once

#include "console/chat_policy_listeners.h"
#include "console/ui/chat_policy_dialog.h"

namespace corvane::console::ui {

class BlockDialog : public ChatPolicyDialog {
    Q_OBJECT
public:
    BlockDialog(QWidget* parent, BlockReportListener* listener);

    void setContent(const QString& selectedName, const QString& server);

private:
    BlockReportListener* listener_;
    QTextEdit* descriptionTextField_;
    QPushButton* blockButton_;
    QString selectedName_;
    QString server_;
};

} // namespace corvane::console::ui
