/*
 * Turns what is typed into one command line for the game and reports the outcome to the log and
 * the host. Return in the line edit and a press of the button meet in clickedSendButton, which
 * sends first, then echoes, then closes. Focus circles between these two controls, and Escape
 * closes without sending.
 */
#include "board/ui/game_message_box.h"

#include "board/ui/checked_send.h"
#include "console/typed_line.h"
#include "platform/qt/localized_text.h"
#include "session/chat_type.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvane::board::ui {

using platform::qt::localizedText;

GameMessageBox::GameMessageBox(protocol::GameMessageKind kind, protocol::CommandSender& sender,
    session::ChatLog& echoLog, QWidget* parent)
    : QFrame(parent)
    , kind_(kind)
    , sender_(sender)
    , echoLog_(echoLog)
    , promptText_(new QLabel(QStringLiteral("Type message to ") + tellType(kind), this))
    , inputBox_(new QLineEdit(this))
    , sendButton_(new QPushButton(localizedText("Send"), this))
{
    // A child widget paints no background by default, so without this fill whatever lies beneath
    // would show through.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFrameShape(QFrame::Box);
    setAccessibleName(promptText_->text());

    promptText_->setGeometry(2, 10, 250, 39);
    inputBox_->setGeometry(5, 51, 260, 44);
    QFont large = inputBox_->font();
    large.setPixelSize(24);
    inputBox_->setFont(large);
    inputBox_->setAccessibleName(promptText_->text());
    promptText_->setBuddy(inputBox_);
    sendButton_->setGeometry(269, 51, 46, 44);
    // Lets Return on the focused button click it, which emits pressed just as the mouse does.
    sendButton_->setAutoDefault(true);

    connect(inputBox_, &QLineEdit::returnPressed, this, &GameMessageBox::clickedSendButton);
    // Buttons over the board act when pressed.
    connect(sendButton_, &QPushButton::pressed, this, &GameMessageBox::clickedSendButton);
    setFocusProxy(inputBox_);
}

QString GameMessageBox::tellType(protocol::GameMessageKind kind)
{
    switch (kind) {
    case protocol::GameMessageKind::TellOpponent:
        return QStringLiteral("tell opponent");
    case protocol::GameMessageKind::Kibitz:
        return QStringLiteral("kibitz");
    case protocol::GameMessageKind::Whisper:
        break;
    }
    // Whisper ends here, as would a value outside the enumeration.
    return QStringLiteral("whisper");
}

void GameMessageBox::clickedSendButton()
{
    const std::string typed = inputBox_->text().toStdString();
    const std::string line = console::straightenQuotes(protocol::gameMessageCommand(kind_, typed));
    if (!sender_.send(line)) {
        showNetworkAlert(this);
        return;
    }
    // The log gets the raw text, without prefix or straightened quotes; a failed send has already
    // returned, so nothing unsent is echoed.
    echoLog_.addChat(typed + "\n", session::chat_type::typedText);
    if (close_)
        close_();
}

void GameMessageBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && close_) {
        close_();
        return;
    }
    QFrame::keyPressEvent(event);
}

bool GameMessageBox::focusNextPrevChild(bool)
{
    // With two stops, Tab and Shift+Tab both mean the other one, so the direction is ignored.
    // Returning true tells Qt the focus has moved, so it looks for no target outside the box.
    QWidget* other = inputBox_->hasFocus() ? static_cast<QWidget*>(sendButton_) : inputBox_;
    other->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace corvane::board::ui
