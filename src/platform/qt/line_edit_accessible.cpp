/*
 * Presents a QLineEdit to assistive technology as a widget, as text and as an editable text. The
 * calls read and change the field itself, so no copy of the text, cursor or selection can fall out
 * of step with it. Offsets count from 0, and an end offset lies one past the last character. In an
 * echo mode other than Normal, hidden() keeps the characters back: the value turns to stars and
 * the text calls return nothing, while the length, cursor and selection are still told.
 */
#include "platform/qt/line_edit_accessible.h"

#include "platform/qt/in_sight.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace corvane::platform::qt {

namespace {

    // The two text interfaces are bases beside the widget's own, so Qt reaches them through
    // interface_cast() and not by an ordinary upcast.
    class LineEditAccessible : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
    public:
        explicit LineEditAccessible(QLineEdit* field)
            : QAccessibleWidget(field, QAccessible::EditableText)
        {
            // These are written as plain signatures, without the SIGNAL macro, and have to match
            // signals that QLineEdit declares.
            addControllingSignal(QStringLiteral("textChanged(const QString&)"));
            addControllingSignal(QStringLiteral("returnPressed()"));
        }

        QString text(QAccessible::Text kind) const override
        {
            QString text;
            // Three characters in a password field read as "***". An empty value falls through to
            // the base class, as the other kinds do, and the placeholder serves only when the base
            // class has no description, so one set on the widget wins.
            if (kind == QAccessible::Value)
                text = hidden() ? QString(field()->text().size(), QLatin1Char('*')) : shown();
            if (text.isEmpty())
                text = QAccessibleWidget::text(kind);
            if (text.isEmpty() && kind == QAccessible::Description)
                text = field()->placeholderText();
            return text;
        }

