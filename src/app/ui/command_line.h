// The Main View's command line under the console: the prompt showing the current send prefix,
// the input box and the "Send" button. The box is named for screen readers by its prompt. What
// a line becomes and where it goes is the owner's: it is called for Send and for the return key.
#pragma once

#include "app/main_view_layout.h"

#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace corvane::app::ui {

class CommandLine : public QObject {
    Q_OBJECT
public:
    CommandLine(QWidget* view, std::function<void()> sendText, std::function<void()> inputDidEnd);

    void place(const MainViewLayout& layout);

    QLabel* sendTextPrompt() const { return sendTextPrompt_; }
    QLineEdit* inputBox() const { return inputBox_; }
    QPushButton* sendButton() const { return sendButton_; }

    // Keeps the focus in the box for the next line, unless a screen reader runs (it would read
    // the box again after every line).
    void giveInputBoxFocusSoon();

private:
    QLabel* sendTextPrompt_;
    QLineEdit* inputBox_;
    QPushButton* sendButton_;
};

} // namespace corvane::app::ui
