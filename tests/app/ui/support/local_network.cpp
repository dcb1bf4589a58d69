#include "app/ui/support/local_network.h"

#include <QApplication>
#include <QMessageBox>
#include <QTcpServer>

namespace corvane::testing {

std::uint16_t closedPort()
{
    // The port was free a moment ago and the probe no longer listens on it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

QMessageBox* shownAlert()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace corvane::testing
