/*
 * Shows a text with one or two buttons and reports the user's choice through two callbacks,
 * without closing itself or storing anything. A click on Done or Ctrl+Return ends in
 * clickedDoneButton(), a click on Cancel or Escape in clickedCancelButton(). The owner must set
 * the callbacks after construction; until then both do nothing.
 */
#include "openings/ui/note_editor.h"

#include "openings/ui/overlay_focus.h"
#include "platform/qt/localized_text.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace corvane::openings::ui {

using platform::qt::localizedText;

NoteEditor::NoteEditor(
    const std::string& key, const std::string& text, bool readOnly, QWidget* parent)
    : QWidget(parent)
    , noteHashKey_(key)
    , cancelButton_(new QPushButton(localizedText("Cancel"), this))
    , textView_(new QPlainTextEdit(this))
{
    setAccessibleName(localizedText(readOnly ? "Text" : "Note"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    if (!readOnly) {
        doneButton_ = new QPushButton(localizedText("Done"), this);
        connect(doneButton_, &QPushButton::clicked, this, [this] { clickedDoneButton(); });
        // The text view would handle Return itself, so its key presses are looked at before it
        // gets them.
        textView_->installEventFilter(this);
    }
    connect(cancelButton_, &QPushButton::clicked, this, [this] { clickedCancelButton(); });

    // Notes read in Arial 20.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(20);
    textView_->setFont(font);
    textView_->setPlainText(QString::fromStdString(text));
    textView_->setReadOnly(readOnly);
    textView_->setTabChangesFocus(true);
    textView_->setAccessibleName(localizedText(readOnly ? "Text" : "Note"));
    if (doneButton_)
        setTabOrder(textView_, doneButton_);
    // The cast gives both branches one pointer type; read-only, Cancel follows the text directly.
    setTabOrder(doneButton_ ? static_cast<QWidget*>(doneButton_) : textView_, cancelButton_);
}

void NoteEditor::clickedDoneButton()
{
    if (!done_)
        return;
    // The owner closes the editor.
    auto done = done_;
    done(noteHashKey_, textView_->toPlainText().toStdString());
}

void NoteEditor::clickedCancelButton()
{
    if (!cancel_)
        return;
    // Calls a copy, so the function stays whole even if the owner destroys the editor or sets
    // another callback during the call.
    auto cancel = cancel_;
    cancel();
}

void NoteEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int buttonWidth = 80;
    const int buttonHeight = 44;
    if (doneButton_)
        doneButton_->setGeometry(0, 0, buttonWidth, buttonHeight);
    // At a size of 400 by 300, Cancel starts at 310 and ends 10 short of the right edge, and the
    // text starts at 46 with a height of 254.
    cancelButton_->setGeometry(width() - buttonWidth - 10, 0, buttonWidth, buttonHeight);
    textView_->setGeometry(0, buttonHeight + 2, width(), height() - buttonHeight - 2);
}

bool NoteEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == textView_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & Qt::ControlModifier)) {
            clickedDoneButton();
            // Stops the key here, so it does not reach the text view as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool NoteEditor::focusNextPrevChild(bool next)
{
    return focusNextInOverlay(this, next);
}

void NoteEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        clickedCancelButton();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace corvane::openings::ui
