// The server connection on the desktop: a QTcpSocket on the main event loop that connects
// asynchronously with a time-out, hands every received chunk to its receiver and reports when the
// server ends the session. What arrives at once is handed on in slices of at most kSlice bytes,
// one per event-loop turn, so the window answers while a long reply is read. TcpNetworkAccess
// resolves hosts with Qt's resolver and makes these sockets. The QTcpSocket is deleted later, so a
// callback may drop the socket that calls it.
#pragma once

#include "platform/network_access.h"

#include <QObject>

#include <memory>

class QTcpSocket;
class QTimer;

namespace corvane::platform::qt {

class TcpServerSocket : public ConnectingSocket {
public:
    static constexpr qint64 kSlice = 256 * 1024;

    TcpServerSocket();
    ~TcpServerSocket() override;
    TcpServerSocket(const TcpServerSocket&) = delete;
    TcpServerSocket& operator=(const TcpServerSocket&) = delete;

    bool isValid() const override;
    bool write(std::string_view bytes) override;
    void connectTo(const NetworkAddress& address, std::uint16_t port,
        std::chrono::milliseconds timeout, ConnectDone done) override;
    void setReceiver(std::function<void(std::string_view)> receiver) override;
    void setClosedHandler(std::function<void()> closed) override;
    void setSilenceHandler(std::chrono::milliseconds wait, std::function<void()> silent) override;

private:
    void finishConnect(ConnectOutcome outcome);
    void readSlice();

    QTcpSocket* socket_;
    QTimer* timer_;
    QTimer* silence_;
    // Reads the next slice at the next turn of the event loop.
    QTimer* slice_;
    // Gone with this socket: a receiver may drop the socket that calls it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    ConnectDone done_;
    bool established_ = false;
    std::function<void(std::string_view)> receiver_;
    std::function<void()> closed_;
    std::function<void()> silent_;
};

class TcpNetworkAccess : public NetworkAccess {
public:
    void resolve(const std::string& host, ResolveDone done) override;
    std::unique_ptr<ConnectingSocket> createSocket(AddressFamily family) override;

private:
    // Answers that arrive after this object is gone are dropped with it.
    QObject lookupContext_;
};

} // namespace corvane::platform::qt
