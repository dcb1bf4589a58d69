/*
 * Follows challenges through a PopupController, from its queue to a panel on the current tab and
 * on to the answer sent out. An entry gets its panel at once if the current tab can show one;
 * otherwise it waits in the queue until addAllPopups() runs on a tab that can. Taking the panels
 * off leaves the queue alone, so they can be built again on another tab, while an answer removes
 * both the panel and its entry.
 */
#include "console/ui/popup_controller.h"

#include "platform/qt/qt_rect.h"

#include "console/popup_panel.h"
#include "console/ui/popup_view.h"
#include "support/recording_sender.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace corvane::console::ui {

using platform::qt::toQRect;
namespace {

    struct PopupControllerTest : ::testing::Test {
        PopupControllerTest()
        {
            // Tab 0 shows no panels in these tests; tabs 1 to 3 do. The size and show() give the
            // pages real dimensions, from which the panel frames are worked out.
            for (int i = 0; i < 5; ++i)
                tabs.addTab(new QWidget, QString::number(i));
            tabs.resize(800, 1100);
            tabs.show();
            popups->setSettings(&settings);
            popups->setTabBar(&tabs);
        }

        PopupData challenge() const
        {
            PopupData entry;
            // The first name after "Challenge:" is the one the answer is addressed to.
            entry.message = "Challenge: bob (1500) alice (1600) rated blitz 5 0\n";
            return entry;
        }

        settings::SharedSettings settings;
        corvane::testing::RecordingSender socket;
        QTabWidget tabs;
        // Declared last and so destroyed first, while the tabs, settings and socket it was given
        // still exist.
        std::unique_ptr<PopupController> popups = std::make_unique<PopupController>(socket);
    };

    TEST_F(PopupControllerTest, ChallengeWaitsForAChatTabThenAcceptAnswersIt)
    {
        tabs.setCurrentIndex(0);
        popups->queue().addPopup(challenge());
        EXPECT_TRUE(popups->popupsViews().empty());
        EXPECT_FALSE(popups->isPopupShowing());

        tabs.setCurrentIndex(2);
        popups->addAllPopups();
        ASSERT_EQ(popups->popupsViews().size(), 1u);
        PopupView* panel = popups->popupsViews()[0];
        EXPECT_EQ(panel->parentWidget(), tabs.currentWidget());
        const QWidget* page = tabs.currentWidget();
        const auto frame = getPopupFrame(page->width(), page->height());
        EXPECT_EQ(panel->geometry(), toQRect(frame));
        EXPECT_TRUE(popups->isPopupShowing());
        EXPECT_TRUE(panel->tv()->toPlainText().startsWith("Challenge: bob"));

        // A press without a release is enough: the buttons act as soon as the mouse goes down.
        QTest::mousePress(panel->accept(), Qt::LeftButton);
        EXPECT_EQ(socket.writes, std::vector<std::string> { "multi accept bob\n" });
        EXPECT_TRUE(popups->popupsViews().empty());
        EXPECT_TRUE(popups->queue().popupsData().empty());
        EXPECT_FALSE(popups->isPopupShowing());
    }

    TEST_F(PopupControllerTest, LeavingATabTakesThePanelsOffButKeepsTheQueue)
    {
        tabs.setCurrentIndex(1);
        popups->queue().addPopup(challenge());
        popups->queue().addPopup(challenge());
        ASSERT_EQ(popups->popupsViews().size(), 2u);
        QPointer<PopupView> older = popups->popupsViews()[0];
        popups->removeAllVisiblePopups();
        // Panels are deleted with a deferred delete, which has to be delivered by hand here
        // because no event loop returns to do it. Only then does the QPointer become null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(older.isNull());
        EXPECT_EQ(popups->queue().popupsData().size(), 2u);

        tabs.setCurrentIndex(3);
        popups->addAllPopups();
        ASSERT_EQ(popups->popupsViews().size(), 2u);
        // The two challenges have the same text, so the panel's own entry must be found by
        // something other than its message. One panel stays.
        QTest::mousePress(popups->popupsViews()[1]->decline(), Qt::LeftButton);
        EXPECT_EQ(socket.writes, std::vector<std::string> { "multi decline bob\n" });
        EXPECT_EQ(popups->popupsViews().size(), 1u);
    }

    TEST_F(PopupControllerTest, AFloodOfChallengesMakesAFewPanelsWithTheCountOfTheRest)
    {
        tabs.setCurrentIndex(1);
        for (int n = 0; n < 5000; ++n)
            popups->queue().addPopup(challenge());
        QCoreApplication::processEvents();
        // Panels waiting for deletion are still children of the page and would be counted by
        // findChildren().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto made = tabs.currentWidget()->findChildren<PopupView*>();
        EXPECT_EQ(made.size(), static_cast<qsizetype>(PopupQueue::kMaxPanels));
        const auto shown = popups->popupsViews();
        ASSERT_EQ(shown.size(), PopupQueue::kMaxPanels);
        EXPECT_TRUE(shown.back()->waiting()->isVisible());
        // The count stays at 97 after 5000 additions, so it is not simply the additions less the
        // panels shown.
        EXPECT_EQ(shown.back()->waiting()->text(), "97 more waiting");
        // childAt() may return a widget inside the panel, hence the check for an ancestor.
        QWidget* onTop = tabs.currentWidget()->childAt(shown.back()->geometry().center());
        EXPECT_TRUE(shown.back()->isAncestorOf(onTop)) << "the newest panel is on top";
    }

} // namespace
} // namespace corvane::console::ui
