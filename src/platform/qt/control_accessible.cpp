/*
 * Answers screen readers for Qt's push buttons, check boxes, radio buttons, labels, group boxes
 * and line edits. The factory picks an interface by class name; those for buttons, labels and
 * group boxes share a base that derives the off-screen state and the rectangle from the part of
 * the control in sight. Names, roles, states and actions are read from the live widget at each
 * question, so no copy can go stale. Names and accelerators left empty fall back to Qt's own
 * widget interface.
 */
#include "platform/qt/control_accessible.h"

#include "platform/qt/in_sight.h"
#include "platform/qt/line_edit_accessible.h"
#include "platform/qt/press_button.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace corvane::platform::qt {

namespace {

    // A title as read: "&" marks the mnemonic and is not read, "&&" reads as one "&".
    QString withoutMnemonic(const QString& text)
    {
        QString read;
        read.reserve(text.size());
        // "Save && &Exit" reads as "Save & Exit": each "&" is skipped and the character after it
        // is taken as it is, even when that is another "&".
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('&')) {
                // A lone "&" at the end marks nothing and is dropped; the check also keeps the
                // next index inside the text.
                if (i + 1 >= text.size())
                    break;
                ++i;
            }
            read.append(text[i]);
        }
        return read;
    }

    // The key that the mnemonic of `text` names, as Alt with its letter as written; empty
    // without one.
    QString mnemonicKey(const QString& text)
    {
        // Stops one character early, so that the character after an "&" can be read; a trailing
        // "&" names no key.
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&'))
                continue;
            if (text[i + 1] != QLatin1Char('&')) {
                // Qt spells out Alt+A in the platform's own form and the "A" is cut off, which
                // leaves the prefix: "&Open" gives "Alt+O" where Alt is written that way.
                QString alt = QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key_A))
                                  .toString(QKeySequence::NativeText);
                alt.chop(1);
                return alt + text[i + 1];
            }
            // Steps over the second "&" of a pair. Otherwise "R&&D" would seem to have the
            // mnemonic "D".
            ++i;
        }
        return {};
    }

    // A standard control whose showing and place on screen follow what of it is in sight.
    class ControlAccessible : public QAccessibleWidget {
    public:
        using QAccessibleWidget::QAccessibleWidget;

        QAccessible::State state() const override
        {
            // The base class fills in the other flags; only the off-screen one is decided anew
            // here.
            QAccessible::State state = QAccessibleWidget::state();
            // A control that holds others shows while any of it does.
            const bool inSight = holdsOthers() ? !partInSight(widget(), area()).isEmpty()
                                               : showsInSight(widget(), area());
            state.offscreen = state.invisible || !inSight;
            return state;
        }

        QRect rect() const override
        {
            // A hidden control has no place on screen and gets an empty rectangle.
            if (!widget()->isVisible())
                return {};
            const QRect local = area();
            const QRect seen = partInSight(widget(), local);
            // A control scrolled wholly out of sight still tells its full area, so that it has a
            // place; its state says that it is off screen.
            const QRect shown = seen.isEmpty() ? local : seen;
            return { widget()->mapToGlobal(shown.topLeft()), shown.size() };
        }

    protected:
        // The part of the widget that is the control, in its coordinates.
        virtual QRect area() const { return widget()->rect(); }
        virtual bool holdsOthers() const { return false; }
    };

    class ButtonAccessible : public ControlAccessible {
    public:
        explicit ButtonAccessible(QAbstractButton* button)
            : ControlAccessible(button, QAccessible::Button)
        {
            // Qt's base class builds its controller relations from this signal. It is chosen once,
            // at construction, so a button made checkable later keeps "clicked()".
            addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)")
                                                       : QStringLiteral("clicked()"));
        }

        QString text(QAccessible::Text kind) const override
        {
            QString text;
            if (kind == QAccessible::Name) {
                // An accessible name set on the widget wins over the title on the button.
                text = widget()->accessibleName();
                if (text.isEmpty())
                    text = withoutMnemonic(button()->text());
            } else if (kind == QAccessible::Accelerator) {
                const auto* push = qobject_cast<const QPushButton*>(button());
                // Enter presses the default button, so that key is told in place of the mnemonic.
                // Only push buttons can be the default; for the others the cast gives null.
                text = push != nullptr && push->isDefault()
                    ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                    : mnemonicKey(button()->text());
            }
            return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
        }

        QAccessible::Role role() const override
        {
            const auto* push = qobject_cast<const QPushButton*>(button());
            // The menu is asked about first: a checkable button that has one still reads as a menu
            // button.
            if (push != nullptr && push->menu() != nullptr)
                return QAccessible::ButtonMenu;
            // Decided by behaviour and not by class, so a checkable push button reads as a check
            // box, or as a radio button when it is auto-exclusive.
            if (button()->isCheckable())
                return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
            return QAccessible::Button;
        }

        QAccessible::State state() const override
        {
            QAccessible::State state = ControlAccessible::state();
            state.checkable = button()->isCheckable();
            state.checked = button()->isChecked();
            const auto* box = qobject_cast<const QCheckBox*>(button());
            // A partly checked box also answers isChecked() with true, so both flags are set for
            // it.
            state.checkStateMixed = box != nullptr && box->checkState() == Qt::PartiallyChecked;
            state.pressed = button()->isDown();
            if (const auto* push = qobject_cast<const QPushButton*>(button())) {
                state.defaultButton = push->isDefault();
                state.hasPopup = push->menu() != nullptr;
            }
            return state;
        }

        QStringList actionNames() const override
        {
            QStringList names;
            if (widget()->isEnabled()) {
                // The action follows the role, so what a reader offers agrees with what it calls
                // the button. A disabled button gets none of the three.
                const QAccessible::Role kind = role();
                if (kind == QAccessible::ButtonMenu)
                    names << showMenuAction();
                else if (kind == QAccessible::RadioButton || button()->isCheckable())
                    names << toggleAction();
                else
                    names << pressAction();
            }
            return names + QAccessibleWidget::actionNames();
        }

        void doAction(const QString& name) override
        {
            if (!widget()->isEnabled())
                return;
            // Both names lead to one place: a button with a menu opens it on either, and one
            // without is pressed on either.
            if (name == pressAction() || name == showMenuAction()) {
                // Null for check boxes and radio buttons. The casts below accept null, so these
                // end at the animated click.
                auto* push = qobject_cast<QPushButton*>(button());
                if (push != nullptr && push->menu() != nullptr)
                    push->showMenu();
                else if (qobject_cast<PressButton*>(push) != nullptr)
                    // Every press acts: an animated click drops a press that comes while it runs.
                    push->click();
                else
                    button()->animateClick();
            } else if (name == toggleAction()) {
                // Emits toggled() but not clicked(). The checked button of an exclusive group
                // stays checked, as Qt does not let it be unchecked this way.
                button()->toggle();
            } else {
                QAccessibleWidget::doAction(name);
            }
        }

        QStringList keyBindingsForAction(const QString& name) const override
        {
            // Qt makes the mnemonic of a button's title its shortcut, so that key is told here
            // too. Without a shortcut the list holds one empty string.
            if (name == pressAction())
                return { button()->shortcut().toString() };
            return {};
        }

    protected:
        // A check box or radio button is its box and title, not the room around them.
        QRect area() const override
        {
            const bool boxed = qobject_cast<const QCheckBox*>(button()) != nullptr
                || qobject_cast<const QRadioButton*>(button()) != nullptr;
            if (!boxed)
                return widget()->rect();
            // The style measures from this option and not from the widget, so the title and icon
            // are copied in; without them the rectangle would not take in the title.
            QStyleOptionButton option;
            option.initFrom(button());
            option.text = button()->text();
            option.icon = button()->icon();
            option.iconSize = button()->iconSize();
            const QStyle::SubElement element = qobject_cast<const QCheckBox*>(button()) != nullptr
                ? QStyle::SE_CheckBoxClickRect
                : QStyle::SE_RadioButtonClickRect;
            return button()->style()->subElementRect(element, &option, button());
        }

    private:
        // The cast holds because the constructor accepts nothing but a QAbstractButton.
        QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    };

    class LabelAccessible : public ControlAccessible, public QAccessibleImageInterface {
    public:
        explicit LabelAccessible(QLabel* label)
            : ControlAccessible(label, QAccessible::StaticText)
        {
        }

        QString text(QAccessible::Text kind) const override
        {
            QString text;
            if (kind == QAccessible::Name) {
                // As for buttons, a name set on the widget comes before the text shown.
                text = widget()->accessibleName();
                if (text.isEmpty())
                    text = shownText();
            }
            return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
        }

        QAccessible::State state() const override
        {
            QAccessible::State state = ControlAccessible::state();
            state.readOnly = true;
            return state;
        }

        QAccessible::Role role() const override
        {
            // A label with neither a picture nor a movie keeps the static text role given to the
            // constructor.
            if (!label()->pixmap().isNull() || !label()->picture().isNull())
                return QAccessible::Graphic;
            if (label()->movie() != nullptr)
                return QAccessible::Animation;
            return QAccessibleWidget::role();
        }

        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
            QAccessible::Relation match) const override
        {
            auto related = QAccessibleWidget::relations(match);
            // The argument is a mask of the relations asked for, so the buddy is added only when
            // it includes this one. The pair says that the buddy is labelled by this label.
            if ((match & QAccessible::Labelled) && label()->buddy() != nullptr)
                related.append({ QAccessible::queryAccessibleInterface(label()->buddy()),
                    QAccessible::Labelled });
            return related;
        }

        void* interface_cast(QAccessible::InterfaceType type) override
        {
            // The image interface is a second base class at its own address within the object. The
            // cast before the change to void* picks that address; plain "this" would give the
            // caller the wrong one.
            if (type == QAccessible::ImageInterface)
                return static_cast<QAccessibleImageInterface*>(this);
            return QAccessibleWidget::interface_cast(type);
        }

        QString imageDescription() const override { return label()->toolTip(); }
        QSize imageSize() const override { return label()->pixmap().size(); }
        QPoint imagePosition() const override
        {
            // Without a pixmap there is no image to place, and the null point is told.
            const QPixmap pixmap = label()->pixmap();
            if (pixmap.isNull())
                return {};
            return label()->mapToGlobal(QPoint(0, 0));
        }

    private:
        QLabel* label() const { return static_cast<QLabel*>(widget()); }

        // The text as the eye reads it: rich text without its markup, a buddy's mnemonic
        // without its "&".
        QString shownText() const
        {
            QString text = label()->text();
            // With AutoText, QLabel guesses from the text, and the same guess is made here. Text
            // set as plain keeps its tags, since they show on screen.
            const bool rich = label()->textFormat() == Qt::RichText
                || (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
            if (rich) {
                // Parsing the markup and taking the plain text turns "<b>Note</b>" into "Note" and
                // resolves entities such as "&amp;".
                QTextDocument document;
                document.setHtml(text);
                text = document.toPlainText();
            }
            // QLabel treats "&" as a mnemonic mark only when it has a buddy; without one, "Black &
            // White" shows its "&" and must keep it.
            return label()->buddy() != nullptr ? withoutMnemonic(text) : text;
        }
    };

    class GroupBoxAccessible : public ControlAccessible {
    public:
        explicit GroupBoxAccessible(QGroupBox* box)
            : ControlAccessible(box, QAccessible::Grouping)
        {
        }

        QString text(QAccessible::Text kind) const override
        {
            QString text;
            if (kind == QAccessible::Name) {
                text = widget()->accessibleName();
                if (text.isEmpty())
                    text = withoutMnemonic(box()->title());
            } else if (kind == QAccessible::Accelerator) {
                text = mnemonicKey(box()->title());
            }
            return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
        }

        QAccessible::Role role() const override
        {
            // A checkable box draws a check box in its title, so it takes that role and loses the
            // grouping one.
            return box()->isCheckable() ? QAccessible::CheckBox : QAccessible::Grouping;
        }

        QAccessible::State state() const override
        {
            QAccessible::State state = ControlAccessible::state();
            state.checkable = box()->isCheckable();
            state.checked = box()->isChecked();
            return state;
        }

        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
            QAccessible::Relation match) const override
        {
            auto related = QAccessibleWidget::relations(match);
            if ((match & QAccessible::Labelled) && !box()->title().isEmpty()) {
                for (QObject* child : box()->children()) {
                    // Only direct child widgets are labelled by the title. Layouts fail the cast,
                    // and a dialog or other window owned by the box is not inside it.
                    if (auto* inside = qobject_cast<QWidget*>(child); inside && !inside->isWindow())
                        related.append({ QAccessible::queryAccessibleInterface(inside),
                            QAccessible::Labelled });
                }
            }
            return related;
        }

        QStringList actionNames() const override
        {
            QStringList names = QAccessibleWidget::actionNames();
            // Put first, ahead of the base class's actions.
            if (box()->isCheckable())
                names.prepend(toggleAction());
            return names;
        }

        void doAction(const QString& name) override
        {
            // A toggle asked of a box that is not checkable goes to the base class instead.
            if (name == toggleAction() && box()->isCheckable())
                box()->setChecked(!box()->isChecked());
            else
                QAccessibleWidget::doAction(name);
        }

        QStringList keyBindingsForAction(const QString&) const override { return {}; }

    protected:
        // Makes any part in sight enough, so a tall box partly scrolled away is not told as off
        // screen while controls inside it can be seen.
        bool holdsOthers() const override { return true; }

    private:
        QGroupBox* box() const { return static_cast<QGroupBox*>(widget()); }
    };

    QAccessibleInterface* controlFactory(const QString& className, QObject* object)
    {
        // Asked at the standard class's own name along the object's class chain: a class derived
        // from it that has an interface of its own was given that at its own name first.
        if (className == QLatin1String("QPushButton") || className == QLatin1String("QCheckBox")
            || className == QLatin1String("QRadioButton")) {
            // The name alone does not prove the type; a failed cast falls through to the null at
            // the end.
            if (auto* button = qobject_cast<QAbstractButton*>(object))
                return new ButtonAccessible(button);
        }
        if (className == QLatin1String("QLabel")) {
            if (auto* label = qobject_cast<QLabel*>(object))
                return new LabelAccessible(label);
        }
        if (className == QLatin1String("QGroupBox")) {
            if (auto* box = qobject_cast<QGroupBox*>(object))
                return new GroupBoxAccessible(box);
        }
        if (className == QLatin1String("QLineEdit")) {
            if (auto* field = qobject_cast<QLineEdit*>(object))
                return makeLineEditAccessible(field);
        }
        // Null means "not mine": Qt goes on to its other factories and then to the parent class's
        // name.
        return nullptr;
    }

} // namespace

void installControlAccessibility()
{
    // The initializer of a static runs once, so later calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    (void)installed;
}

} // namespace corvane::platform::qt
