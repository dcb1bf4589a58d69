#include "platform/qt/alert.h"

#include <QMessageBox>

namespace corvane::platform::qt {

void showAlert(QWidget* parent, const QString& title, const QString& message)
{
    auto* box = new QMessageBox(QMessageBox::Information, title, message, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAccessibleName(title);
    box->open();
}

} // namespace corvane::platform::qt
