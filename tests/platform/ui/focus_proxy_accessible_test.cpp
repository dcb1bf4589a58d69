#include "platform/qt/focus_proxy_accessible.h"

#include "platform/qt/accessible_tab_bar.h"
#include "support/accessible_tree.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace corvane::platform::qt {
namespace {

    // A tab widget hands its focus to its tab bar, a text browser's viewport to the browser, a
    // panel to its field, an alert's row to its button: each time a reader finds the one element
    // that has the keyboard.
    TEST(FocusProxyAccessible, OneElementReportsTheFocus)
    {
        installTabBarAccessibility();
        installFocusProxyAccessibility();
        QWidget window;
        auto* tabs = new QTabWidget(&window);
        (new QVBoxLayout(&window))->addWidget(tabs);
        auto* browser = new QTextBrowser;
        browser->setAccessibleName("Hint text");
        tabs->addTab(browser, "Hint");
        auto* panel = new QWidget;
        auto* field = new QLineEdit(panel);
        field->setAccessibleName("Name");
        panel->setFocusProxy(field);
        tabs->addTab(panel, "Name tab");
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        struct Row {
            QWidget* focused;
            int tab;
            QString heard;
        };
        const Row rows[] = {
            { tabs->tabBar(), 0, "Hint" },
            { browser, 0, "Hint text" },
            { panel, 1, "Name" },
        };
        for (const Row& row : rows) {
            tabs->setCurrentIndex(row.tab);
            row.focused->setFocus();
            QApplication::processEvents();
            const QStringList found = corvane::testing::focusedItems(&window);
            ASSERT_EQ(found.size(), 1) << found.join(", ").toStdString();
            EXPECT_TRUE(found.front().startsWith(row.heard + " (")) << found.front().toStdString();
        }

        // An alert: its OK button, not the row around it.
        QMessageBox alert(QMessageBox::Information, "Check Network Status.", "Not connected.",
            QMessageBox::Ok, &window);
        alert.open();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return alert.isAncestorOf(QApplication::focusWidget()); }));
        const QStringList found = corvane::testing::focusedItems(&alert);
        ASSERT_EQ(found.size(), 1) << found.join(", ").toStdString();
        EXPECT_TRUE(found.front().startsWith("OK (")) << found.front().toStdString();
    }

} // namespace
} // namespace corvane::platform::qt
