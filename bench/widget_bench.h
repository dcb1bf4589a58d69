// What the widget benches share: a sender whose lines go nowhere, as no server is there, and the
// offscreen platform unless the caller named one (on_accessibility_bus.py names a display).
#pragma once

#include "protocol/command_sender.h"

#include <QByteArray>
#include <QtGlobal>

namespace corvane::bench {

struct NoConnection : protocol::CommandSender {
    bool send(std::string_view) override { return false; }
};

// Before the application is made.
inline void preferOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace corvane::bench
