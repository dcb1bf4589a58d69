/*
 * Connects to the loopback port in the constructor, then writes and reads on the test's own thread
 * with blocking calls.
 */
#include "protocol/support/posix_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace corvane::testing {

PosixClient::PosixClient(std::uint16_t port)
{
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        throw std::runtime_error("cannot connect to the fake server");
}

PosixClient::~PosixClient()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// send() may take just part of the bytes, so the rest is offered again. Empty input succeeds
// without a call.
bool PosixClient::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The view passed on points into the local buffer and is valid only during the callback. The final
// shutdown lets FakeDazServer's last read loop finish while this object still exists.
void PosixClient::readUntilClosed(const std::function<void(std::string_view)>& onChunk)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        onChunk(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    ::shutdown(fd_, SHUT_WR);
}

} // namespace corvane::testing
