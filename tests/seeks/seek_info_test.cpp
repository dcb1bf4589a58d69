/*
 * Checks the texts made from one seek: the line shown for the seek under the pointer, with its
 * colour, and the spoken name for accessibility. Seeks come from the announcement fixture, whose
 * defaults fill the terms a case leaves out. A null seek stands for nothing hit.
 */
#include "seeks/seek_info.h"

#include "seeks/support/seek_fixtures.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    using testing::announcement;

    TEST(SeekInfo, HitSeekGivesItsTextsInItsColour)
    {
        const session::Seek seek(announcement({ "7", "1500", "5", "2", "23" }));
        const SeekInfo info = seekInfoOf(&seek);
        // The blank at the end is part of the text, and the comparison is exact.
        EXPECT_EQ(info.seekText, "player7 1500 seeks Wild w23 5 2 rated ");
        EXPECT_EQ(info.color, (platform::Color { 255, 20, 147 }));
        EXPECT_EQ(infoLines(info), (std::vector<std::string> { info.seekText }));
    }

    TEST(SeekInfo, NothingHitClearsTheTexts)
    {
        // Null gives the same value as a default SeekInfo, so assigning the result also clears
        // what an earlier hit left behind.
        const SeekInfo info = seekInfoOf(nullptr);
        EXPECT_EQ(info, SeekInfo {});
        EXPECT_EQ(info.color, (platform::Color { 255, 255, 255 }));
        EXPECT_TRUE(infoLines(info).empty());
    }

    TEST(SeekInfo, AccessibleNameSaysWhoRatingTimeControlAndVariant)
    {
        struct Case {
            const char* name;
            testing::SeekTerms terms;
            const char* spoken;
        };
        // Zero seconds are still spoken, and a title follows the name in brackets. Wild 24 has no
        // name in the form's list, so its number is spoken instead.
        const Case cases[] = {
            { "rated chess", { "1", "1500", "5", "2" },
                "player1 1500, 5 minutes 2 seconds, rated, Chess" },
            { "unrated crazyhouse computer", { "2", "2100", "3", "0", "23", "C", "u" },
                "player2(C) 2100, 3 minutes 0 seconds, unrated, Crazyhouse" },
            { "variant the form does not offer", { "3", "1800", "10", "0", "24" },
                "player3 1800, 10 minutes 0 seconds, rated, wild 24" },
        };
        for (const auto& c : cases) {
            const session::Seek seek(announcement(c.terms));
            EXPECT_EQ(seekAccessibleName(seek), c.spoken) << c.name;
        }
    }

} // namespace
} // namespace corvane::seeks
