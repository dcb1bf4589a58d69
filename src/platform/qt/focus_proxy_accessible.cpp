#include "platform/qt/focus_proxy_accessible.h"

#include "platform/qt/in_sight.h"
#include "platform/qt/reader_notices.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace corvane::platform::qt {

namespace {

    class FocusProxyAccessible : public QAccessibleWidget {
    public:
        using QAccessibleWidget::QAccessibleWidget;

        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            // hasFocus() is true through a focus proxy too; the proxy reports the focus itself.
            if (widget()->focusProxy() != nullptr)
                state.focused = false;
            // A panel or line scrolled wholly out of a page's view is off screen.
            state.offscreen = state.invisible || partInSight(widget(), widget()->rect()).isEmpty();
            return state;
        }
    };

    QAccessibleInterface* focusProxyFactory(const QString& className, QObject* object)
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr)
            return nullptr;
        // Reached only by classes no earlier factory took: others keep their own interfaces.
        if (className == QLatin1String("QWidget") || className == QLatin1String("QTabWidget"))
            return new FocusProxyAccessible(widget);
        // A frame around a field that takes its keyboard, as the in-game message box is.
        if (className == QLatin1String("QFrame"))
            return new FocusProxyAccessible(widget, QAccessible::Border);
        // An alert's row of buttons, whose default button has the keyboard.
        if (className == QLatin1String("QDialogButtonBox"))
            return new FocusProxyAccessible(widget, QAccessible::Grouping);
        return nullptr;
    }

} // namespace

void installFocusProxyAccessibility()
{
    installReaderNotices();
    static const bool installed = [] {
        QAccessible::installFactory(focusProxyFactory);
        return true;
    }();
    (void)installed;
}

} // namespace corvane::platform::qt
