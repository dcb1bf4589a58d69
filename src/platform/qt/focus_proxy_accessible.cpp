#include "platform/qt/focus_proxy_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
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
            if (widget()->focusProxy() != nullptr && QApplication::focusWidget() != widget())
                state.focused = false;
            return state;
        }
    };

    QAccessibleInterface* focusProxyFactory(const QString& className, QObject* object)
    {
        // Reached only by classes no earlier factory took: others keep their own interfaces.
        if (className != QLatin1String("QWidget") && className != QLatin1String("QTabWidget"))
            return nullptr;
        auto* widget = qobject_cast<QWidget*>(object);
        return widget != nullptr ? new FocusProxyAccessible(widget) : nullptr;
    }

} // namespace

void installFocusProxyAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(focusProxyFactory);
        return true;
    }();
    (void)installed;
}

} // namespace corvane::platform::qt
