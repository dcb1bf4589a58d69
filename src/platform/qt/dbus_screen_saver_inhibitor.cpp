/*
 * Keeps three things in step: what the caller wants, whether an Inhibit call is under way, and the
 * cookie that stands for a granted inhibition. setInhibited() records the wish, and follow()
 * compares it with the other two and asks or hands back. A successful reply stores its cookie and
 * runs follow() again, which settles a wish that changed in the meantime.
 */
#include "platform/qt/dbus_screen_saver_inhibitor.h"

#include "platform/system_log.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace corvane::platform::qt {

namespace {

    const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
    const QString interface = QStringLiteral("org.freedesktop.ScreenSaver");

    QString applicationName()
    {
        const QString name = QCoreApplication::applicationName();
        return name.isEmpty() ? QStringLiteral("Corvane Chess") : name;
    }

} // namespace

DBusScreenSaverInhibitor::DBusScreenSaverInhibitor()
    : DBusScreenSaverInhibitor(QDBusConnection::sessionBus())
{
}

DBusScreenSaverInhibitor::DBusScreenSaverInhibitor(const QDBusConnection& bus)
    : bus_(bus)
{
}

DBusScreenSaverInhibitor::~DBusScreenSaverInhibitor()
{
    wanted_ = false;
    handBack();
}

void DBusScreenSaverInhibitor::setInhibited(bool inhibited)
{
    if (inhibited == wanted_)
        return;
    wanted_ = inhibited;
    follow();
}

void DBusScreenSaverInhibitor::follow()
{
    // At most one Inhibit call is under way: on, off, on before the reply sends one call, and its
    // cookie is kept because wanted_ is true again by then.
    if (wanted_ && !cookie_ && !asking_)
        askForInhibition();
    else if (!wanted_)
        handBack();
}

void DBusScreenSaverInhibitor::askForInhibition()
{
    if (!bus_.isConnected()) {
        systemLog("screen saver: no session bus, the screen may still lock");
        return;
    }
    QDBusMessage call
        = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Inhibit"));
    call << applicationName() << QStringLiteral("Disable Screen Locking is on");
    asking_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), &context_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context_,
        [this](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            // Cleared before the error check, or one refusal would block all later requests.
            // wanted_ stays true after a refusal, so asking again takes a switch off and on.
            asking_ = false;
            const QDBusPendingReply<uint> reply = *finished;
            if (reply.isError()) {
                systemLog(
                    "screen saver: inhibition refused: " + reply.error().message().toStdString());
                return;
            }
            cookie_ = reply.value();
            // The request may have been withdrawn while the call was on its way.
            follow();
        });
}

void DBusScreenSaverInhibitor::handBack()
{
    if (!cookie_)
        return;
    QDBusMessage call
        = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("UnInhibit"));
    call << *cookie_;
    // Forgetting the cookie makes a second handBack() do nothing, so each one is returned once.
    cookie_.reset();
    // Nothing waits for the answer: there is nothing to do if the desktop no longer knows it.
    bus_.send(call);
}

} // namespace corvane::platform::qt
