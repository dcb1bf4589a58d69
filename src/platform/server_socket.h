// The connection to the chess server as core code sees it: bytes out, and whether it still
// stands. The desktop implementation wraps a QTcpSocket on the main event loop; tests use fakes.
#pragma once

#include <string_view>

namespace corvane::platform {

class ServerSocket {
public:
    virtual ~ServerSocket() = default;

    virtual bool isValid() const = 0;
    // Writes all the bytes or reports failure.
    virtual bool write(std::string_view bytes) = 0;
};

} // namespace corvane::platform
