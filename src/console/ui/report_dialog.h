// Reporting a user's chat: the explanation, an optional text, and "Report", which sends
// "multi complain NAME TEXT" (at most 400 characters) through the listener. A name that is not a
// server handle offers no Report button.
#pragma once

#include "console/chat_policy_listeners.h"
#include "console/ui/chat_policy_dialog.h"

class QLineEdit;

namespace corvane::console::ui {

class ReportDialog : public ChatPolicyDialog {
    Q_OBJECT
public:
    ReportDialog(QWidget* parent, BlockReportListener* listener);

    void setContent(const QString& selectedName, const QString& server);
    QLineEdit* inputField() const { return inputField_; }

private:
    BlockReportListener* listener_;
    QTextEdit* descriptionTextView_;
    QLineEdit* inputField_;
    QPushButton* reportButton_;
    QString selectedName_;
    QString server_;
};

} // namespace corvane::console::ui
