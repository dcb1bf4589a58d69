/*
 * Tests the panel that posts seeks, lists pools and shows the seek graph, from widget input to the
 * command lines it sends. Panels are built on the fixture's stores, and RecordingSender collects
 * the lines while a signal spy counts close requests. Edits in the form reach the stored values
 * with Post and are lost with Cancel, whereas the chosen segment is stored as soon as it is
 * picked. A store must be set up before open() when the test is about how a panel starts. Geometry
 * checks rely on the 800 by 600 size that open() gives.
 */
#include "seeks/ui/find_game_panel.h"

#include "seeks/support/seek_fixtures.h"
#include "seeks/ui/pool_list_view.h"
#include "seeks/ui/seek_form_view.h"
#include "seeks/ui/seek_graph_view.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace corvane::seeks::ui {
namespace {

    using testing::RecordingSender;
    using Lines = std::vector<std::string>;

    // Holds the stores that outlast a single panel, so a test can close one, open another and see
    // what was remembered. Members are destroyed in reverse order, which makes the panel go before
    // the stores and the sender it was built on.
    class FindGamePanelTest : public ::testing::Test {
    protected:
        // A new panel each time, as the Board tab opens one.
        FindGamePanel& open()
        {
            // Replacing the pointer destroys the previous panel, so references from an earlier
            // open() must not be used afterwards. The sender is not cleared: its lines add up over
            // several openings.
            panel_ = std::make_unique<FindGamePanel>(store_, seekForm_, session_, sender_);
            panel_->resize(800, 600);
            panel_->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(panel_.get()));
            // A fresh spy for each panel, so closes_ counts only the closes of the latest one.
            closes_ = std::make_unique<QSignalSpy>(panel_.get(), &FindGamePanel::closeRequested);
            return *panel_;
        }

        // The user picks an entry of a drop-down list.
        static void choose(QComboBox* picker, int row)
        {
            // Setting the index from code does not emit activated, which Qt keeps for a choice by
            // the user. It is emitted by hand so that the form takes the value as picked.
            picker->setCurrentIndex(row);
            emit picker->activated(row);
        }

