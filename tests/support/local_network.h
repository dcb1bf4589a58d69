// Helpers for the connection tests: a port on 127.0.0.1 that nobody listens on, stored server
// hosts that all lead there, and the alert the window shows, if any.
#pragma once

#include "platform/user_defaults.h"

#include <cstdint>

class QMessageBox;

namespace corvane::testing {

std::uint16_t closedPort();
// Every stored server host becomes 127.0.0.1 on a closed port.
void pointHostsAtClosedPort(platform::UserDefaults& defaults);
QMessageBox* shownAlert();

} // namespace corvane::testing
