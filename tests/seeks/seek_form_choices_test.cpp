/*
 * Checks the fixed lists behind a seek form, the lookups that turn a stored value into a row or a
 * name, and the rules for the two rating sliders. The lookups take text and fall back to row 0
 * when the list lacks it, so a stale stored value still gives a valid row. The slider functions
 * write the corrected value into the form values and also return it for display. The last test
 * copies one set of form values onto another.
 */
#include "seeks/seek_form_choices.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    TEST(SeekFormChoices, ListsOfferedByTheForm)
    {
        // A wrong size ends the test here, because reading row 15 or the last row of a shorter
        // list would be undefined behaviour.
        ASSERT_EQ(seekTimes().size(), 21u);
        EXPECT_EQ(seekTimes().front(), "1");
        // Row 15 holds 20 rather than 16, so a row can't be computed from the time and has to be
        // looked up.
        EXPECT_EQ(seekTimes()[15], "20");
        EXPECT_EQ(seekTimes().back(), "45");
        ASSERT_EQ(seekIncrements().size(), 22u);
        EXPECT_EQ(seekIncrements().front(), "0");
        EXPECT_EQ(seekIncrements().back(), "45");
        ASSERT_EQ(seekVariants().size(), 28u);
        for (const auto& variant : seekVariants()) {
            EXPECT_NE(variant.wild, "6") << "not offered";
            EXPECT_NE(variant.wild, "24") << "not offered";
        }
    }

    TEST(SeekFormChoices, CurrentValueSelectsItsRow)
    {
        struct Case {
            const char* name;
            std::span<const std::string_view> list;
            const char* value;
            int row;
        };
        const Case cases[] = {
            { "default time", seekTimes(), "10", 9 },
            { "default increment", seekIncrements(), "0", 0 },
            { "last time", seekTimes(), "45", 20 },
            { "time not offered shows the first row", seekTimes(), "16", 0 },
            { "increment not offered shows the first row", seekIncrements(), " 5", 0 },
        };
        for (const auto& c : cases)
            EXPECT_EQ(choiceIndex(c.list, c.value), c.row) << c.name;
        EXPECT_EQ(variantIndex("0"), 0);
        EXPECT_EQ(seekVariants()[variantIndex("17")].name, "Loser's");
        EXPECT_EQ(seekVariants()[variantIndex("25")].name, "3 Checks");
        // Row 0 is also the row of "0", so a result of 0 doesn't tell a found value from a missing
        // one. The name lookup keeps them apart by building "wild 6" from the number.
        EXPECT_EQ(variantIndex("24"), 0);
        EXPECT_EQ(variantName("22"), "Chess 960");
        EXPECT_EQ(variantName("6"), "wild 6");
    }

    TEST(SeekFormChoices, SlidersKeepTheMinimumBelowTheMaximum)
    {
        struct Case {
            const char* name;
            bool minimum; // which slider moves
            int minSeek, maxSeek;
            double value;
            int shown, storedMin, storedMax;
        };
        // The fraction is cut before the limit is applied: 1999.5 becomes 1999, which still fits
        // below 2000. A minimum of 4999 is held at 4000 - 1 = 3999, and a maximum of 1200 at 1500
        // + 1 = 1501. The slider that isn't moving keeps its value.
        const Case cases[] = {
            { "minimum to the right end stops below the maximum", true, 0, 4000, 4999, 3999, 3999,
                4000 },
            { "minimum cuts toward zero", true, 0, 4000, 1500.9, 1500, 1500, 4000 },
            { "minimum at the maximum minus one", true, 0, 2000, 1999, 1999, 1999, 2000 },
            { "minimum just past it", true, 0, 2000, 1999.5, 1999, 1999, 2000 },
            { "maximum below the minimum is held above it", false, 1500, 4000, 1200, 1501, 1500,
                1501 },
            { "maximum cuts toward zero", false, 1500, 4000, 2200.7, 2200, 1500, 2200 },
            { "maximum to the left end", false, 0, 4000, 0, 1, 0, 1 },
        };
        for (const auto& c : cases) {
            settings::SeekFormValues form;
            form.setMinSeek(c.minSeek);
            form.setMaxSeek(c.maxSeek);
            const int shown = c.minimum ? moveMinSeek(form, c.value) : moveMaxSeek(form, c.value);
            EXPECT_EQ(shown, c.shown) << c.name;
            EXPECT_EQ(form.minSeek(), c.storedMin) << c.name;
            EXPECT_EQ(form.maxSeek(), c.storedMax) << c.name;
        }
        EXPECT_EQ(minSeekLabel(3999), "Min Rating 3999");
        EXPECT_EQ(maxSeekLabel(4000), "Max Rating 4000");
    }

    TEST(SeekFormChoices, CopyLeavesTheSegmentAlone)
    {
        settings::SeekFormValues from;
        from.setTime("3");
        from.setInc("2");
        from.setMinSeek(1000);
        from.setMaxSeek(2000);
        from.setRated(false);
        from.setFormula(false);
        from.setWild("23");
        // Differs from the 1 that a fresh form holds, so a copy that took this field too would
        // show up in the last check.
        from.setSeekViewChoice(2);
        settings::SeekFormValues to;
        copySeek(to, from);
        EXPECT_EQ(to.time(), "3");
        EXPECT_EQ(to.inc(), "2");
        EXPECT_EQ(to.minSeek(), 1000);
        EXPECT_EQ(to.maxSeek(), 2000);
        EXPECT_FALSE(to.rated());
        EXPECT_FALSE(to.formula());
        EXPECT_EQ(to.wild(), "23");
        EXPECT_EQ(to.seekViewChoice(), 1);
    }

} // namespace
} // namespace corvane::seeks
