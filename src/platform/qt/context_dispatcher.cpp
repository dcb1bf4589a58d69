/*
 * Hands work to Qt: queued on the context object's event loop, or run on the global thread pool,
 * independent of that object.
 */
#include "platform/qt/context_dispatcher.h"

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>

namespace corvane::platform::qt {

void ContextDispatcher::postToMain(std::function<void()> work)
{
    QMetaObject::invokeMethod(context_, std::move(work), Qt::QueuedConnection);
}

void ContextDispatcher::postToBackground(std::function<void()> work)
{
    QThreadPool::globalInstance()->start(std::move(work));
}

} // namespace corvane::platform::qt
