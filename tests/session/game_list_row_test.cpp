/*
 * Builds table columns from raw game fields and compares them with the exact text, padding
 * included. A history row is told from its owner's side, so the same game gives different columns
 * for each player, while a search or library row names both players in fixed order. Both kinds
 * share the rating type letters and the justification, which are also tested by themselves, as are
 * the end codes shown in history rows. Most cases alter one or two fields of a single sample game.
 */
#include "session/game_list_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::session {
namespace {

    using Columns = std::vector<std::string>;

    // alice (White, 1650) beat bob (Black, 1480) by resignation in a rated 3 0 blitz game.
    GameRowFields aliceBeatsBob()
    {
        // All fields are text, numbers included. A winner of "0" means White and "1" means Black.
        GameRowFields row;
        row.index = "7";
        row.whiteName = "alice";
        row.blackName = "bob";
        row.whiteRating = "1650";
        row.blackRating = "1480";
        row.date = "2026.12.01";
        row.time = "20:15";
        row.initialTime = "3";
        row.increment = "0";
        row.rated = "1";
        row.ratingType = "1";
        row.wild = "0";
        row.eco = "B20";
        row.status = "0";
        row.winner = "0";
        row.endMode = "0";
        return row;
    }

    TEST(GameListRow, HistoryRowShowsTheOwnersView)
    {
        struct Case {
            const char* name;
            GameRowFields row;
            GameListKey key;
            Columns expected;
        };
        // The game is unchanged; bob's loss comes from the key alone, which makes him the owner.
        auto bobLost = aliceBeatsBob();
        auto drawn = aliceBeatsBob();
        drawn.status = "1";
        drawn.endMode = "2";
        auto aborted = aliceBeatsBob();
        aborted.status = "3";
        // Mode 1 under status 3 gives "BA", which the row pads to " BA"; codes of three characters
        // hide that padding.
        aborted.endMode = "1";
        auto adjourned = aliceBeatsBob();
        adjourned.status = "2";
        adjourned.endMode = "3";
        auto longIndex = aliceBeatsBob();
        longIndex.index = "123";
        auto bobWon = aliceBeatsBob();
        bobWon.winner = "1";
        bobWon.endMode = "1";
        auto underscored = aliceBeatsBob();
        underscored.whiteName = "al_ice_2";
        // The columns are index, mark, owner's rating and colour, opponent's name and rating, time
        // control, opening, end code and date. The index is padded to two characters and the name
        // to 15. The mark follows owner and winner: alice as White with winner "0" gets "+", and
        // bob gets "-" for the same game.
        const Case cases[] = {
            { "owner won as White", aliceBeatsBob(), { "history", "alice" },
                { " 7", "+", "1650", "W", "bob            ", "1480", " [  br   3   0]", "B20",
                    "Res", "2026.12.01 20:15" } },
            { "stored list lacks index and end code", aliceBeatsBob(), { "stored", "alice" },
                { "+", "1650", "W", "bob            ", "1480", " [  br   3   0]", "B20",
                    "2026.12.01 20:15" } },
            { "owner lost as Black", bobLost, { "history", "bob" },
                { " 7", "-", "1480", "B", "alice          ", "1650", " [  br   3   0]", "B20",
                    "Res", "2026.12.01 20:15" } },
            { "owner won as Black", bobWon, { "history", "bob" },
                { " 7", "+", "1480", "B", "alice          ", "1650", " [  br   3   0]", "B20",
                    "Mat", "2026.12.01 20:15" } },
            { "drawn", drawn, { "history", "alice" },
                { " 7", "=", "1650", "W", "bob            ", "1480", " [  br   3   0]", "B20",
                    "Rep", "2026.12.01 20:15" } },
            { "aborted", aborted, { "history", "alice" },
                { " 7", "a", "1650", "W", "bob            ", "1480", " [  br   3   0]", "B20",
                    " BA", "2026.12.01 20:15" } },
            { "adjourned has no mark", adjourned, { "history", "alice" },
                { " 7", "", "1650", "W", "bob            ", "1480", " [  br   3   0]", "B20", "Cur",
                    "2026.12.01 20:15" } },
            { "wide index stays whole", longIndex, { "history", "alice" },
                { "123", "+", "1650", "W", "bob            ", "1480", " [  br   3   0]", "B20",
                    "Res", "2026.12.01 20:15" } },
            { "key without owner: owner is Black", aliceBeatsBob(), { "history", "" },
                { " 7", "-", "1480", "B", "alice          ", "1650", " [  br   3   0]", "B20",
                    "Res", "2026.12.01 20:15" } },
            { "owner holding \"_\" is still found", underscored, { "history", "al_ice_2" },
                { " 7", "+", "1650", "W", "bob            ", "1480", " [  br   3   0]", "B20",
                    "Res", "2026.12.01 20:15" } },
        };
        for (const auto& c : cases) {
            GameListRow item;
            // An owner who is not the White player is taken to be Black. An empty owner therefore
            // gives bob's view of the game, with "-" and 1480.
            item.addHistoryRow(c.row, c.key);
            EXPECT_EQ(item.data(), c.expected) << c.name;
        }
    }

