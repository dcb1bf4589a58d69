/*
 * Checks what a Seek derives from the text fields of an announcement: two lines of display text,
 * an estimated duration with its time class, and disc colours. Each test starts from the valid
 * announcement that blitzSeek returns, changes the fields under test and builds a Seek from it.
 * Number fields arrive as text and stay readable as text, while the duration is computed from
 * them. The display text is fixed at construction, so the translation in force at that moment
 * decides its wording.
 */
#include "session/seek.h"

#include "platform/localized.h"

#include <gtest/gtest.h>

namespace corvane::session {
namespace {

    using platform::Color;

    // A human with an established rating at normal chess and no optional terms, so a changed field
    // shows its own effect. Its duration is 5 + 2 * 2/3 = 6.33, which is blitz.
    SeekAnnouncement blitzSeek()
    {
        SeekAnnouncement seek;
        seek.index = "17";
        seek.name = "bob";
        seek.titles = "";
        seek.rating = "1500";
        seek.provisional = "2";
        seek.wild = "0";
        seek.ratingType = "Blitz";
        seek.time = "5";
        seek.inc = "2";
        seek.rated = "r";
        seek.range = "";
        seek.color = "";
        seek.formula = "";
        seek.manual = "";
        return seek;
    }

    TEST(Seek, TitleTextMarksRatingStatusAndComputers)
    {
        // Provisional codes 0 and 1 add " P", 3 adds " E" and 2 adds nothing. The mark goes inside
        // the brackets with its leading space, so empty titles give "( P)", and the brackets
        // disappear only when both parts are empty. A computer loses "TD" and gets no mark,
        // whatever its code.
        struct Case {
            const char* name;
            const char* titles;
            const char* provisional;
            const char* line1;
            bool computer;
        };
        const Case cases[] = {
            { "provisional without titles", "", "1", "bob( P) 1500", false },
            { "provisional code 0", "GM", "0", "bob(GM P) 1500", false },
            { "estimated", "GM", "3", "bob(GM E) 1500", false },
            { "established rating keeps titles", "GM", "2", "bob(GM) 1500", false },
            { "no titles, established", "", "2", "bob 1500", false },
            { "computer with other status", "C", "2", "bob(C) 1500", true },
            { "computer loses trailing TD", "C TD", "0", "bob(C) 1500", true },
            { "computer loses leading TD", "TD C", "1", "bob(C) 1500", true },
            { "computer is never marked provisional", "C", "3", "bob(C) 1500", true },
            { "TD kept on a human", "TD", "2", "bob(TD) 1500", false },
        };
        for (const auto& c : cases) {
            auto data = blitzSeek();
            data.titles = c.titles;
            data.provisional = c.provisional;
            const Seek seek(data);
            EXPECT_EQ(seek.seekTextLine1(), c.line1) << c.name;
            EXPECT_EQ(seek.computer(), c.computer) << c.name;
        }
    }

    TEST(Seek, DescriptionLineShowsTermsAndSuffixes)
    {
        // The range keeps its separating space even when it is empty, and each suffix brings its
        // own. That is why "rated" ends in one space and "rated  m" has two. Suffixes come in the
        // order manual, formula, colour. A wild value other than "0" adds "w" and the number after
        // the type. An unknown rated code is shown as it is, while a colour other than white or
        // black adds nothing.
        struct Case {
            const char* name;
            SeekAnnouncement data;
            const char* line2;
        };
        auto fullRangeManual = blitzSeek();
        fullRangeManual.manual = "m";
        auto variantWithRange = blitzSeek();
        variantWithRange.wild = "23";
        variantWithRange.ratingType = "Crazyhouse";
        variantWithRange.time = "3";
        variantWithRange.inc = "0";
        variantWithRange.rated = "u";
        variantWithRange.range = "1200-1800";
        variantWithRange.formula = "f";
        variantWithRange.color = "white";
        auto allSuffixes = blitzSeek();
        allSuffixes.manual = "m";
        allSuffixes.formula = "f";
        allSuffixes.color = "black";
        auto oddRated = blitzSeek();
        oddRated.rated = "x";
        oddRated.color = "green";
        const Case cases[] = {
            { "plain full range", blitzSeek(), "Blitz 5 2 rated " },
            { "full range then manual", fullRangeManual, "Blitz 5 2 rated  m" },
            { "variant, range, formula, colour", variantWithRange,
                "Crazyhouse w23 3 0 unrated 1200-1800 f w" },
            { "suffixes in order", allSuffixes, "Blitz 5 2 rated  m f b" },
            { "unknown rated and colour pass through", oddRated, "Blitz 5 2 x " },
        };
        for (const auto& c : cases) {
            const Seek seek(c.data);
            EXPECT_EQ(seek.seekTextLine2(), c.line2) << c.name;
            // The full text is the two lines joined by " seeks ", so a change to either line shows
            // up here too.
            EXPECT_EQ(seek.seekText(), seek.seekTextLine1() + " seeks " + c.line2) << c.name;
        }
    }

