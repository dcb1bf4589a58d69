// A scripted stand-in for the DAZ server, for tests: listens on 127.0.0.1 on a free port, accepts
// one client, records every line the client sends and plays a script of server bytes in chunks of
// a chosen size (1 sends one byte per write). Plain C++ and POSIX sockets on its own thread, so
// both the parser tests and the Qt connection tests can use it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace corvane::testing {

class FakeDazServer {
public:
    struct Step {
        enum class Kind { Send, ExpectLine };
        Kind kind;
        std::string text; // bytes to send, or the exact client line (without "\n") to wait for
    };

    // Steps from a script file: "> text" sends text + "\n", ">> text" sends text alone,
    // "< text" waits for that client line; "#" starts a comment. In sent text "^Y" stands for
    // the byte 0x19 and "\xHH" for any byte.
    static std::vector<Step> loadScript(const std::string& path);

    FakeDazServer(std::vector<Step> script, std::size_t chunkSize);
    ~FakeDazServer();

    // Opens the listening socket and starts the thread; answers the port.
    std::uint16_t start();
    // Waits until the client has closed and the script is done; safe to call twice.
    void join();

    std::vector<std::string> receivedLines() const;
    // Set when an expected line did not come within the time limit.
    bool timedOut() const;

private:
    void run();
    bool readMore(int fd);
    bool waitForLine(int fd, const std::string& line);
    void sendAll(int fd, const std::string& bytes);

    std::vector<Step> script_;
    std::size_t chunkSize_;
    int listenFd_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::string partial_;
    std::size_t matched_ = 0;
    bool timedOut_ = false;
};

} // namespace corvane::testing
