// The screen saver inhibition through the desktop's org.freedesktop.ScreenSaver service on the
// session bus. Calls never wait for the bus: the inhibition is asked for in the background, and
// a reply that comes after the request was withdrawn is handed back at once. Where the bus or the
// service is missing, only the request is remembered and the failure goes to the system log.
#pragma once

#include "platform/screen_saver_inhibitor.h"

#include <QDBusConnection>
#include <QObject>

#include <optional>

namespace corvane::platform::qt {

class DBusScreenSaverInhibitor : public ScreenSaverInhibitor {
public:
    // On the desktop session's bus.
    DBusScreenSaverInhibitor();
    explicit DBusScreenSaverInhibitor(const QDBusConnection& bus);
    // Hands back an inhibition still held.
    ~DBusScreenSaverInhibitor() override;

    DBusScreenSaverInhibitor(const DBusScreenSaverInhibitor&) = delete;
    DBusScreenSaverInhibitor& operator=(const DBusScreenSaverInhibitor&) = delete;

    void setInhibited(bool inhibited) override;
    bool inhibited() const override { return wanted_; }

    // The desktop holds an inhibition for this program now.
    bool held() const { return cookie_.has_value(); }

private:
    void follow();
    void askForInhibition();
    void handBack();

    QDBusConnection bus_;
    bool wanted_ = false;
    bool asking_ = false;
    std::optional<uint> cookie_;
    // Owns the pending calls' watchers, so no reply reaches a destroyed inhibitor.
    QObject context_;
};

} // namespace corvane::platform::qt
