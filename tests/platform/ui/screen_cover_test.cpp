#include "platform/qt/screen_cover.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace corvane::platform::qt {
namespace {

    // What the owner of a covered button does while the screen is over it, and what the button
    // is once the screen goes.
    struct OwnerCase {
        const char* name;
        std::function<void(QPushButton&)> whileCovered;
        bool shownAfter;
        bool enabledAfter;
    };

    TEST(ScreenCoverTest, ACoveredWidgetGetsBackWhatItsOwnerLastAskedFor)
    {
        const OwnerCase cases[] = {
            { "left alone", [](QPushButton&) {}, true, true },
            { "hidden", [](QPushButton& b) { b.hide(); }, false, true },
            { "disabled then hidden",
                [](QPushButton& b) {
                    b.setEnabled(false);
                    b.hide();
                },
                false, false },
            { "hidden then disabled",
                [](QPushButton& b) {
                    b.hide();
                    b.setEnabled(false);
                },
                false, false },
            { "hidden then shown again",
                [](QPushButton& b) {
                    b.hide();
                    b.show();
                },
                true, true },
            { "hidden twice",
                [](QPushButton& b) {
                    b.hide();
                    b.hide();
                },
                false, true },
            // An owner that enables its widget under the screen would let the keyboard and a
            // screen reader's action reach it: the cover disables it again at once.
            { "enabled", [](QPushButton& b) { b.setEnabled(true); }, true, true },
            { "disabled then enabled again",
                [](QPushButton& b) {
                    b.setEnabled(false);
                    b.setEnabled(true);
                },
                true, true },
            { "hidden then enabled",
                [](QPushButton& b) {
                    b.hide();
                    b.setEnabled(true);
                },
                false, true },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            QWidget window;
            window.resize(300, 200);
            auto* button = new QPushButton("Send", &window);
            auto* screen = new QWidget(&window);
            ScreenCover::coverSiblings(screen);
            screen->hide();
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

            screen->show();
            ASSERT_FALSE(button->isVisible());
            c.whileCovered(*button);
            EXPECT_FALSE(button->isVisible()) << "covered while the screen shows";
            EXPECT_FALSE(button->isEnabled()) << "covered while the screen shows";

            screen->hide();
            EXPECT_EQ(button->isVisible(), c.shownAfter);
            EXPECT_EQ(button->isEnabled(), c.enabledAfter);
            // A hidden widget comes back when its owner shows it, and not before.
            window.hide();
            window.show();
            EXPECT_EQ(button->isVisible(), c.shownAfter);
            button->show();
            EXPECT_TRUE(button->isVisible());
        }
    }

} // namespace
} // namespace corvane::platform::qt
