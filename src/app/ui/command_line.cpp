/*
 * Creates the prompt, input box and Send button as children of the given view and passes Send and
 * the return key to the owner's two callbacks. place positions them from a computed layout, and
 * giveInputBoxFocusSoon returns the focus afterwards.
 */
#include "app/ui/command_line.h"

#include "app/ui/view_rect.h"
#include "platform/device_idiom.h"
#include "platform/qt/localized_text.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace corvane::app::ui {

using platform::qt::localizedText;

CommandLine::CommandLine(
    QWidget* view, std::function<void()> sendText, std::function<void()> inputDidEnd)
    : QObject(view)
    , sendTextPrompt_(new QLabel(localizedText("Command"), view))
    , inputBox_(new QLineEdit(view))
    , sendButton_(new QPushButton(localizedText("Send"), view))
{
    QFont promptFont = sendTextPrompt_->font();
    promptFont.setPointSize(platform::isPad() ? 15 : 12);
    sendTextPrompt_->setFont(promptFont);
    sendTextPrompt_->setBuddy(inputBox_);
    connect(sendButton_, &QPushButton::pressed, this, std::move(sendText));
    connect(inputBox_, &QLineEdit::returnPressed, this, std::move(inputDidEnd));
}

void CommandLine::place(const MainViewLayout& layout)
{
    sendButton_->setGeometry(toQRect(layout.sendButton));
    sendTextPrompt_->setGeometry(toQRect(layout.prompt));
    inputBox_->setGeometry(toQRect(layout.inputBox));
}

void CommandLine::giveInputBoxFocusSoon()
{
    // The 100 ms wait lets the current event finish before the focus moves. The screen reader test
    // runs when the timer fires, so it reflects the state at that moment.
    QTimer::singleShot(100, inputBox_, [box = QPointer<QLineEdit>(inputBox_)] {
        if (box && !QAccessible::isActive())
            box->setFocus();
    });
}

} // namespace corvane::app::ui
