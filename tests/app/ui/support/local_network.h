// Helpers for the connection tests: a port on 127.0.0.1 that nobody listens on, and the alert
// the window shows, if any.
#pragma once

#include <cstdint>

class QMessageBox;

namespace corvane::testing {

std::uint16_t closedPort();
QMessageBox* shownAlert();

} // namespace corvane::testing
