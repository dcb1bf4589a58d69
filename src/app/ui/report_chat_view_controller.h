// Reporting a user's chat: the explanation, an optional text, and "Report", which sends
// "multi complain NAME TEXT" (at most 400 characters) through the delegate. A name that is not a
// server handle offers no Report button.
#pragma once

#include "app/ui/chat_policy_dialog.h"
#include "app/ui/chat_policy_protocols.h"

class QLineEdit;

namespace corvane::app::ui {

class ReportChatViewController : public ChatPolicyDialog {
    Q_OBJECT
public:
    ReportChatViewController(QWidget* parent, BlockReportProtocol* delegate);

    void setContent(const QString& selectedName, const QString& server);
    QLineEdit* inputField() const { return inputField_; }

private:
    BlockReportProtocol* delegate_;
    QTextEdit* descriptionTextView_;
    QLineEdit* inputField_;
    QPushButton* reportButton_;
    QString selectedName_;
    QString server_;
};

} // namespace corvane::app::ui
