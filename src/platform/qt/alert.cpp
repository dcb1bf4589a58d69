#include "platform/qt/alert.h"

#include "platform/qt/localized_text.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include <vector>

namespace corvane::platform::qt {

namespace {

    // The alerts on screen. One event may be reported by two layers (a failed write by the
    // connection and by the control that sent): the same alert shows once.
    std::vector<QPointer<QMessageBox>>& openAlerts()
    {
        static std::vector<QPointer<QMessageBox>> alerts;
        std::erase_if(alerts, [](const QPointer<QMessageBox>& box) { return box.isNull(); });
        return alerts;
    }

} // namespace

void showAlert(QWidget* parent, const QString& title, const QString& message)
{
    auto& alerts = openAlerts();
    for (const QPointer<QMessageBox>& open : alerts) {
        if (open->isVisible() && open->windowTitle() == title && open->text() == message) {
            open->raise();
            return;
        }
    }
    auto* box = new QMessageBox(QMessageBox::Information, title, message, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAccessibleName(title);
    // The icon is a picture: a reader hears in words what it says.
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->pixmap().isNull())
            label->setAccessibleName(localizedText("Information"));
    }
    box->open();
    alerts.emplace_back(box);
}

} // namespace corvane::platform::qt