    TEST(Seek, RatedTextIsLocalized)
    {
        // Translates only the key "rated" and returns other keys unchanged, so the rest of the
        // line keeps its usual wording.
        platform::setLocalizedLookup(
            [](std::string_view key) { return key == "rated" ? "gewertet" : std::string(key); });
        const Seek seek(blitzSeek());
        // Restored before the check for two reasons: later tests must not see the translation, and
        // the line still reading "gewertet" proves that the text was built in the constructor.
        platform::setLocalizedLookup(nullptr);
        EXPECT_EQ(seek.seekTextLine2(), "Blitz 5 2 gewertet ");
    }

    TEST(Seek, EstimatedDurationDecidesTheTimeClass)
    {
        // The duration is time + inc * 2/3. Bullet lies below 3 and blitz below 15, and each limit
        // belongs to the slower class: 1 + 2 = 3 is blitz and 5 + 10 = 15 is standard. Text is
        // read up to the end of its leading integer, so "10.9" counts as 10 and "abc" as 0.
        struct Case {
            const char* name;
            const char* time;
            const char* inc;
            double etime;
            int timeClass;
        };
        const Case cases[] = {
            { "1 3 is the first blitz", "1", "3", 3.0, Blitz },
            { "2 1 is bullet", "2", "1", 2.6666666666666665, Bullet },
            { "5 15 is the first standard", "5", "15", 15.0, Standard },
            { "14 1 is blitz", "14", "1", 14.666666666666666, Blitz },
            { "0 0 is bullet", "0", "0", 0.0, Bullet },
            { "texts without numbers count as 0", "abc", "", 0.0, Bullet },
            { "leading integer of a decimal", "10.9", "0", 10.0, Blitz },
        };
        for (const auto& c : cases) {
            auto data = blitzSeek();
            data.time = c.time;
            data.inc = c.inc;
            const Seek seek(data);
            EXPECT_DOUBLE_EQ(seek.etime(), c.etime) << c.name;
            EXPECT_EQ(seek.eTimeType(), c.timeClass) << c.name;
        }
    }

    TEST(Seek, DiscColoursFollowVariantAndComputer)
    {
        const Color green { 34, 139, 34 };
        const Color red { 255, 0, 0 };
        const Color pink { 255, 20, 147 };
        const Color blue { 0, 0, 255 };
        const Color orange { 255, 140, 0 };
        // For a human, col follows the variant and compCol stays empty. For a computer, col is
        // blue and compCol carries the variant, except in normal chess, where it is empty too. The
        // second colour is not just the human one: wild 17 is red for a human but orange for a
        // computer.
        struct Case {
            const char* name;
            const char* titles;
            const char* wild;
            Color col;
            std::optional<Color> compCol;
        };
        const Case cases[] = {
            { "human normal chess", "", "0", green, std::nullopt },
            { "human loser's", "", "17", red, std::nullopt },
            { "human crazyhouse", "", "23", pink, std::nullopt },
            { "human other variant", "", "5", red, std::nullopt },
            { "computer normal chess", "C", "0", blue, std::nullopt },
            { "computer loser's", "C", "17", blue, orange },
            { "computer giveaway", "C", "26", blue, orange },
            { "computer crazyhouse", "C", "23", blue, pink },
            { "computer other variant", "C", "5", blue, red },
        };
        for (const auto& c : cases) {
            auto data = blitzSeek();
            data.titles = c.titles;
            data.wild = c.wild;
            const Seek seek(data);
            EXPECT_EQ(seek.col(), c.col) << c.name;
            EXPECT_EQ(seek.compCol(), c.compCol) << c.name;
        }
    }

    TEST(Seek, KeepsTheAnnouncedTerms)
    {
        auto data = blitzSeek();
        data.range = "1000-2000";
        data.color = "black";
        data.formula = "f";
        data.manual = "m";
        const Seek seek(data);
        EXPECT_EQ(seek.index(), "17");
        EXPECT_EQ(seek.name(), "bob");
        EXPECT_EQ(seek.rating(), "1500");
        EXPECT_EQ(seek.time(), "5");
        EXPECT_EQ(seek.inc(), "2");
        EXPECT_EQ(seek.rated(), "r");
        EXPECT_EQ(seek.range(), "1000-2000");
        EXPECT_EQ(seek.color(), "black");
        EXPECT_EQ(seek.formula(), "f");
        EXPECT_EQ(seek.manual(), "m");
        EXPECT_EQ(seek.wild(), "0");
        // A new Seek reports slot 0 before a store has placed it. Slot 0 is also a real place on a
        // grid, so the value means nothing until then.
        EXPECT_EQ(seek.gridSpot(), 0);
    }

} // namespace
} // namespace corvane::session
