#include "platform/qt/press_button.h"

#include "platform/qt/menu_text.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace corvane::platform::qt {

namespace {

    // Reads as Qt's own button does (named by its accessible name, else by its title; pressed
    // while held down; the default button says so), but its press action presses it at once.
    class PressButtonAccessible : public QAccessibleWidget {
    public:
        explicit PressButtonAccessible(PressButton* button)
            : QAccessibleWidget(button, QAccessible::Button)
        {
        }

        QString text(QAccessible::Text kind) const override
        {
            if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
                return withoutMnemonicMarks(button()->text());
            return QAccessibleWidget::text(kind);
        }

        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            state.pressed = button()->isDown();
            state.defaultButton = button()->isDefault();
            return state;
        }

        QStringList actionNames() const override
        {
            QStringList names;
            if (widget()->isEnabled())
                names << pressAction();
            return names + QAccessibleWidget::actionNames();
        }

        void doAction(const QString& action) override
        {
            if (action != pressAction()) {
                QAccessibleWidget::doAction(action);
                return;
            }
            // A click emits `pressed` each time; Qt's animated click would not while one runs.
            if (widget()->isEnabled())
                button()->click();
        }

    private:
        PressButton* button() const { return static_cast<PressButton*>(widget()); }
    };

    QAccessibleInterface* pressButtonFactory(const QString&, QObject* object)
    {
        if (auto* button = qobject_cast<PressButton*>(object))
            return new PressButtonAccessible(button);
        return nullptr;
    }

} // namespace

PressButton::PressButton(const QString& text, QWidget* parent)
    : QPushButton(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(pressButtonFactory);
        return true;
    }();
    (void)installed;
    // The title's notice makes a listening reader look the button up: only now is it a
    // PressButton to the factory.
    setText(text);
}

} // namespace corvane::platform::qt
