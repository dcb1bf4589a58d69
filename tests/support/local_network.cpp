/*
 * Connection tests get a port that the system handed out and then released, defaults that steer
 * the three server hosts to it, and a look at the message box on screen. One port serves the three
 * port keys.
 */
#include "support/local_network.h"

#include "connection/server_hosts.h"

#include <QApplication>
#include <QMessageBox>
#include <QTcpServer>

namespace corvane::testing {

std::uint16_t closedPort()
{
    // The port was free a moment ago and the probe no longer listens on it.
    QTcpServer probe;
    // Without a port argument listen asks the system to pick a free one.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

void pointHostsAtClosedPort(platform::UserDefaults& defaults)
{
    using connection::ServerHosts;
    const auto closed = closedPort();
    for (auto key :
        { ServerHosts::mainHostKey, ServerHosts::plainDomainKey, ServerHosts::secondaryHostKey })
        defaults.setValue(key, "127.0.0.1");
    for (auto key :
        { ServerHosts::mainPortKey, ServerHosts::plainPortKey, ServerHosts::secondaryPortKey })
        defaults.setInteger(key, closed);
}

QMessageBox* shownAlert()
{
    // Message boxes are top-level widgets, so no child search is needed.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace corvane::testing
