/*
 * Exercises the panel's state apart from any view, with a form of stored values and a sender that
 * records lines instead of sending them. The model edits a working copy of the seek, and only post
 * writes that copy back to the form and sends it. The chosen segment follows another path: it
 * reaches the form without a post. The model keeps using the form and sender it was given, so both
 * must outlive it.
 */
#include "seeks/find_game_panel_model.h"

#include "seeks/support/seek_fixtures.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    using testing::RecordingSender;
    using Lines = std::vector<std::string>;

    TEST(FindGamePanelModel, OpensOnTheLastChosenSegment)
    {
        struct Case {
            const char* name;
            int stored;
            Segment shown;
        };
        // The stored number is a segment's place: 0 graph, 1 seek, 2 pool. Any test value outside
        // these, such as 7, must still give a segment that can be shown.
        const Case cases[] = {
            { "first opening shows Seek", 1, Segment::Seek },
            { "graph", 0, Segment::Graph },
            { "pool", 2, Segment::Pool },
            { "a value of no segment shows the graph", 7, Segment::Graph },
        };
        for (const auto& c : cases) {
            settings::SeekFormValues seekForm;
            seekForm.setSeekViewChoice(c.stored);
            RecordingSender sender;
            const FindGamePanelModel model(seekForm, false, sender);
            EXPECT_EQ(model.viewSelected(), c.shown) << c.name;
            // Opening the panel must not talk to the server.
            EXPECT_TRUE(sender.lines.empty()) << c.name;
        }
    }

    TEST(FindGamePanelModel, ChosenSegmentOutlivesCancel)
    {
        settings::SeekFormValues seekForm;
        RecordingSender sender;
        {
            // The inner scope plays a cancelled panel: the model is destroyed without a post.
            FindGamePanelModel model(seekForm, false, sender);
            EXPECT_TRUE(model.pickSegment(Segment::Pool));
            EXPECT_FALSE(model.pickSegment(Segment::Pool)) << "already shown";
            // Changes the working copy only, so the stored minimum is still 0 afterwards.
            model.workingSeek().setMinSeek(1200);
        }
        EXPECT_EQ(seekForm.seekViewChoice(), 2);
        EXPECT_EQ(seekForm.minSeek(), 0) << "the edits of a cancelled panel are dropped";
        const FindGamePanelModel reopened(seekForm, false, sender);
        EXPECT_EQ(reopened.viewSelected(), Segment::Pool);
    }

    TEST(FindGamePanelModel, PostStoresTheFormAndSendsTheSeek)
    {
        struct Case {
            const char* name;
            bool guest;
            bool formula;
            Lines sent;
        };
        // The last two letters vary: r or u for rated or unrated, f or n for the formula. A
        // guest's seek goes out as u even though the form says rated.
        const Case cases[] = {
            { "member", false, true, { "multi seek 10 0 0-9999 w0 r f" } },
            { "guest", true, true, { "multi seek 10 0 0-9999 w0 u f" } },
            { "formula off", false, false, { "multi seek 10 0 0-9999 w0 r n" } },
        };
        for (const auto& c : cases) {
            settings::SeekFormValues seekForm;
            RecordingSender sender;
            FindGamePanelModel model(seekForm, c.guest, sender);
            model.workingSeek().setFormula(c.formula);
            EXPECT_TRUE(model.post()) << c.name;
            EXPECT_EQ(sender.lines, c.sent) << c.name;
            EXPECT_EQ(seekForm.formula(), c.formula) << c.name;
            // The switch to unrated applies to the sent line only. Writing it back would change
            // the preference for a later session as a member.
            EXPECT_TRUE(seekForm.rated()) << c.name << ": a guest's stored preference stays";
        }
    }

    TEST(FindGamePanelModel, PostWithoutAConnectionStillKeepsTheValues)
    {
        settings::SeekFormValues seekForm;
        RecordingSender sender;
        // post stores before the outcome of sending matters: it returns false here, yet the new
        // time is in the form.
        sender.connected = false;
        FindGamePanelModel model(seekForm, false, sender);
        model.workingSeek().setTime("3");
        EXPECT_FALSE(model.post());
        EXPECT_EQ(seekForm.time(), "3");
    }

    TEST(FindGamePanelModel, PoolRowsByGuestStatus)
    {
        settings::SeekFormValues seekForm;
        RecordingSender sender;
        FindGamePanelModel member(seekForm, false, sender);
        ASSERT_EQ(member.poolRows().size(), 6u);
        // The result says whether the panel may close. Rows outside 0 to 5 return false and send
        // nothing, as the six recorded lines show.
        for (int row = 0; row < 6; ++row)
            EXPECT_TRUE(member.choosePoolRow(row)) << row;
        EXPECT_FALSE(member.choosePoolRow(6));
        EXPECT_FALSE(member.choosePoolRow(-1));
        EXPECT_EQ(sender.lines,
            (Lines {
                "multi match", "3-Minute", "5-Minute", "15-Minute", "25-Minute", "Chess960" }));
        EXPECT_EQ(member.poolRows()[0].text, "Withdraw Challenges/Offers");
        EXPECT_EQ(member.poolRows()[5].text, "Chess960");

        // Both models share one sender, so the member's lines must go before the guest's are
        // checked.
        sender.lines.clear();
        FindGamePanelModel guest(seekForm, true, sender);
        ASSERT_EQ(guest.poolRows().size(), 2u);
        EXPECT_EQ(guest.poolRows()[1].text, "Pools are Rated. Guests can play Unrated.");
        EXPECT_FALSE(guest.choosePoolRow(1)) << "the notice neither sends nor closes";
        EXPECT_TRUE(sender.lines.empty());
        EXPECT_TRUE(guest.choosePoolRow(0));
        EXPECT_EQ(sender.lines, (Lines { "multi match" }));
    }

} // namespace
} // namespace corvane::seeks
