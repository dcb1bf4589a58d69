/*
 * Shows a seek graph over a live seek store and checks what it sends, paints and exposes to
 * assistive clients. Seeks enter either as datagrams through the real parser or straight into the
 * store, and the view follows the store in both cases. Mouse, keyboard and accessibility actions
 * end in lines kept by a recording sender that is separate from the parser's. Discs have no place
 * before the first layout, so the fixture waits for the window to be exposed. Accessibility
 * notices go out on an event-loop turn, so the caching-reader tests run the loop before comparing.
 */
#include "seeks/ui/seek_graph_view.h"

#include "platform/qt/accessible_children.h"
#include "protocol/server_parser.h"
#include "seeks/seek_info.h"
#include "seeks/seek_rating_order.h"
#include "seeks/support/seek_fixtures.h"
#include "session/chat_log.h"
#include "settings/shared_settings.h"
#include "support/caching_reader.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace corvane::seeks::ui {
namespace {

    using testing::announcement;
    using testing::RecordingSender;
    using testing::SeekTerms;
    using Lines = std::vector<std::string>;

    // Puts content between the control-character brackets the parser expects, so "51 57" becomes
    // \x19(51 57\x19). The round bracket is no hex digit, so it ends the \x19 escape.
    std::string datagram(const std::string& content)
    {
        return "\x19(" + content + "\x19)";
    }

