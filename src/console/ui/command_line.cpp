/*
 * Runs the prompt, input box and send button, and sends what is typed together with the prefix in
 * force. The text the prompt shows and the prefix that is sent can differ, so both are kept, here
 * and in the shared memory_ that outlasts a visit to the tab. Choosing from the menu, following a
 * chat type and restoring all go through changePrefix, which sets the two equal; callers that need
 * them different correct memory_ afterwards.
 */
#include "console/ui/command_line.h"

#include "console/send_prefix_menu.h"
#include "console/typed_line.h"
#include "console/ui/prompt_fit.h"
#include "platform/localized.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_rect.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace corvane::console::ui {

using platform::qt::toQRect;

using platform::qt::localizedText;

// The line and its three widgets are children of `view` and are deleted with it; the objects
// passed by reference are not owned and must live longer.
CommandLine::CommandLine(QWidget* view, SendPrefixMemory& memory,
    const session::SessionState& session, session::ChatLog& chatLog,
    protocol::CommandSender& sender, std::function<bool()> examining)
    : QObject(view)
    , memory_(memory)
    , session_(session)
    , chatLog_(chatLog)
    , sender_(sender)
    , examining_(std::move(examining))
    , sendTextPrompt_(new QLabel(localizedText("Command"), view))
    , inputBox_(new QLineEdit(view))
    , sendButton_(new QPushButton(localizedText("Send"), view))
    , view_(view)
    , selectedPrefix_(platform::localized("Command"))
{
    QFont promptFont = sendTextPrompt_->font();
    promptFont.setPointSize(15);
    sendTextPrompt_->setFont(promptFont);
    sendTextPrompt_->setBuddy(inputBox_);
    connect(sendButton_, &QPushButton::pressed, this, &CommandLine::sendText);
    connect(inputBox_, &QLineEdit::returnPressed, this, &CommandLine::inputDidEnd);
}

void CommandLine::place(const MainViewLayout& layout)
{
    layout_ = layout;
    sendButton_->setGeometry(toQRect(layout.sendButton));
    placePromptAndBox(sendTextPrompt_, inputBox_, toQRect(layout.prompt), toQRect(layout.inputBox));
}

void CommandLine::sendText()
{
    if (inputBox_->text().isEmpty())
        inputBox_->setText(QStringLiteral("\n"));
    inputSendText();
    inputBox_->clearFocus();
}

void CommandLine::inputDidEnd()
{
    inputSendText();
    giveInputBoxFocusSoon();
}

void CommandLine::inputSendText()
{
    // Copied out before the box is cleared. Return on an empty box gets here with empty text,
    // while sendText has put in a line end first.
    const std::string text = inputBox_->text().toStdString();
    inputBox_->clear();
    sendTypedLine(sender_, chatLog_, text, selectedPrefix_, examining_ && examining_());
}

void CommandLine::giveInputBoxFocusSoon()
{
    // Not under a screen reader: it would read the box again after every line.
    QTimer::singleShot(100, inputBox_, [box = QPointer<QLineEdit>(inputBox_)] {
        if (box && !QAccessible::isActive())
            box->setFocus();
    });
}

void CommandLine::changePrefix(const std::string& shown)
{
    sendTextPrompt_->setText(QString::fromStdString(shown));
    memory_.inForce = shown;
    // A new text may need another width, so the prompt and box are laid out again, once place()
    // has supplied a layout.
    if (layout_)
        place(*layout_);
}

void CommandLine::followChatType(const std::string& chatType)
{
    selectedPrefix_ = sendPrefixForChatType(chatType);
    changePrefix(selectedPrefix_);
}

void CommandLine::restorePrefix()
{
    // Saved first because changePrefix overwrites inForce with the shown text; a prompt reading
    // just a teller's name would otherwise become the prefix.
    const std::string prefix = memory_.inForce;
    changePrefix(memory_.shown);
    selectedPrefix_ = prefix;
    memory_.inForce = prefix;
}

void CommandLine::rememberPrompt()
{
    memory_.shown = sendTextPrompt_->text().toStdString();
    inputBox_->clearFocus();
}

void CommandLine::launchSendTextMenu()
{
    const auto menu = buildSendPrefixMenu(session_.lastTeller(), lastTellerDisplayed_, chatLog_);
    lastTellerDisplayed_ = menu.lastTellerDisplayed;
    prefixArray_ = menu.entries;
    // An older menu's buttons carry indexes into the entries just replaced, so it must not stay
    // open beside the new one.
    if (popupQuery_)
        popupQuery_->close();
    popupQuery_ = new QMessageBox(QMessageBox::NoIcon, localizedText("Send Text Type"), QString(),
        QMessageBox::NoButton, view_);
    popupQuery_->setAttribute(Qt::WA_DeleteOnClose);
    for (std::size_t i = 0; i < prefixArray_.size(); ++i) {
        auto* entry = popupQuery_->addButton(
            QString::fromStdString(prefixArray_[i]), QMessageBox::ActionRole);
        connect(entry, &QPushButton::clicked, this, [this, i] { choosePrefix(i); });
    }
    popupQuery_->open();
}

void CommandLine::choosePrefix(std::size_t index)
{
    // No selection leaves the prompt and prefix as they were.
    const auto selection = choosePrefixEntry(prefixArray_, index, lastTellerDisplayed_);
    if (!selection)
        return;
    selectedPrefix_ = selection->prefix;
    changePrefix(selection->shown);
    // The prompt may show just the teller's name; the prefix in force stays the whole tell.
    memory_.inForce = selection->prefix;
    memory_.shown = selectedPrefix_;
}

} // namespace corvane::console::ui
