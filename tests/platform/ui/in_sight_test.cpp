// What of a widget is in sight in the scroll areas around it, and whatever takes the keyboard
// brought into sight there: below the view, wider than the view (where Qt's own scroll area would
// centre it and cut its start), inside a scroll area inside another, and after the view shrinks.
#include "platform/qt/in_sight.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace corvane::platform::qt {
namespace {

    // Writes a rectangle as "x,y widthxheight", so a failed check can be read at a glance: the row
    // with 15 of 20 pixels in view prints as "10,85 50x15".
    std::string text(const QRect& r)
    {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width())
            + "x" + std::to_string(r.height());
    }

    // A 200 x 100 view on a 400 x 300 page.
    struct Page {
        // With no frame and no scroll bars drawn, the viewport is exactly the 200 x 100 the area
        // is resized to, and the numbers in the tests rely on that. The hidden bars still hold the
        // scroll position, with a range of 0 to 200 both ways (400 - 200 and 300 - 100). The check
        // is an EXPECT because a constructor cannot hold a gtest ASSERT.
        Page()
        {
            area->setFrameShape(QFrame::NoFrame);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            content->setFixedSize(400, 300);
            // The area owns the page from here on and deletes it with itself. Set before the area
            // is shown, the page becomes visible along with it.
            area->setWidget(content);
            area->resize(200, 100);
            area->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(area.get()));
        }

        // `widget` lies wholly in the view.
        bool shows(const QWidget* widget) const
        {
            // Both rectangles are in page coordinates, where the scroll bar values are the view's
            // top left corner. Only this outer view is tested: a widget in a nested scroll area
            // may pass here while its own list clips it, so such a test must check the list as
            // well.
            const QRect onPage(widget->mapTo(content, QPoint(0, 0)), widget->size());
            const QRect view(area->horizontalScrollBar()->value(),
                area->verticalScrollBar()->value(), area->viewport()->width(),
                area->viewport()->height());
            return view.contains(onPage);
        }

        std::unique_ptr<QScrollArea> area = std::make_unique<QScrollArea>();
        QWidget* content = new QWidget;
    };

    // Each row gives a part of the page, the scroll position, the piece expected in sight and
    // whether that counts as showing. Of a part 20 high at y 85, the view ending at 100 holds 15,
    // which is enough; at y 95 it holds 5, which is not. Width counts too: 20 of 50 pixels is too
    // little. A part that fills the whole view shows although most of it lies outside.
    TEST(InSight, WhatOfAPartIsInSightAndWhetherItShows)
    {
        struct Row {
            const char* name;
            QRect part;
            int scrolledDown;
            // An empty initialiser is the null rectangle, and the comparison is by coordinates, so
            // a part out of sight must give exactly that and not some other empty rectangle.
            QRect seen;
            bool shows;
        };
        const Row rows[] = {
            { "wholly in the view", { 10, 10, 50, 20 }, 0, { 10, 10, 50, 20 }, true },
            { "scrolled out below", { 10, 150, 50, 20 }, 0, {}, false },
            { "scrolled out above", { 10, 10, 50, 20 }, 50, {}, false },
            { "three quarters in", { 10, 85, 50, 20 }, 0, { 10, 85, 50, 15 }, true },
            { "a quarter in", { 10, 95, 50, 20 }, 0, { 10, 95, 50, 5 }, false },
            { "cut across by more than half", { 180, 10, 50, 20 }, 0, { 180, 10, 20, 20 }, false },
            { "larger than the view, filling it", { 0, 0, 400, 300 }, 50, { 0, 50, 200, 100 },
                true },
        };
        for (const Row& row : rows) {
            // A new page for each row, so that no scroll position carries over from the row
            // before.
            Page page;
            page.area->verticalScrollBar()->setValue(row.scrolledDown);
            const QRect seen = partInSight(page.content, row.part);
            EXPECT_EQ(seen, row.seen) << row.name << ": " << text(seen);
            EXPECT_EQ(showsInSight(page.content, row.part), row.shows) << row.name;
        }
    }

    // The field's place, 10,10 with 50 x 20, lies inside the unscrolled view, so only its being
    // hidden can make the result empty.
    TEST(InSight, AHiddenWidgetHasNothingInSight)
    {
        Page page;
        auto* field = new QLineEdit(page.content);
        field->setGeometry(10, 10, 50, 20);
        field->hide();
        EXPECT_TRUE(partInSight(field, field->rect()).isEmpty());
    }

    class KeyboardInSightTest : public ::testing::Test {
    protected:
        // Runs after page_ is built and shown, and again for each test of the fixture, so the call
        // has to work on a page that already exists and bear being repeated in one process.
        void SetUp() override { keepKeyboardInSight(); }

        Page page_;
    };

    // The field spans y 240 to 264 under a view that ends at 100, while its x range of 120 to 180
    // already fits, so only a vertical scroll is needed.
    TEST_F(KeyboardInSightTest, AFieldBelowTheViewComesIntoSightWhenItTakesTheKeyboard)
    {
        auto* field = new QLineEdit(page_.content);
        field->setGeometry(120, 240, 60, 24);
        // A child added to a parent that is already visible stays hidden until shown, and a hidden
        // widget cannot take the keyboard.
        field->show();
        field->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(page_.shows(field));
    }

    // Qt's scroll area centres a control wider than its view when Tab reaches it, which cuts
    // off the start of its title; the start shows instead, also when the control is given the
    // keyboard with the view left of it.
    TEST_F(KeyboardInSightTest, AControlWiderThanTheViewShowsItsStart)
    {
        auto* first = new QLineEdit(page_.content);
        first->setGeometry(0, 0, 50, 24);
        auto* wide = new QCheckBox(
            QStringLiteral("Save Credentials and the server's choice"), page_.content);
        wide->setGeometry(60, 200, 300, 24);
        first->show();
        wide->show();
        first->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // Tab follows the order in which the widgets were created, so it leads from the first
        // field to the check box.
        QTest::keyClick(first, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), wide);
        // The box runs from x 60 to 360, wider than the 200 of the view. Its start shows with the
        // view at 60; centred, the view would stand at 60 + 150 - 100 = 110.
        EXPECT_EQ(page_.area->horizontalScrollBar()->value(), 60) << "the box's left edge";
        const int top = page_.area->verticalScrollBar()->value();
        EXPECT_LE(top, 200);
        EXPECT_GE(top + page_.area->viewport()->height(), 224) << "the box's foot";

        // The keyboard has to leave the box first, since giving it to a widget that already has it
        // is no change of focus. The view is then put at 0, so the 60 expected below can only come
        // from the new focus.
        first->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        page_.area->horizontalScrollBar()->setValue(0);
        wide->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(page_.area->horizontalScrollBar()->value(), 60) << "the box's left edge";
    }

    // Two scrolls are needed. The field ends at 324 in a list at most 60 high, so the list must
    // scroll to at least 264; the list itself starts at y 150 of the page, below the outer view's
    // 100, so the page must scroll too.
    TEST_F(KeyboardInSightTest, AFieldInAScrolledListInsideThePageComesIntoSightInBoth)
    {
        auto* list = new QScrollArea(page_.content);
        list->setFrameShape(QFrame::NoFrame);
        list->setGeometry(100, 150, 100, 60);
        auto* rows = new QWidget;
        rows->setFixedSize(100, 400);
        list->setWidget(rows);
        auto* field = new QLineEdit(rows);
        field->setGeometry(10, 300, 60, 24);
        list->show();
        field->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        const QRect inList(field->mapTo(rows, QPoint(0, 0)), field->size());
        // The list keeps its scroll bars, which may take room from its 100 x 60, so the size is
        // read from the viewport.
        const QRect listView(list->horizontalScrollBar()->value(),
            list->verticalScrollBar()->value(), list->viewport()->width(),
            list->viewport()->height());
        EXPECT_TRUE(listView.contains(inList)) << text(inList) << " in " << text(listView);
        EXPECT_TRUE(page_.shows(field));
    }

    // The field ends at 94, inside the view of 100. Cut to 60, the view must scroll to at least
    // 34, and as the focus does not change, the resize alone has to cause it.
    TEST_F(KeyboardInSightTest, AViewThatShrinksBringsTheFieldBackIntoSight)
    {
        auto* field = new QLineEdit(page_.content);
        field->setGeometry(10, 70, 60, 24);
        field->show();
        field->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(page_.shows(field));
        page_.area->resize(200, 60);
        QApplication::processEvents();
        EXPECT_TRUE(page_.shows(field));
    }

    // The field and the near notice together span y 40 to 134, which is 94 and fits the view of
    // 100 when it is scrolled to between 34 and 40. With the far one the span is 40 to 274, more
    // than the view holds, so the field wins. No events are processed before the checks, so the
    // scroll must be done when the call returns.
    TEST_F(KeyboardInSightTest, ANoticeComesIntoSightAsFarAsTheKeyboardStaysInSight)
    {
        auto* field = new QLineEdit(page_.content);
        field->setGeometry(10, 40, 60, 24);
        auto* near = new QLineEdit(page_.content);
        near->setGeometry(10, 110, 60, 24);
        auto* far = new QLineEdit(page_.content);
        far->setGeometry(10, 250, 60, 24);
        for (QWidget* widget : { field, near, far })
            widget->show();
        field->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_FALSE(page_.shows(near));
        bringNoticeIntoSight(near);
        EXPECT_TRUE(page_.shows(near) && page_.shows(field)) << "both fit the view";
        bringNoticeIntoSight(far);
        EXPECT_TRUE(page_.shows(field)) << "the keyboard's field stays in sight";
    }

} // namespace
} // namespace corvane::platform::qt
