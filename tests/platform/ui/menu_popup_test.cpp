/*
 * Checks which item is active when a menu opens, by running each menu recipe through both ways of
 * opening: popUpMenu, which returns with the menu showing, and execMenu, which blocks until it
 * closes. Each way gets a newly built menu, so nothing carries over from the other.
 */
#include "platform/qt/menu_popup.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace corvane::platform::qt {
namespace {

    // Builds a menu whose items before "Chosen" must all be passed over; "Chosen" is the item
    // the keyboard starts on, or none when the menu has no such item.
    struct Case {
        std::string name;
        std::function<void(QMenu&)> build;
        bool hasChoice;
    };

    std::vector<Case> cases()
    {
        return {
            { "plain items", [](QMenu& m) { m.addAction("Chosen"), m.addAction("Next"); }, true },
            { "a section title first",
                [](QMenu& m) {
                    // A section is a separator with a title, so it cannot be chosen even though it
                    // has text.
                    m.addSection("Options");
                    m.addAction("Chosen");
                },
                true },
            { "a separator, a disabled and a hidden item first",
                [](QMenu& m) {
                    m.addSeparator();
                    m.addAction("Join Tournaments")->setEnabled(false);
                    m.addAction("Hidden")->setVisible(false);
                    m.addAction("Chosen");
                },
                true },
            { "nothing to choose", [](QMenu& m) { m.addAction("Off")->setEnabled(false); }, false },
        };
    }

    // With no active item the result is a null string, which compares equal to the "" expected of
    // a menu without a choice.
    QString activeTitle(const QMenu& menu)
    {
        return menu.activeAction() != nullptr ? menu.activeAction()->text() : QString();
    }

    TEST(MenuPopup, OpensWithTheFirstItemThatCanBeChosenActive)
    {
        for (const Case& c : cases()) {
            QMenu popped;
            c.build(popped);
            popUpMenu(popped, QPoint(10, 10));
            EXPECT_TRUE(popped.isVisible()) << c.name;
            EXPECT_EQ(activeTitle(popped), c.hasChoice ? "Chosen" : "") << c.name;
            popped.close();

            QMenu waited;
            c.build(waited);
            // This starting value matches neither expected title, so the check also fails if the
            // timer never ran.
            QString activeWhileOpen = "not shown";
            // Reads the active item from inside execMenu's wait, then closes the menu. That ends
            // the wait with nothing chosen, hence the null result expected below.
            QTimer::singleShot(50, &waited, [&] {
                activeWhileOpen = activeTitle(waited);
                waited.close();
            });
            EXPECT_EQ(execMenu(waited, QPoint(10, 10)), nullptr) << c.name;
            EXPECT_EQ(activeWhileOpen, c.hasChoice ? "Chosen" : "") << c.name;
        }
    }

} // namespace
} // namespace corvane::platform::qt