    // The graph shown at 740 x 450, over a store that the real parser fills.
    class SeekGraphViewTest : public ::testing::Test {
    protected:
        SeekGraphViewTest()
            : parser_(settings_, sessionState_, chatLog_, gameChatLog_, parserSender_)
        {
            // Points the parser at the store the view reads; without this a fed datagram would not
            // reach the graph.
            parser_.context().stores.seeks = &store_;
            view_.resize(740, 450);
            view_.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&view_));
        }

        // Looks the seek up in the store at the time of the call, so a withdrawn seek is a test
        // failure and gives a null point. A test that needs the spot after a withdrawal must save
        // it beforehand.
        QPoint centreOf(const std::string& index) const
        {
            if (const session::Seek* seek = store_.seek(index))
                return view_.discRect(*seek).center();
            ADD_FAILURE() << "no seek " << index;
            return {};
        }

        void rightClick(QPoint at)
        {
            QTest::mousePress(&view_, Qt::RightButton, {}, at);
            QTest::mouseRelease(&view_, Qt::RightButton, {}, at);
        }

        settings::SharedSettings settings_;
        session::SessionState sessionState_;
        session::ChatLog chatLog_;
        session::ChatLog gameChatLog_;
        RecordingSender parserSender_;
        session::SeekGraphData store_;
        protocol::ServerParser parser_;
        RecordingSender sender_;
        // Declared last, so it is built after the store and sender it refers to and destroyed
        // before them.
        SeekGraphView view_ { store_, sender_ };
    };

    TEST_F(SeekGraphViewTest, ReleasedPressOnAnnouncedSeekPlaysItUntilItIsWithdrawn)
    {
        parser_.feed(datagram("50 57 bob {GM} 1500 0 0 Blitz 5 0 1 2 0 9999 1 0"));
        // Saved now because the same spot is pressed again after the seek has gone.
        const QPoint disc = centreOf("57");
        ASSERT_FALSE(disc.isNull());

        rightClick(disc);
        EXPECT_EQ(sender_.lines, (Lines { "multi play 57" }));
        EXPECT_LT(view_.flashOpacity(), 1.0) << "the graph flashes";
        // While the flash lasts the disc's centre is white; once the opacity is back at 1.0 the
        // same pixel has another colour.
        EXPECT_EQ(view_.grab().toImage().pixelColor(disc), QColor(Qt::white));
        QTRY_COMPARE(view_.flashOpacity(), 1.0);
        EXPECT_NE(view_.grab().toImage().pixelColor(disc), QColor(Qt::white));

        // A left press held past the long-press delay and released on the disc.
        QTest::mousePress(&view_, Qt::LeftButton, {}, disc);
        // The delay is the platform's own setting, so the wait is derived from it with 100 ms to
        // spare. A short left click would merely show the seek's texts.
        QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100);
        QTest::mouseRelease(&view_, Qt::LeftButton, {}, disc);
        EXPECT_EQ(sender_.lines, (Lines { "multi play 57", "multi play 57" }));

        parser_.feed(datagram("51 57"));
        EXPECT_TRUE(view_.discsInOrder().empty());
        rightClick(disc);
        EXPECT_EQ(sender_.lines.size(), 2u) << "the withdrawn seek's disc is gone";
        // The parser has its own sender, so a line it sent could not pass for a play command from
        // the view.
        EXPECT_TRUE(parserSender_.lines.empty());
    }

    TEST_F(SeekGraphViewTest, ClickShowsTheSeekAndSendsNothing)
    {
        store_.addSeek(announcement({ "7", "1500", "5", "2", "23" }));
        const QPoint disc = centreOf("7");
        QTest::mouseClick(&view_, Qt::LeftButton, {}, disc);
        EXPECT_TRUE(sender_.lines.empty());
        // The store holds one seek, so front() is the clicked one and the view must show its text
        // and colour unchanged.
        EXPECT_EQ(view_.info().seekText, store_.seekList().front()->seekText());
        EXPECT_EQ(view_.info().color, store_.seekList().front()->col());

        // Empty space clears the texts; a right-click there sends nothing.
        rightClick(QPoint(700, 100));
        EXPECT_EQ(view_.info(), SeekInfo {});
        EXPECT_TRUE(sender_.lines.empty());
    }

    TEST_F(SeekGraphViewTest, FailedSendDoesNotFlash)
    {
        store_.addSeek(announcement({ "7" }));
        // The flash depends on the result of the send: with the sender disconnected the opacity
        // stays at 1.0.
        sender_.connected = false;
        rightClick(centreOf("7"));
        EXPECT_EQ(view_.flashOpacity(), 1.0);
    }

    TEST_F(SeekGraphViewTest, KeyboardWalksDiscsByRatingAndReturnPlays)
    {
        // Added as 1800, 1200, 2400, so a walk in order of arrival would fail the checks below.
        store_.addSeek(announcement({ "18", "1800", "30", "0" }));
        store_.addSeek(announcement({ "12", "1200", "5", "0" }));
        store_.addSeek(announcement({ "24", "2400", "1", "0" }));
        view_.setFocus();

        QTest::keyClick(&view_, Qt::Key_Return);
        EXPECT_TRUE(sender_.lines.empty()) << "no disc chosen yet";

        // With nothing chosen, the first arrow lands on the lowest rating, 12. Right goes to 18,
        // End to 24, and Up stays there; Down and Left then lead back through 18 to 12.
        QTest::keyClick(&view_, Qt::Key_Up);
        EXPECT_EQ(view_.focusedIndex(), "12");
        // Twenty characters cover the name, the rating and "seeks " with its space, which leaves
        // the rest of the text free to vary.
        EXPECT_EQ(view_.info().seekText.substr(0, 20), "player12 1200 seeks ");
        QTest::keyClick(&view_, Qt::Key_Right);
        EXPECT_EQ(view_.focusedIndex(), "18");
        QTest::keyClick(&view_, Qt::Key_Return);
        QTest::keyClick(&view_, Qt::Key_End);
        EXPECT_EQ(view_.focusedIndex(), "24");
        QTest::keyClick(&view_, Qt::Key_Up);
        EXPECT_EQ(view_.focusedIndex(), "24") << "the walk stops at the ends";
        QTest::keyClick(&view_, Qt::Key_Enter);
        QTest::keyClick(&view_, Qt::Key_Down);
        QTest::keyClick(&view_, Qt::Key_Left);
        EXPECT_EQ(view_.focusedIndex(), "12");
        EXPECT_EQ(sender_.lines, (Lines { "multi play 18", "multi play 24" }));

        // Withdrawing the chosen seek clears the choice and does not pass it to a neighbour, so
        // Return could not play a seek the user did not pick. Home then finds 18, the lowest
        // rating left.
        store_.removeSeek("12");
        EXPECT_EQ(view_.focusedIndex(), "") << "the chosen seek left";
        QTest::keyClick(&view_, Qt::Key_Home);
        EXPECT_EQ(view_.focusedIndex(), "18");
    }

    TEST_F(SeekGraphViewTest, ScreenReaderNamesEachDiscAndPressPlaysIt)
    {
        // The higher rating is added first, so child order and store order differ: child 0 is seek
        // 12, the second in the store, and child 1 is seek 21.
        store_.addSeek(announcement({ "21", "2100", "3", "0", "23", "C", "u" }));
        store_.addSeek(announcement({ "12", "1200", "5", "2" }));
        QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(&view_);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->role(), QAccessible::List);
        EXPECT_EQ(graph->text(QAccessible::Name), "Seek graph");
        ASSERT_EQ(graph->childCount(), 2);

        QAccessibleInterface* first = graph->child(0);
        EXPECT_EQ(first->role(), QAccessible::ListItem);
        EXPECT_EQ(first->text(QAccessible::Name).toStdString(),
            seekAccessibleName(**std::next(store_.seekList().begin())));
        EXPECT_EQ(graph->child(1)->text(QAccessible::Name).toStdString(),
            "player21(C) 2100, 3 minutes 0 seconds, unrated, Crazyhouse");
        EXPECT_EQ(graph->indexOfChild(graph->child(1)), 1);

        QAccessibleActionInterface* actions = graph->child(1)->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(sender_.lines, (Lines { "multi play 21" }));

        // The accessible focus action moves the same choice the arrow keys move, and the graph
        // reports it back as its focus child.
        first->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        EXPECT_EQ(view_.focusedIndex(), "12");
        EXPECT_EQ(graph->focusChild(), graph->child(0));

        store_.removeSeek("21");
        EXPECT_EQ(graph->childCount(), 1);
        // The child is fetched again after the removal, so the answer comes from the graph as it
        // now stands.
        EXPECT_FALSE(graph->child(0)->text(QAccessible::Name).isEmpty());
    }

    TEST_F(SeekGraphViewTest, AThousandSeeksKeepAReaderThatKeepsTheDiscsTrueAfterEachTurn)
    {
        // The reader starts on an empty graph, so what it later holds must have come through
        // notices.
        ASSERT_EQ(QAccessible::queryAccessibleInterface(&view_)->childCount(), 0);
        ::corvane::testing::CachingReader reader(&view_);
        int told = 0;

        // Half arrive in one read of the socket, the rest one per event-loop turn.
        for (int i = 0; i < 1000; ++i) {
            // The seeks share one time control and their ratings rise by one from 1000 to 1999,
            // which crowds them together on the graph.
            parser_.feed(datagram("50 " + std::to_string(i) + " p" + std::to_string(i) + " {GM} "
                + std::to_string(1000 + i) + " 0 0 Blitz 5 0 1 2 0 9999 1 0"));
            // Seeks 0 to 498 skip the event loop, so the turn at 499 tells of the first 500
            // together; 500 to 999 then get a turn each.
            if (i < 499)
                continue;
            ASSERT_EQ(reader.notices(), told) << "nothing is told before the turn ends, seek " << i;
            QCoreApplication::processEvents();
            told = reader.notices();
            ASSERT_EQ(reader.held(), reader.fresh()) << "seek " << i;
            ASSERT_EQ(reader.misplaced(), 0) << "seek " << i;
        }
        // The number of placed discs is read from the store and not taken to be 1000, since the
        // withdrawals below must give one notice for each disc, not for each seek.
        const int placed = static_cast<int>(store_.placedSeeks().size());
        EXPECT_GT(placed, 0);
        EXPECT_EQ(reader.heldItems(), reader.freshItems());

        told = reader.notices();
        for (int i = 0; i < 1000; ++i)
            parser_.feed(datagram("51 " + std::to_string(i)));
        QCoreApplication::processEvents();
        EXPECT_EQ(reader.notices() - told, placed) << "each disc that went is one notice";
        EXPECT_TRUE(reader.held().empty());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&view_)->child(0), nullptr);
    }

    TEST_F(SeekGraphViewTest, DiscsThatComeGoAndMoveInTheMiddleAreToldAsThemselves)
    {
        // Seeks by number, rating and time; in the last burst the newcomer's column is sorted
        // again, which lifts the 1600 seek of the 4 0 column above the 1600 seek of the 6 0
        // column in the walking order.
        using Seeks = std::vector<SeekTerms>;
        // Each burst starts from the graph the one before it left. Seek 5 at 1200 lands between
        // 1000 and 1400 for one notice. The last burst counts two arrivals, one withdrawal, and a
        // moved disc told as a removal and an insertion: 2 + 1 + 2 = 5.
        const struct {
            const char* name;
            Seeks added;
            std::vector<std::string> withdrawn;
            int notices;
        } bursts[] = {
            { "four seeks stand",
                { { "1", "1000" }, { "2", "1400" }, { "3", "1800" }, { "4", "2200" } }, {}, 4 },
            { "a seek sorts into the middle", { { "5", "1200" } }, {}, 1 },
            { "a seek leaves from the middle", {}, { "2" }, 1 },
            { "seeks of equal ratings in two columns",
                { { "61", "1500", "4" }, { "62", "1600", "4" }, { "63", "1500", "6" },
                    { "64", "1600", "6" } },
                {}, 4 },
            { "a burst that moves a disc past another of its rating",
                { { "65", "1550", "4" }, { "7", "2400" } }, { "1" }, 5 },
        };
        ASSERT_EQ(QAccessible::queryAccessibleInterface(&view_)->childCount(), 0);
        ::corvane::testing::CachingReader reader(&view_);
        int told = 0;
        for (const auto& burst : bursts) {
            SCOPED_TRACE(burst.name);
            for (const SeekTerms& seek : burst.added)
                store_.addSeek(announcement(seek));
            for (const std::string& index : burst.withdrawn)
                store_.removeSeek(index);
            // Arrivals and withdrawals of a burst share this one turn, so the notices have to
            // describe the step from the old order to the final one.
            QCoreApplication::processEvents();
            EXPECT_EQ(reader.held(), reader.fresh());
            EXPECT_EQ(reader.heldItems(), reader.freshItems());
            EXPECT_EQ(reader.misplaced(), 0);
            EXPECT_EQ(reader.notices() - told, burst.notices);
            told = reader.notices();
        }
        // Makes sure the last burst really moved a disc; if the layout rules changed, its count of
        // 5 would no longer stand for a move.
        EXPECT_LT(positionOf(view_.discsInOrder(), "64"), positionOf(view_.discsInOrder(), "62"))
            << "the burst moved a disc past another of its rating";
    }

    TEST_F(SeekGraphViewTest, ViewWithNoRoomHitsNothing)
    {
        store_.addSeek(announcement({ "7" }));
        // Taken while the view still has its size, since the point must be one that used to hit a
        // disc.
        const QPoint disc = centreOf("7");
        view_.resize(0, 0);
        QTest::qWait(1);
        EXPECT_FALSE(view_.graphGeometry().usable());
        rightClick(disc);
        // The origin is tried as well, because a disc or graph area shrunk to nothing could
        // collapse onto it.
        rightClick(QPoint(0, 0));
        EXPECT_TRUE(sender_.lines.empty());
    }

    TEST(SeekGraphViewLifetime, HitsNothingBeforeItsFirstLayoutAndLeavesTheStoreWhenGone)
    {
        session::SeekGraphData store;
        RecordingSender sender;
        store.addSeek(announcement({ "7" }));
        {
            // This view is not shown, so it gets no layout: the seek is in the store but has no
            // disc rectangle yet.
            SeekGraphView view(store, sender);
            EXPECT_FALSE(view.graphGeometry().laidOut);
            EXPECT_TRUE(view.discRect(*store.seekList().front()).isNull());
            EXPECT_FALSE(view.playSeek("8")) << "not on the graph";
        }
        // The store outlives the view. Had the view stayed registered, this change would call into
        // a destroyed object.
        store.addSeek(announcement({ "8" }));
        EXPECT_TRUE(sender.lines.empty());
    }

} // namespace
} // namespace corvane::seeks::ui
