/*
 * Builds a window-modal dialog out of two stacked layouts, a body that grows with each text view
 * and a button row kept to the right by a stretch, which subclasses fill through addTextView and
 * addButton.
 */
#include "console/ui/chat_policy_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace corvane::console::ui {

ChatPolicyDialog::ChatPolicyDialog(QWidget* parent, const QString& title)
    : QDialog(parent)
    , body_(new QVBoxLayout)
    , buttons_(new QHBoxLayout)
{
    setWindowTitle(title);
    setAccessibleName(title);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body_);
    buttons_->addStretch();
    layout->addLayout(buttons_);
    resize(480, 360);
}

void ChatPolicyDialog::present()
{
    open();
}

QTextEdit* ChatPolicyDialog::addTextView(const QString& accessibleName)
{
    auto* view = new QTextEdit(this);
    view->setReadOnly(true);
    view->setAccessibleName(accessibleName);
    body_->addWidget(view);
    return view;
}

QPushButton* ChatPolicyDialog::addButton(const QString& title, std::function<void()> action)
{
    auto* button = new QPushButton(title, this);
    // Otherwise Return could press one of these buttons, as Qt makes a dialog's push buttons
    // auto-default.
    button->setAutoDefault(false);
    // The action runs before close(), so its listener has the answer before finished is emitted.
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        action();
        close();
    });
    buttons_->addWidget(button);
    return button;
}

} // namespace corvane::console::ui
