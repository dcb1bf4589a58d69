/*
 * Plays a list of send and expect steps to one TCP client. start() binds the socket and launches a
 * thread that accepts the client and walks the steps in order, while the test drives the client
 * from its own thread. Received bytes go through readMore(), which cuts them into lines under the
 * mutex, and waitForLine() consumes those lines with a cursor that moves forward only. After the
 * last step, or a failed wait, the thread ends its sending side and reads on until the client
 * closes, so join() blocks until then.
 */
#include "protocol/support/fake_daz_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>

namespace corvane::testing {

namespace {

    // In `\x41` the two digits are read as hex and give one byte, 'A'; `i += 3` and the loop's own
    // step then pass all four characters. An escape cut off by the end of the text is copied as it
    // stands, while digits that are not hex make std::stoi throw.
    std::string unescape(const std::string& text)
    {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, 2, "^Y") == 0) {
                out.push_back('\x19');
                ++i;
            } else if (text.compare(i, 2, "\\x") == 0 && i + 3 < text.size()) {
                out.push_back(static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16)));
                i += 3;
            } else {
                out.push_back(text[i]);
            }
        }
        return out;
    }

    constexpr auto kLineWait = std::chrono::seconds(10);

} // namespace

std::vector<FakeDazServer::Step> FakeDazServer::loadScript(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open script " + path);
    std::vector<Step> steps;
    std::string line;
    while (std::getline(in, line)) {
        // Lines with none of the three prefixes, such as comments and blank lines, add no step.
        // Expected lines are kept raw, without unescaping.
        if (line.rfind(">> ", 0) == 0)
            steps.push_back({ Step::Kind::Send, unescape(line.substr(3)) });
        else if (line.rfind("> ", 0) == 0)
            steps.push_back({ Step::Kind::Send, unescape(line.substr(2)) + "\n" });
        else if (line.rfind("< ", 0) == 0)
            steps.push_back({ Step::Kind::ExpectLine, line.substr(2) });
    }
    return steps;
}

// A chunk size of 0 is raised to 1, because sendAll() would otherwise ask for zero bytes and stop
// at once.
FakeDazServer::FakeDazServer(std::vector<Step> script, std::size_t chunkSize)
    : script_(std::move(script))
    , chunkSize_(std::max<std::size_t>(chunkSize, 1))
{
}

// The thread has to end before the socket is closed, since run() accepts on it, and destroying a
// thread that is still joinable would terminate the program.
FakeDazServer::~FakeDazServer()
{
    join();
    if (listenFd_ >= 0)
        ::close(listenFd_);
}

std::uint16_t FakeDazServer::start()
{
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0)
        throw std::runtime_error("socket failed");
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname() reads the choice back below.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || ::listen(listenFd_, 1) != 0)
        throw std::runtime_error("bind or listen failed");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    // The socket is already listening here, so the client may connect as soon as start() returns,
    // even before the thread reaches accept().
    thread_ = std::thread([this] { run(); });
    return ntohs(addr.sin_port);
}

void FakeDazServer::join()
{
    if (thread_.joinable())
        thread_.join();
}

std::vector<std::string> FakeDazServer::receivedLines() const
{
    std::lock_guard lock(mutex_);
    return lines_;
}

bool FakeDazServer::timedOut() const
{
    std::lock_guard lock(mutex_);
    return timedOut_;
}

void FakeDazServer::run()
{
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0)
        return;
    for (const Step& step : script_) {
        if (step.kind == Step::Kind::Send) {
            sendAll(fd, step.text);
        } else if (!waitForLine(fd, step.text)) {
            // This is also reached when the client closes before sending the line, as
            // waitForLine() returns false for that too.
            std::lock_guard lock(mutex_);
            timedOut_ = true;
            break;
        }
    }
    // The script is over: say so, then record what the client still sends until it closes.
    ::shutdown(fd, SHUT_WR);
    while (readMore(fd)) { }
    ::close(fd);
}

// One read may hold part of a line or several. After "ab\ncd" the line "ab" is stored and "cd"
// stays in partial_; a later "e\n" completes "cde". Returns false on end of stream or error.
bool FakeDazServer::readMore(int fd)
{
    char buffer[4096];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0)
        return false;
    std::lock_guard lock(mutex_);
    partial_.append(buffer, static_cast<std::size_t>(n));
    std::size_t end;
    while ((end = partial_.find('\n')) != std::string::npos) {
        lines_.push_back(partial_.substr(0, end));
        partial_.erase(0, end + 1);
    }
    return true;
}

// matched_ lives on between calls, and lines that do not match are passed over for good. With a,
// b, c received, waiting for b leaves it at 2, so a later wait for a finds nothing: scripts must
// expect lines in the order they are sent.
bool FakeDazServer::waitForLine(int fd, const std::string& line)
{
    const auto deadline = std::chrono::steady_clock::now() + kLineWait;
    for (;;) {
        {
            // The lock ends with this block because readMore() takes the same non-recursive mutex.
            std::lock_guard lock(mutex_);
            for (; matched_ < lines_.size(); ++matched_) {
                if (lines_[matched_] == line) {
                    ++matched_;
                    return true;
                }
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // A negative timeout would make poll() wait forever.
        if (left.count() <= 0)
            return false;
        pollfd p { fd, POLLIN, 0 };
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0 || !readMore(fd))
            return false;
    }
}

void FakeDazServer::sendAll(int fd, const std::string& bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t n = std::min(chunkSize_, bytes.size() - at);
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would
        // kill the test process.
        const ssize_t sent = ::send(fd, bytes.data() + at, n, MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        at += static_cast<std::size_t>(sent);
    }
}

} // namespace corvane::testing