        void setText(QAccessible::Text kind, const QString& text) override
        {
            if (kind != QAccessible::Value) {
                QAccessibleWidget::setText(kind, text);
                return;
            }
            QString fixed = text;
            // QLineEdit::setText() does not ask the validator, so it is asked here. The validator
            // may repair the text first, which is why a copy is passed; a text still short of
            // Acceptable leaves the field as it was.
            if (field()->validator() != nullptr) {
                int position = 0;
                field()->validator()->fixup(fixed);
                if (field()->validator()->validate(fixed, position) != QValidator::Acceptable)
                    return;
            }
            field()->setText(fixed);
        }

        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            state.readOnly = field()->isReadOnly();
            // Qt's own interface reports a read-only field editable too.
            state.editable = true;
            state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
            state.selectableText = true;
            // A field scrolled out of sight is still visible to Qt, so its place is tested as
            // well.
            state.offscreen = state.invisible || !showsInSight(field(), field()->rect());
            return state;
        }

        QRect rect() const override
        {
            if (!field()->isVisible())
                return {};
            const QRect seen = partInSight(field(), field()->rect());
            // The rectangle shrinks to the part in sight; with no such part the whole field is
            // given, so a shown field does not report an empty place.
            const QRect shown = seen.isEmpty() ? field()->rect() : seen;
            return { field()->mapToGlobal(shown.topLeft()), shown.size() };
        }

        void* interface_cast(QAccessible::InterfaceType type) override
        {
            // Each base lies at its own address within the object, and the caller gets a bare void
            // pointer, so the cast to the exact base must come first.
            if (type == QAccessible::TextInterface)
                return static_cast<QAccessibleTextInterface*>(this);
            if (type == QAccessible::EditableTextInterface)
                return static_cast<QAccessibleEditableTextInterface*>(this);
            return QAccessibleWidget::interface_cast(type);
        }

        // The text interface.

        void addSelection(int startOffset, int endOffset) override
        {
            // A line edit has one selection at most, so adding one replaces the one there.
            setSelection(0, startOffset, endOffset);
        }
        // No formatting is reported: the run is empty and starts and ends at the offset asked for.
        QString attributes(int offset, int* startOffset, int* endOffset) const override
        {
            *startOffset = *endOffset = offset;
            return {};
        }
        int cursorPosition() const override { return field()->cursorPosition(); }

        // Measured from the cursor's own place (the middle of the rectangle the field reports for
        // it), which takes the field's margins and scrolling into account.
        QRect characterRect(int offset) const override
        {
            // Empty at the end of the text and in a hidden field, so neither gives a character's
            // place.
            const QString character = text(offset, offset + 1);
            if (character.isEmpty())
                return {};
            const QString typed = field()->displayText();
            const QFontMetrics metrics(field()->font());
            const QRect cursor = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            // With the cursor's middle at x 50 after "ab" (16 wide), the character after "abc" (24
            // wide) starts at 50 + 24 - 16 = 58.
            const int x = cursor.center().x() + metrics.horizontalAdvance(typed.left(offset))
                - metrics.horizontalAdvance(typed.left(field()->cursorPosition()));
            int width = metrics.horizontalAdvance(typed.mid(offset, 1));
            // A combining mark may advance by nothing; the average width keeps its rectangle from
            // being empty.
            if (width == 0)
                width = metrics.averageCharWidth();
            const QRect local(x, cursor.y(), width, metrics.height());
            return { field()->mapToGlobal(local.topLeft()), local.size() };
        }

        int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
        int offsetAtPoint(const QPoint& point) const override
        {
            return field()->cursorPositionAt(field()->mapFromGlobal(point));
        }
        void selection(int selectionIndex, int* startOffset, int* endOffset) const override
        {
            *startOffset = *endOffset = 0;
            // With "cde" selected in "abcdef" the offsets become 2 and 5. Other indexes keep the
            // zeros set above.
            if (selectionIndex != 0)
                return;
            *startOffset = field()->selectionStart();
            *endOffset = *startOffset + static_cast<int>(field()->selectedText().size());
        }
        QString text(int startOffset, int endOffset) const override
        {
            // A reversed range must stop here: 3 to 2 would give mid() a length of -1, which it
            // takes as all the rest of the text.
            if (startOffset > endOffset)
                return {};
            if (hidden())
                return {};
            return field()->text().mid(startOffset, endOffset - startOffset);
        }
        QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
            int* startOffset, int* endOffset) const override
        {
            if (hidden()) {
                *startOffset = *endOffset = -1;
                return {};
            }
            // Qt's default finds the boundaries by reading the text back through text() and
            // characterCount(). It does not know -2, so atCursor() turns that into a real offset
            // first.
            return QAccessibleTextInterface::textBeforeOffset(
                atCursor(offset), boundary, startOffset, endOffset);
        }
        QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
            int* startOffset, int* endOffset) const override
        {
            // Offsets of -1 tell the reader that there is no such piece, as opposed to an empty
            // piece at some place.
            if (hidden()) {
                *startOffset = *endOffset = -1;
                return {};
            }
            return QAccessibleTextInterface::textAfterOffset(
                atCursor(offset), boundary, startOffset, endOffset);
        }
        QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
            int* endOffset) const override
        {
            if (hidden()) {
                *startOffset = *endOffset = -1;
                return {};
            }
            return QAccessibleTextInterface::textAtOffset(
                atCursor(offset), boundary, startOffset, endOffset);
        }
        void removeSelection(int selectionIndex) override
        {
            if (selectionIndex == 0)
                field()->deselect();
        }
        void setCursorPosition(int position) override { field()->setCursorPosition(position); }
        void setSelection(int selectionIndex, int startOffset, int endOffset) override
        {
            // The field takes a start and a length. A reversed range such as 5 to 2 gives -3,
            // which selects leftwards and leaves the cursor at 2.
            if (selectionIndex == 0)
                field()->setSelection(startOffset, endOffset - startOffset);
        }
        int characterCount() const override { return static_cast<int>(field()->text().size()); }
        void scrollToSubstring(int startIndex, int endIndex) override
        {
            // The field scrolls to keep its cursor in view. Going to the end first and the start
            // last means that the start is in view when the piece is wider than the field; the
            // cursor stays there.
            field()->setCursorPosition(endIndex);
            field()->setCursorPosition(startIndex);
        }

        // The editable text interface.

        void deleteText(int startOffset, int endOffset) override
        {
            // The whole text is set anew here and in the two edits below, so the cursor goes to
            // the end and the selection and undo history are dropped.
            field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
        }
        void insertText(int offset, const QString& text) override
        {
            field()->setText(field()->text().insert(offset, text));
        }
        void replaceText(int startOffset, int endOffset, const QString& text) override
        {
            // Replacing 1 to 3 of "hello" with "a" gives "halo".
            field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
        }

    private:
        // The cast holds because the constructor accepts nothing but a QLineEdit.
        QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
        // A password field's text is not read out.
        bool hidden() const { return field()->echoMode() != QLineEdit::Normal; }
        QString shown() const { return field()->text(); }
        // -2 stands for the cursor's place.
        int atCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    };

} // namespace

QAccessibleInterface* makeLineEditAccessible(QLineEdit* field)
{
    // Nothing here keeps the new interface; it passes to the caller.
    return new LineEditAccessible(field);
}

} // namespace corvane::platform::qt