        session::SeekGraphData store_;
        settings::SeekFormValues seekForm_;
        session::SessionState session_;
        RecordingSender sender_;
        std::unique_ptr<FindGamePanel> panel_;
        std::unique_ptr<QSignalSpy> closes_;
    };

    TEST_F(FindGamePanelTest, FirstOpeningShowsTheFormWithTheDefaults)
    {
        auto& panel = open();
        EXPECT_EQ(panel.viewSelected(), Segment::Seek);
        // The tab order is Graph 0, Seek 1, Pool 2, and the stored view choice uses the same
        // numbers.
        EXPECT_EQ(panel.segments()->currentIndex(), 1);
        EXPECT_TRUE(panel.form()->isVisible());
        EXPECT_FALSE(panel.seekView()->isVisible());
        EXPECT_FALSE(panel.poolList()->isVisible());
        EXPECT_TRUE(panel.done()->isVisible());
        EXPECT_EQ(panel.done()->text(), "Post");
        EXPECT_EQ(panel.cancel()->text(), "Cancel");

        const SeekFormView& form = *panel.form();
        EXPECT_EQ(form.timePicker()->currentText(), "10");
        EXPECT_EQ(form.incrementPicker()->currentText(), "0");
        EXPECT_EQ(form.variantPicker()->currentText(), "Chess");
        EXPECT_EQ(form.variantPicker()->count(), 28);
        EXPECT_EQ(form.minSlider()->value(), 0);
        EXPECT_EQ(form.maxSlider()->value(), 4000);
        EXPECT_EQ(form.label(SeekRow::MinRating)->text(), "Min Rating 0");
        EXPECT_EQ(form.label(SeekRow::MaxRating)->text(), "Max Rating 4000");
        EXPECT_TRUE(form.ratedSwitch()->isChecked());
        EXPECT_TRUE(form.ratedSwitch()->isEnabled());
        EXPECT_TRUE(form.formulaSwitch()->isChecked());
        EXPECT_EQ(form.timePicker()->accessibleName(), "Time");
        EXPECT_EQ(form.ratedSwitch()->accessibleName(), "Rated");
        EXPECT_TRUE(sender_.lines.empty());
    }

    // A reader hears each drop-down list of the form by its choice and the label beside it.
    TEST_F(FindGamePanelTest, FormDropDownsReadTheirChoiceAndLabel)
    {
        const SeekFormView& form = *open().form();
        const struct {
            QComboBox* picker;
            SeekRow row;
            const char* choice;
        } rows[] = {
            { form.timePicker(), SeekRow::Time, "10" },
            { form.incrementPicker(), SeekRow::Increment, "0" },
            { form.variantPicker(), SeekRow::Variant, "Chess" },
        };
        for (const auto& row : rows) {
            QAccessibleInterface* picker = QAccessible::queryAccessibleInterface(row.picker);
            const QString label = form.label(row.row)->text();
            EXPECT_EQ(picker->text(QAccessible::Name).toStdString(), row.choice)
                << label.toStdString();
            // Each relation pairs an interface with its kind. Exactly one is expected, and it must
            // be the very label widget of that row, not merely one with the same text.
            const auto labels = picker->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1) << label.toStdString();
            EXPECT_EQ(labels.first().first->object(), form.label(row.row));
        }
    }

    TEST_F(FindGamePanelTest, PostWithTheDefaultsSendsTheSeekAndCloses)
    {
        auto& panel = open();
        QTest::mousePress(panel.done(), Qt::LeftButton);
        // The line carries time, increment, rating range, variant, rated and formula. The maximum
        // slider at its top position, 4000, goes out as 9999, so the default range has no real
        // upper bound. Switching the last two off turns "r" into "u" and "f" into "n".
        EXPECT_EQ(sender_.lines, (Lines { "multi seek 10 0 0-9999 w0 r f" }));
        EXPECT_EQ(closes_->count(), 1) << "Post acts when pressed";

        // The first panel is replaced here while sender_ keeps its line, so the second post brings
        // the total to 2.
        auto& again = open();
        again.done()->setFocus();
        QTest::keyClick(again.done(), Qt::Key_Return);
        EXPECT_EQ(sender_.lines.size(), 2u) << "Return presses Post";
    }

    TEST_F(FindGamePanelTest, GuestPostsUnratedAndKeepsTheStoredPreference)
    {
        // Set before open(), so the panel starts with the guest state.
        session_.setGuest(true);
        auto& panel = open();
        EXPECT_FALSE(panel.form()->ratedSwitch()->isChecked());
        EXPECT_FALSE(panel.form()->ratedSwitch()->isEnabled());
        QTest::mousePress(panel.done(), Qt::LeftButton);
        EXPECT_EQ(sender_.lines, (Lines { "multi seek 10 0 0-9999 w0 u f" }));
        // The "u" comes from the session and not from the form's values: posting as a guest must
        // not overwrite the stored choice, which counts again for a member.
        EXPECT_TRUE(seekForm_.rated());
    }

    TEST_F(FindGamePanelTest, GuestStatusIsTheServersNotTheName)
    {
        // The name looks like a guest's, but the guest flag is left unset. The switch stays
        // enabled and the seek goes out rated.
        session_.setWhoAmI("guestABCD");
        auto& panel = open();
        EXPECT_TRUE(panel.form()->ratedSwitch()->isEnabled());
        QTest::mousePress(panel.done(), Qt::LeftButton);
        EXPECT_EQ(sender_.lines, (Lines { "multi seek 10 0 0-9999 w0 r f" }));
    }

    TEST_F(FindGamePanelTest, EditedRowsGoOutWithPost)
    {
        auto& panel = open();
        SeekFormView& form = *panel.form();
        choose(form.timePicker(), 2); // "3"
        choose(form.incrementPicker(), 2); // "2"
        // The row in the list is not the number sent: row 16 goes out as w17. Inserting an entry
        // above it would shift these indexes.
        choose(form.variantPicker(), 16); // "Loser's"
        // The two sliders may not meet. With the maximum at 4000 the minimum stops at 4000 - 1 =
        // 3999, and a maximum of 1000 then ends at 3999 + 1 = 4000.
        form.minSlider()->setValue(4999);
        EXPECT_EQ(form.minSlider()->value(), 3999) << "held below the maximum";
        EXPECT_EQ(form.label(SeekRow::MinRating)->text(), "Min Rating 3999");
        form.maxSlider()->setValue(1000);
        EXPECT_EQ(form.maxSlider()->value(), 4000) << "held above the minimum";
        // The minimum has to come down first: while it stands at 3999, a maximum of 3999 would be
        // pushed back to 4000.
        form.minSlider()->setValue(1500);
        form.maxSlider()->setValue(3999);
        form.formulaSwitch()->setFocus();
        QTest::keyClick(form.formulaSwitch(), Qt::Key_Space);
        EXPECT_FALSE(form.formulaSwitch()->isChecked());
        QTest::mouseClick(form.ratedSwitch(), Qt::LeftButton);

        QTest::mousePress(panel.done(), Qt::LeftButton);
        // One step below the top the maximum is sent as it stands, 3999, not as 9999.
        EXPECT_EQ(sender_.lines, (Lines { "multi seek 3 2 1500-3999 w17 u n" }));
        // Post has also written the edits to the stored values, where the variant is kept as the
        // number that is sent.
        EXPECT_EQ(seekForm_.wild(), "17");
        EXPECT_EQ(seekForm_.maxSeek(), 3999);
    }

    TEST_F(FindGamePanelTest, ValueOutsideItsListShowsTheFirstRowAndStaysUntilPicked)
    {
        // Neither value has an entry in its list. The pickers fall back to showing their first
        // row, but that display is not a choice, so Post still sends 16 and w24.
        seekForm_.setTime("16");
        seekForm_.setWild("24");
        auto& panel = open();
        EXPECT_EQ(panel.form()->timePicker()->currentText(), "1");
        EXPECT_EQ(panel.form()->variantPicker()->currentText(), "Chess");
        QTest::mousePress(panel.done(), Qt::LeftButton);
        EXPECT_EQ(sender_.lines, (Lines { "multi seek 16 0 0-9999 w24 r f" }));
    }

    TEST_F(FindGamePanelTest, CancelDropsTheEditsButKeepsTheSegment)
    {
        auto& panel = open();
        panel.form()->minSlider()->setValue(2000);
        // Leaves the form with an unposted edit in it; changing the segment must not store that
        // edit.
        panel.segments()->setCurrentIndex(2);
        EXPECT_EQ(panel.viewSelected(), Segment::Pool);
        QTest::mousePress(panel.cancel(), Qt::LeftButton);
        EXPECT_EQ(closes_->count(), 1);
        EXPECT_TRUE(sender_.lines.empty());
        // The slider stood at 2000, yet the stored minimum is still 0.
        EXPECT_EQ(seekForm_.minSeek(), 0);

        auto& reopened = open();
        EXPECT_EQ(reopened.viewSelected(), Segment::Pool);
        EXPECT_TRUE(reopened.poolList()->isVisible());
        EXPECT_FALSE(reopened.done()->isVisible());
        QTest::keyClick(&reopened, Qt::Key_Escape);
        // The spy belongs to the reopened panel, so the 1 is from Escape alone and does not
        // include the earlier Cancel.
        EXPECT_EQ(closes_->count(), 1) << "Escape cancels";
    }

    TEST_F(FindGamePanelTest, SegmentsShowOneContentAtATime)
    {
        auto& panel = open();
        panel.pickSegment(Segment::Graph);
        EXPECT_TRUE(panel.seekView()->isVisible());
        EXPECT_FALSE(panel.form()->isVisible());
        EXPECT_FALSE(panel.done()->isVisible());
        EXPECT_EQ(panel.segments()->currentIndex(), 0);
        EXPECT_EQ(seekForm_.seekViewChoice(), 0);
        // The content starts at 66 and takes the rest of the height: 66 + 534 = 600.
        EXPECT_EQ(panel.seekView()->geometry(), QRect(0, 66, 800, 534));

        panel.segments()->setFocus();
        QTest::keyClick(panel.segments(), Qt::Key_Right);
        EXPECT_EQ(panel.viewSelected(), Segment::Seek);
        EXPECT_TRUE(panel.done()->isVisible());
        EXPECT_EQ(panel.done()->geometry(), QRect(0, 1, 112, 44));
        // Cancel is aligned to the right edge: 800 - 112 = 688.
        EXPECT_EQ(panel.cancel()->geometry(), QRect(688, 1, 112, 44));
    }

    TEST_F(FindGamePanelTest, MemberPoolRowsSendTheirNamesAndClose)
    {
        // Opens on the pool list at once, without a segment change in each round.
        seekForm_.setSeekViewChoice(2);
        const Lines expected
            = { "multi match", "3-Minute", "5-Minute", "15-Minute", "25-Minute", "Chess960" };
        for (int row = 0; row < 6; ++row) {
            // A panel per row, since each click asks to close. The count of 1 is therefore per
            // row, while the lines collect in row order over the six panels.
            auto& panel = open();
            ASSERT_EQ(panel.poolList()->rowCount(), 6);
            QTest::mouseClick(panel.poolList()->row(row), Qt::LeftButton);
            EXPECT_EQ(closes_->count(), 1) << row;
        }
        EXPECT_EQ(sender_.lines, expected);

        // From the keyboard: Return on a focused row.
        sender_.lines.clear();
        auto& panel = open();
        panel.poolList()->row(2)->setFocus();
        QTest::keyClick(panel.poolList()->row(2), Qt::Key_Return);
        EXPECT_EQ(sender_.lines, (Lines { "5-Minute" }));
        EXPECT_EQ(closes_->count(), 1);
    }

    TEST_F(FindGamePanelTest, WithoutAConnectionNothingThatSendsCanBeChosen)
    {
        auto& panel = open();
        // The connection is lost while the panel is open. Post stays in view but disabled, with
        // the reason as its accessible description.
        panel.setConnected(false);
        EXPECT_TRUE(panel.done()->isVisible());
        EXPECT_FALSE(panel.done()->isEnabled());
        QAccessibleInterface* post = QAccessible::queryAccessibleInterface(panel.done());
        EXPECT_EQ(post->text(QAccessible::Description), "Not connected to the server.");
        QTest::mouseClick(panel.done(), Qt::LeftButton);
        // Opened only after the loss, so the pool rows must carry the state even though their
        // segment was hidden when it changed.
        panel.pickSegment(Segment::Pool);
        for (int row = 0; row < panel.poolList()->rowCount(); ++row) {
            EXPECT_FALSE(panel.poolList()->row(row)->isEnabled()) << row;
            QTest::mouseClick(panel.poolList()->row(row), Qt::LeftButton);
        }
        EXPECT_TRUE(sender_.lines.empty());
        EXPECT_EQ(closes_->count(), 0);
        // An empty name matches any label, and the direct-children option leaves out labels nested
        // deeper, so this finds one placed on the list itself.
        auto* reason = panel.poolList()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(reason, nullptr);
        EXPECT_TRUE(reason->isVisible());
        EXPECT_EQ(reason->text(), "Not connected to the server.");

        // The same panel recovers in place: the reason disappears and the rows lose their disabled
        // state and description without reopening.
        panel.setConnected(true);
        EXPECT_FALSE(reason->isVisible());
        EXPECT_TRUE(panel.poolList()->row(0)->isEnabled());
        EXPECT_TRUE(panel.poolList()->row(0)->accessibleDescription().isEmpty());
    }

    TEST_F(FindGamePanelTest, GuestSeesTheNoticeThatDoesNothing)
    {
        session_.setGuest(true);
        seekForm_.setSeekViewChoice(2);
        auto& panel = open();
        ASSERT_EQ(panel.poolList()->rowCount(), 2);
        // For a guest the second row is a plain label and not a control, so the cast also checks
        // what kind of widget it is.
        auto* notice = qobject_cast<QLabel*>(panel.poolList()->row(1));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(), "Pools are Rated. Guests can play Unrated.");
        QTest::mouseClick(notice, Qt::LeftButton);
        EXPECT_EQ(closes_->count(), 0);
        EXPECT_TRUE(sender_.lines.empty());

        // A screen reader's activate on the first row.
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(panel.poolList()->row(0));
        row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The action may take effect only once the event loop runs, so the count is polled. The
        // sent lines are compared after it has arrived.
        QTRY_COMPARE(closes_->count(), 1);
        EXPECT_EQ(sender_.lines, (Lines { "multi match" }));
    }

    TEST_F(FindGamePanelTest, AcceptingASeekOnTheGraphLeavesThePanelOpen)
    {
        // The graph must be the segment shown, so that it is laid out before the disc's position
        // is asked for.
        seekForm_.setSeekViewChoice(0);
        store_.addSeek(testing::announcement({ "57" }));
        auto& panel = open();
        SeekGraphView* graph = panel.seekView();
        // The store holds just this one seek, so front() is the one announced as 57. Its centre is
        // a point sure to hit the disc.
        const QPoint disc = graph->discRect(*store_.seekList().front()).center();
        QTest::mousePress(graph, Qt::RightButton, {}, disc);
        QTest::mouseRelease(graph, Qt::RightButton, {}, disc);
        EXPECT_EQ(sender_.lines, (Lines { "multi play 57" }));
        EXPECT_EQ(closes_->count(), 0);
    }

    // Rows below the form's view are not reported showing; Tab still reaches them, scrolling
    // each into view, and Shift+Tab from Post comes back to the last row.
    TEST_F(FindGamePanelTest, RowsScrolledOutOfTheFormAreHiddenUntilTabReachesThem)
    {
        auto& panel = open();
        panel.resize(800, 580);
        SeekFormView& form = *panel.form();
        // Asks both the widget and its accessible state, since a row can pass as visible for one
        // and be reported as invisible by the other.
        const auto showing = [](QWidget* widget) {
            return widget->isVisible()
                && !QAccessible::queryAccessibleInterface(widget)->state().invisible;
        };
        // Rows are hidden some time after the resize, once the layout has settled, so the test
        // polls instead of checking at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.formulaSwitch()->isVisible(); }));
        EXPECT_TRUE(showing(form.ratedSwitch()));
        // A label of which only a sliver is in view shows nothing to read.
        panel.resize(800, 510);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.label(SeekRow::Rated)->isVisible(); }));
        EXPECT_TRUE(showing(form.label(SeekRow::MaxRating)));
        // Back to the taller size, where the Rated row fits again but Formula and Variant lie
        // below the view. The Tab steps start from there.
        panel.resize(800, 580);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.label(SeekRow::Rated)->isVisible(); }));
        for (QWidget* below : { static_cast<QWidget*>(form.formulaSwitch()),
                 static_cast<QWidget*>(form.label(SeekRow::Formula)),
                 static_cast<QWidget*>(form.variantPicker()),
                 static_cast<QWidget*>(form.label(SeekRow::Variant)) })
            EXPECT_FALSE(showing(below)) << below->accessibleName().toStdString();

        form.ratedSwitch()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.ratedSwitch(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form.formulaSwitch());
        EXPECT_TRUE(showing(form.formulaSwitch()));
        EXPECT_TRUE(showing(form.label(SeekRow::Formula)));
        QTest::keyClick(form.formulaSwitch(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form.variantPicker());
        EXPECT_TRUE(showing(form.variantPicker()));

        // Back at the top, the focused row stays; Shift+Tab from Post reaches the last row.
        form.verticalScrollBar()->setValue(0);
        // Only Formula is checked here, because Variant still has the focus and is the row that
        // stays.
        EXPECT_FALSE(showing(form.formulaSwitch()));
        panel.done()->setFocus(Qt::TabFocusReason);
        // Scrolled up again after the focus moved to Post. Variant is now neither focused nor in
        // view, so Shift+Tab has to bring it back.
        form.verticalScrollBar()->setValue(0);
        EXPECT_FALSE(showing(form.variantPicker()));
        QTest::keyClick(panel.done(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), form.variantPicker());
        EXPECT_TRUE(showing(form.variantPicker()));
    }

    TEST_F(FindGamePanelTest, TabStaysInsideThePanel)
    {
        QWidget host;
        host.resize(900, 700);
        // A focusable button outside the panel but in the same window, which ordinary Tab order
        // would reach.
        auto* behind = new QPushButton(QStringLiteral("Behind"), &host);
        behind->setGeometry(0, 650, 100, 40);
        // Owned by host, a local, so it is destroyed before the fixture's stores.
        auto* panel = new FindGamePanel(store_, seekForm_, session_, sender_, &host);
        panel->setGeometry(0, 0, 800, 600);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        panel->setFocus();
        // Focus given to the panel itself is passed on to the segment tabs, which gives the key
        // presses a widget to start from.
        EXPECT_EQ(QApplication::focusWidget(), panel->segments());
        // The form shows seven fields besides the tabs, Post and Cancel, so twenty steps leave
        // room to run past the last control and wrap round. The second loop does the same
        // backwards.
        for (int press = 0; press < 20; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_TRUE(panel->isAncestorOf(QApplication::focusWidget())) << press;
        }
        for (int press = 0; press < 20; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            ASSERT_TRUE(panel->isAncestorOf(QApplication::focusWidget())) << press;
        }
    }

} // namespace
} // namespace corvane::seeks::ui
