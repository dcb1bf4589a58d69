// The client end of a test connection to FakeDazServer: a connected TCP socket that core code
// writes through the platform socket interface, and a reader that hands every received chunk to
// a callback until the server closes.
#pragma once

#include "platform/server_socket.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace corvane::testing {

class PosixClient : public platform::ServerSocket {
public:
    explicit PosixClient(std::uint16_t port);
    ~PosixClient() override;

    bool isValid() const override { return fd_ >= 0; }
    bool write(std::string_view bytes) override;

    // Reads until the server closes the stream; each chunk goes to `onChunk`.
    void readUntilClosed(const std::function<void(std::string_view)>& onChunk);

private:
    int fd_ = -1;
};

} // namespace corvane::testing
