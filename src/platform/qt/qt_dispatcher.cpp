#include "platform/qt/qt_dispatcher.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

namespace corvane::platform::qt {

void QtDispatcher::postToMain(std::function<void()> work)
{
    // Queued on the application object, so the work runs on the main thread even when it is
    // posted from a background thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

void QtDispatcher::postToBackground(std::function<void()> work)
{
    QThreadPool::globalInstance()->start(std::move(work));
}

} // namespace corvane::platform::qt
