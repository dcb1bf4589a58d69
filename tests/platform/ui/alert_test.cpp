#include "platform/qt/alert.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace corvane::platform::qt {
namespace {

    QMessageBox* openAlert()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
                return box;
        }
        return nullptr;
    }

    // Every part of the alert a reader reaches says something: its title, its picture, its
    // text and its button (the row the button stands in is a frame a reader passes through).
    TEST(Alert, EveryPartAReaderReachesIsNamed)
    {
        QWidget window;
        window.show();
        showAlert(&window, QStringLiteral("Check Network Status."),
            QStringLiteral("This application requires internet."));
        QMessageBox* box = openAlert();
        ASSERT_NE(box, nullptr);
        QStringList unnamed;
        const std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* item) {
            if (item->role() != QAccessible::Grouping && item->text(QAccessible::Name).isEmpty())
                unnamed << QString::number(item->role());
            for (int i = 0; i < item->childCount(); ++i)
                visit(item->child(i));
        };
        visit(QAccessible::queryAccessibleInterface(box));
        EXPECT_TRUE(unnamed.isEmpty()) << "roles " << unnamed.join(", ").toStdString();
        delete box;
    }

} // namespace
} // namespace corvane::platform::qt