    TEST(GameListRow, SearchRowShowsBothPlayers)
    {
        struct Case {
            const char* name;
            GameRowFields row;
            // No value means no extra column, while an empty string still adds an empty one. The
            // adjourned case thus has ten columns and the plain search row nine.
            std::optional<std::string> extra;
            Columns expected;
        };
        auto blackWon = aliceBeatsBob();
        blackWon.winner = "1";
        auto drawnVariant = aliceBeatsBob();
        drawnVariant.status = "1";
        // Rating type 0 takes its letters from the wild number, so 22 gives "w22". This fills the
        // three characters that a plain "b" reaches only with padding, and 120 and 30 do much the
        // same for the time columns.
        drawnVariant.ratingType = "0";
        drawnVariant.wild = "22";
        drawnVariant.initialTime = "120";
        drawnVariant.increment = "30";
        auto adjourned = aliceBeatsBob();
        adjourned.status = "2";
        adjourned.rated = "0";
        auto longIndex = aliceBeatsBob();
        longIndex.index = "123";
        // The index is padded to three characters here, not two as in a history row. A drawn game
        // shows "  =", as wide as "1-0", but an adjourned one has an empty result without padding.
        const Case cases[] = {
            { "search row", aliceBeatsBob(), std::nullopt,
                { "  7", "alice          ", "1650", "bob            ", "1480", "1-0",
                    " [  br   3   0]", "B20", "2026.12.01 20:15" } },
            { "library row ends with its note", blackWon, "brilliant",
                { "  7", "alice          ", "1650", "bob            ", "1480", "0-1",
                    " [  br   3   0]", "B20", "2026.12.01 20:15", "brilliant" } },
            { "drawn variant game", drawnVariant, std::nullopt,
                { "  7", "alice          ", "1650", "bob            ", "1480", "  =",
                    " [w22r 120  30]", "B20", "2026.12.01 20:15" } },
            { "adjourned unrated has no result", adjourned, "",
                { "  7", "alice          ", "1650", "bob            ", "1480", "",
                    " [  bu   3   0]", "B20", "2026.12.01 20:15", "" } },
            { "three-digit index", longIndex, std::nullopt,
                { "123", "alice          ", "1650", "bob            ", "1480", "1-0",
                    " [  br   3   0]", "B20", "2026.12.01 20:15" } },
        };
        for (const auto& c : cases) {
            GameListRow item;
            item.addSearchLiblistRow(c.row, c.extra);
            EXPECT_EQ(item.data(), c.expected) << c.name;
        }
    }

    TEST(GameListRow, EachRowReplacesThePreviousColumns)
    {
        GameListRow item;
        item.addSearchLiblistRow(aliceBeatsBob(), "note");
        item.addHistoryRow(aliceBeatsBob(), { "stored", "alice" });
        // The stored row has eight columns and the library row before it ten. Leftovers would show
        // up as a larger count.
        EXPECT_EQ(item.data().size(), 8u);
    }

