// The frame the four chat-policy dialogs share: a window-modal dialog with a read-only
// explanation on top and a row of buttons below, opened without animation and deleted when it
// closes. The event loop keeps running while it is shown.
#pragma once

#include <QDialog>

#include <functional>

class QHBoxLayout;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace corvane::console::ui {

class ChatPolicyDialog : public QDialog {
    Q_OBJECT
public:
    ChatPolicyDialog(QWidget* parent, const QString& title);

    // Shows the dialog; the caller fills it afterwards, as the dialogs are filled once presented.
    void present();

protected:
    QTextEdit* addTextView(const QString& accessibleName);
    // A button that closes the dialog after running `action`.
    QPushButton* addButton(const QString& title, std::function<void()> action);
    QVBoxLayout* body() const { return body_; }

private:
    QVBoxLayout* body_;
    QHBoxLayout* buttons_;
};

} // namespace corvane::console::ui
