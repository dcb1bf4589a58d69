/*
 * Drives one QTcpSocket and three single-shot timers through handlers wired in the constructor. A
 * connection attempt gets one answer: whichever of connected, error or time-out comes first takes
 * the stored callback out. After that, arriving bytes go to the receiver in slices, and a
 * disconnect hands over the rest before it reports the close. A callback may destroy the object,
 * so handlers finish their work on members before calling one.
 */
#include "platform/qt/tcp_server_socket.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <utility>

namespace corvane::platform::qt {

TcpServerSocket::TcpServerSocket()
    : socket_(new QTcpSocket)
    , timer_(new QTimer)
    , silence_(new QTimer)
    , slice_(new QTimer)
{
    timer_->setSingleShot(true);
    silence_->setSingleShot(true);
    slice_->setSingleShot(true);
    slice_->setInterval(0);
    QObject::connect(slice_, &QTimer::timeout, socket_, [this] { readSlice(); });
    QObject::connect(silence_, &QTimer::timeout, socket_, [this] {
        // Emptied before the call, so a handler may set a new one from inside itself without it
        // being wiped afterwards.
        if (auto silent = std::exchange(silent_, nullptr))
            silent();
    });
    QObject::connect(timer_, &QTimer::timeout, socket_, [this] {
        // Taken before the abort, whose own error signal must not count as the answer.
        auto done = std::exchange(done_, nullptr);
        socket_->abort();
        if (done)
            done(ConnectOutcome::TimedOut);
    });
    QObject::connect(socket_, &QTcpSocket::connected, socket_, [this] {
        timer_->stop();
        established_ = true;
        finishConnect(ConnectOutcome::Connected);
    });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_, [this] {
        // Once established, an error is not reported here; the end of the session is told by the
        // disconnected handler.
        if (!established_) {
            timer_->stop();
            finishConnect(ConnectOutcome::Error);
        }
    });
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] {
        // The first bytes end the wait for good; it is not started again until setSilenceHandler
        // is called.
        silence_->stop();
        readSlice();
    });
    QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] {
        if (!established_)
            return;
        established_ = false;
        silence_->stop();
        // What the server sent before it closed is handed on first.
        slice_->stop();
        // Copied before the receiver runs, as the receiver may destroy this object and its
        // members; the expired weak pointer then suppresses the close report.
        auto closed = closed_;
        const std::weak_ptr<bool> alive = alive_;
        const QByteArray rest = socket_->readAll();
        if (!rest.isEmpty() && receiver_) {
            auto receiver = receiver_;
            receiver(std::string_view(rest.constData(), static_cast<std::size_t>(rest.size())));
        }
        if (closed && !alive.expired())
            closed();
    });
}

TcpServerSocket::~TcpServerSocket()
{
    // Handlers capture this, so they are cut off before abort(), whose signals would otherwise
    // reach a half-destroyed object. Deletion is deferred because this may run inside a signal of
    // the socket or a timer.
    QObject::disconnect(socket_, nullptr, nullptr, nullptr);
    QObject::disconnect(timer_, nullptr, nullptr, nullptr);
    QObject::disconnect(silence_, nullptr, nullptr, nullptr);
    QObject::disconnect(slice_, nullptr, nullptr, nullptr);
    timer_->stop();
    silence_->stop();
    slice_->stop();
    silence_->deleteLater();
    slice_->deleteLater();
    socket_->abort();
    socket_->deleteLater();
    timer_->deleteLater();
}

void TcpServerSocket::readSlice()
{
    // With 600 KiB waiting, successive calls read 256, 256 and 88 KiB. Bytes read while no
    // receiver is set are dropped.
    const QByteArray chunk = socket_->read(kSlice);
    // Asked for before the receiver runs, as it may drop this socket.
    if (socket_->bytesAvailable() > 0)
        slice_->start();
    if (!chunk.isEmpty() && receiver_) {
        // A local copy keeps the callable alive while it runs, even if it replaces the receiver or
        // destroys this object.
        auto receiver = receiver_;
        receiver(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())));
    }
}

bool TcpServerSocket::isValid() const
{
    return socket_->state() == QAbstractSocket::ConnectedState;
}

bool TcpServerSocket::write(std::string_view bytes)
{
    if (!isValid())
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    // True means Qt has accepted all the bytes into its buffer, not that the server has received
    // them.
    return socket_->write(bytes.data(), size) == size;
}

void TcpServerSocket::connectTo(const NetworkAddress& address, std::uint16_t port,
    std::chrono::milliseconds timeout, ConnectDone done)
{
    // Callback and timer are in place before connecting starts, so even an early failure finds
    // them.
    done_ = std::move(done);
    timer_->start(timeout);
    socket_->connectToHost(QHostAddress(QString::fromStdString(address.text)), port);
}

void TcpServerSocket::setReceiver(std::function<void(std::string_view)> receiver)
{
    receiver_ = std::move(receiver);
}

void TcpServerSocket::setClosedHandler(std::function<void()> closed)
{
    closed_ = std::move(closed);
}

void TcpServerSocket::setSilenceHandler(
    std::chrono::milliseconds wait, std::function<void()> silent)
{
    silent_ = std::move(silent);
    silence_->start(wait);
}

void TcpServerSocket::finishConnect(ConnectOutcome outcome)
{
    // Taken out first: the answer may destroy this socket.
    auto done = std::exchange(done_, nullptr);
    if (done)
        done(outcome);
}

void TcpNetworkAccess::resolve(const std::string& host, ResolveDone done)
{
    QHostInfo::lookupHost(QString::fromStdString(host), &lookupContext_,
        [done = std::move(done)](const QHostInfo& info) {
            ResolveResult result;
            for (const auto& address : info.addresses()) {
                const auto protocol = address.protocol();
                if (protocol != QAbstractSocket::IPv4Protocol
                    && protocol != QAbstractSocket::IPv6Protocol)
                    continue;
                result.addresses.push_back(
                    { protocol == QAbstractSocket::IPv4Protocol ? AddressFamily::IPv4
                                                                : AddressFamily::IPv6,
                        address.toString().toStdString() });
            }
            // The lookup error is passed on only when no IPv4 or IPv6 address was found.
            if (result.addresses.empty())
                result.error = info.errorString().toStdString();
            done(std::move(result));
        });
}

std::unique_ptr<ConnectingSocket> TcpNetworkAccess::createSocket(AddressFamily)
{
    // The address given to connectTo decides the family of the QTcpSocket.
    return std::make_unique<TcpServerSocket>();
}

} // namespace corvane::platform::qt