    TEST(GameListRow, RatingTypeLetters)
    {
        struct Case {
            const char* code;
            const char* wild;
            const char* letters;
        };
        // Codes 0 and 5 put the wild number after "w", whereas 12 gives "w0" whatever the wild
        // number is. Case matters, as "b" and "B" are different types. A code without letters of
        // its own, such as 9, 42 or the empty one, comes back unchanged.
        const Case cases[] = {
            { "0", "22", "w22" },
            { "1", "0", "b" },
            { "2", "0", "s" },
            { "3", "0", "B" },
            { "4", "0", "D" },
            { "5", "17", "w17" },
            { "6", "0", "z" },
            { "7", "0", "f" },
            { "8", "0", "o" },
            { "9", "0", "9" },
            { "10", "0", "F" },
            { "11", "0", "M" },
            { "12", "5", "w0" },
            { "13", "0", "960" },
            { "42", "0", "42" },
            { "", "0", "" },
        };
        for (const auto& c : cases)
            EXPECT_EQ(GameListRow::getRatedType(c.code, c.wild), c.letters) << "code " << c.code;
    }

    TEST(GameListRow, EndCodes)
    {
        struct Case {
            const char* status;
            const char* mode;
            const char* winner;
            const char* code;
        };
        const Case cases[] = {
            { "0", "0", "0", "Res" },
            { "0", "7", "1", "Res" },
            { "0", "8", "0", "Mat" },
            { "0", "9", "0", "Fla" },
            { "0", "3", "0", "Adj" },
            { "0", "4", "1", "WQ" },
            { "0", "4", "0", "BQ" },
            { "0", "11", "2", "BQ" },
            { "0", "12", "0", "1-0" },
            { "0", "13", "0", "??" },
            { "1", "0", "0", "Agr" },
            { "1", "1", "0", "Sta" },
            { "1", "3", "0", "50" },
            { "1", "4", "0", "TM" },
            { "1", "5", "0", "NM" },
            { "1", "9", "0", "NT" },
            { "1", "7", "0", "Adj" },
            { "1", "10", "0", "1/2" },
            { "1", "11", "0", "??" },
            { "2", "0", "0", "AGR" },
            { "2", "1", "1", "WDQ" },
            { "2", "1", "0", "BDQ" },
            { "2", "2", "0", "Shu" },
            { "2", "4", "0", "Adj" },
            { "2", "5", "1", "W-DQ" },
            { "2", "6", "0", "??" },
            { "3", "0", "0", "Agr" },
            { "3", "1", "0", "BA" },
            { "3", "3", "1", "WA" },
            { "3", "1", "2", "??" },
            { "3", "2", "0", "SD" },
            { "3", "10", "0", "Adj" },
            { "3", "8", "0", "Sho" },
            { "3", "6", "1", "WQ" },
            { "3", "12", "0", "?" },
            { "4", "0", "0", "??" },
            { "-1", "0", "0", "??" },
            { "0", "-4", "1", "??" },
            { "x", "y", "z", "Res" },
        };
        for (const auto& c : cases) {
            EXPECT_EQ(GameListRow::getGameEndCode(c.status, c.mode, c.winner), c.code)
                << c.status << " " << c.mode << " " << c.winner;
        }
    }

    TEST(GameListRow, JustificationCountsCharactersAndNeverCuts)
    {
        struct Case {
            const char* name;
            const char* text;
            int width;
            const char* right;
            const char* left;
        };
        // Width is counted in UTF-16 units, not bytes. The accented name has five bytes but counts
        // as four, so width 6 adds two blanks; the four-byte character counts as two, so width 3
        // adds one. Empty text gets no padding at all, which is why an empty result column stays
        // empty.
        const Case cases[] = {
            { "padded", "ab", 4, "  ab", "ab  " },
            { "exact width", "abcd", 4, "abcd", "abcd" },
            { "longer stays whole", "abcdef", 4, "abcdef", "abcdef" },
            { "empty stays empty", "", 4, "", "" },
            { "accented letter is one character", "J\xC3\xB6rg", 6, "  J\xC3\xB6rg",
                "J\xC3\xB6rg  " },
            { "character beyond the basic plane counts twice", "\xF0\x9F\x98\x80", 3,
                " \xF0\x9F\x98\x80", "\xF0\x9F\x98\x80 " },
            { "zero width", "ab", 0, "ab", "ab" },
        };
        for (const auto& c : cases) {
            EXPECT_EQ(GameListRow::rightJustify(c.text, c.width), c.right) << c.name;
            EXPECT_EQ(GameListRow::leftJustify(c.text, c.width), c.left) << c.name;
        }
    }

} // namespace
} // namespace corvane::session
