/*
 * Exercises PressButton as a user and as a screen reader would. One test presses a visible button
 * repeatedly by reader action, mouse and keyboard and counts its pressed signals. The other reads
 * name, role, default state and offered actions through the accessibility interface, which needs
 * no visible window.
 */
#include "platform/qt/press_button.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace corvane::platform::qt {
namespace {

    // Every press acts once, however quickly the next follows: a reader's press action included,
    // which Qt's own buttons drop while the click before still animates.
    TEST(PressButton, EveryPressActsOnce)
    {
        QWidget window;
        auto* button = new PressButton("Forward One", &window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        int presses = 0;
        // Counts the pressed signal, not clicked, so a press is counted as the button goes down.
        QObject::connect(button, &QPushButton::pressed, [&presses] { ++presses; });
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(button);
        const struct {
            const char* name;
            std::function<void()> press;
        } ways[] = {
            { "a reader's press action",
                [&] {
                    reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                } },
            { "a click", [&] { QTest::mouseClick(button, Qt::LeftButton); } },
            { "Space", [&] { QTest::keyClick(button, Qt::Key_Space); } },
        };
        for (const auto& way : ways) {
            // The counter starts over for each way, so three is the expected count every time.
            presses = 0;
            // The presses follow each other without a wait, so the second and third come right
            // after the one before.
            for (int i = 0; i < 3; ++i)
                way.press();
            EXPECT_EQ(presses, 3) << way.name;
        }
    }

    // It reads as any button: by its accessible name, else by its title without shortcut marks.
    TEST(PressButton, ReadsAsAButton)
    {
        QWidget window;
        // The single ampersand marks a shortcut and is dropped, the doubled one stands for a
        // literal ampersand: "Clear &Chat && Log" reads as "Clear Chat & Log".
        auto* titled = new PressButton("Clear &Chat && Log", &window);
        auto* named = new PressButton(">>", &window);
        // The title ">>" says nothing when read aloud, so the name set here has to win over it.
        named->setAccessibleName("Forward All");
        titled->setDefault(true);
        const struct {
            QPushButton* button;
            QString name;
            bool isDefault;
        } rows[] = { { titled, "Clear Chat & Log", true }, { named, "Forward All", false } };
        for (const auto& row : rows) {
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(row.button);
            EXPECT_EQ(reader->text(QAccessible::Name), row.name);
            EXPECT_EQ(reader->role(), QAccessible::Button) << row.name.toStdString();
            EXPECT_EQ(reader->state().defaultButton, row.isDefault) << row.name.toStdString();
            EXPECT_TRUE(reader->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()))
                << row.name.toStdString();
        }
        // A disabled button must stop offering the press action, though it offered it in the loop
        // above while enabled.
        named->setEnabled(false);
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(named)->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
    }

} // namespace
} // namespace corvane::platform::qt
