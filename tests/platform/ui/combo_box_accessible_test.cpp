#include "platform/qt/combo_box_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::platform::qt {
namespace {

    QAccessibleInterface* face(QWidget* widget)
    {
        return QAccessible::queryAccessibleInterface(widget);
    }

    // The label a reader reads `element` by: the first element it is labelled by.
    QString labelOf(QAccessibleInterface* element)
    {
        const auto labels = element->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }

    // A reader hears a drop-down list by its choice and the label it is labelled by, also once an
    // arrow changed the choice; a list that shows nothing is heard by its label, and one that
    // nothing labels by its choice alone.
    TEST(ComboBoxAccessible, NamedByItsChoiceAndLabelledByItsLabel)
    {
        installComboBoxAccessibility();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* label = new QLabel(QStringLiteral("Variant"));
        auto* byLabel = new QComboBox;
        byLabel->addItems({ QStringLiteral("Chess"), QStringLiteral("Atomic") });
        label->setBuddy(byLabel);
        auto* emptyLabel = new QLabel(QStringLiteral("Pool"));
        auto* empty = new QComboBox;
        emptyLabel->setBuddy(empty);
        auto* nameless = new QComboBox;
        nameless->addItems({ QStringLiteral("White"), QStringLiteral("Black") });
        for (QWidget* part : { static_cast<QWidget*>(label), static_cast<QWidget*>(byLabel),
                 static_cast<QWidget*>(emptyLabel), static_cast<QWidget*>(empty),
                 static_cast<QWidget*>(nameless) })
            layout->addWidget(part);

        struct Row {
            const char* name;
            QComboBox* box;
            QString heard;
            QString label;
        };
        const Row rows[] = {
            { "labelled by its buddy", byLabel, "Chess", "Variant" },
            { "showing nothing", empty, "Pool", "Pool" },
            { "labelled by nothing", nameless, "White", "" },
        };
        for (const Row& row : rows) {
            EXPECT_EQ(face(row.box)->role(), QAccessible::ComboBox) << row.name;
            EXPECT_EQ(face(row.box)->text(QAccessible::Name), row.heard) << row.name;
            EXPECT_EQ(labelOf(face(row.box)), row.label) << row.name;
        }
        // Down in the closed list: the platform's bridge tells the new name, the entries stay
        // hidden.
        QTest::keyClick(byLabel, Qt::Key_Down);
        EXPECT_EQ(face(byLabel)->text(QAccessible::Name), "Atomic");
        EXPECT_EQ(labelOf(face(byLabel)), "Variant");
        QAccessibleInterface* entries = face(byLabel)->child(0);
        for (int i = 0; i < entries->childCount(); ++i)
            EXPECT_TRUE(entries->child(i)->state().invisible) << i;
    }

    // Its entries show only while they are open: then the entry under the keyboard alone reports
    // the focus, and a reader's press on an entry chooses it and closes the list.
    TEST(ComboBoxAccessible, EntriesShowOnlyWhileOpenAndAPressChoosesOne)
    {
        installComboBoxAccessibility();
        QComboBox box;
        box.addItems(
            { QStringLiteral("Chess"), QStringLiteral("Atomic"), QStringLiteral("Giveaway") });
        box.show();
        QApplication::setActiveWindow(&box);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        QAccessibleInterface* entries = face(&box)->child(0);
        ASSERT_EQ(entries->childCount(), 3);
        const auto showing = [entries] {
            std::vector<std::string> names;
            for (int i = 0; i < entries->childCount(); ++i) {
                if (!entries->child(i)->state().invisible)
                    names.push_back(entries->child(i)->text(QAccessible::Name).toStdString());
            }
            return names;
        };
        const auto focused = [entries] {
            std::vector<int> rows;
            for (int i = 0; i < entries->childCount(); ++i) {
                if (entries->child(i)->state().focused)
                    rows.push_back(i);
            }
            return rows;
        };
        EXPECT_EQ(showing(), std::vector<std::string> {});
        EXPECT_EQ(focused(), std::vector<int> {});

        box.showPopup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.view()->hasFocus(); }));
        EXPECT_EQ(showing(), (std::vector<std::string> { "Chess", "Atomic", "Giveaway" }));
        EXPECT_EQ(focused(), std::vector<int> { 0 });
        EXPECT_FALSE(face(&box)->state().focused);

        entries->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box.view()->isVisible(); }));
        EXPECT_EQ(box.currentText(), "Giveaway");
        EXPECT_EQ(showing(), std::vector<std::string> {});
    }

    // Its entries are its child, and its one action opens and closes them, as Qt's own does.
    TEST(ComboBoxAccessible, EntriesAreItsChildAndItsActionOpensThem)
    {
        installComboBoxAccessibility();
        QComboBox box;
        box.addItems({ QStringLiteral("Chess"), QStringLiteral("Atomic") });
        box.setAccessibleName(QStringLiteral("Variant"));
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QAccessibleInterface* list = face(&box);
        ASSERT_EQ(list->childCount(), 1);
        EXPECT_EQ(list->child(0)->object(), box.view());
        EXPECT_EQ(list->indexOfChild(list->child(0)), 0);
        auto* actions = list->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        EXPECT_FALSE(list->state().expanded);
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.view()->isVisible(); }));
        EXPECT_TRUE(list->state().expanded);
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box.view()->isVisible(); }));

        box.setEditable(true);
        box.lineEdit()->setText(QStringLiteral("Suicide"));
        ASSERT_EQ(list->childCount(), 2);
        EXPECT_EQ(list->child(1)->object(), box.lineEdit());
        EXPECT_EQ(list->text(QAccessible::Name), "Suicide");
        EXPECT_EQ(list->text(QAccessible::Value), "Suicide");
        EXPECT_TRUE(list->state().editable);
    }

} // namespace
} // namespace corvane::platform::qt
