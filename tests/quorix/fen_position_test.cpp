// FEN texts to the game's view: the texts the rules core refuses, the turned board, check
// counters, castling and the marks of promoted crazyhouse pieces.
#include "quorix/fen_position.h"
#include "quorix/rules_adapter.h"
#include "rules/position_fen.h"

#include <gtest/gtest.h>

namespace corvane::quorix {
namespace {

    // Each text breaks the placement in one way: no text, too few rows, a digit 9, nine men in a
    // row, an unknown letter, a ninth row, and a hand bracket that is never closed.
    TEST(ParseFen, RefusesTextsThatAreNotEightRowsOfEightSquares)
    {
        const char* rows[] = {
            "",
            "8/8/8 w - - 0 1",
            "9/8/8/8/8/8/8/8 w - - 0 1",
            "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
            "x7/8/8/8/8/8/8/8 w - - 0 1",
            "8/8/8/8/8/8/8/8/8 w - - 0 1",
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR[Qq w KQkq - 0 1",
        };
        for (const char* fen : rows)
            EXPECT_FALSE(parseFen(fen)) << fen;
    }

    // One reader: the engine takes a FEN exactly when the rules core takes it for the variant
    // with men an engine can play with, and refuses what the core's reader refuses.
    TEST(ParseFen, TakesWhatTheRulesCoreTakes)
    {
        // The taken flag is the expected answer for both readers, which keeps a row from passing
        // just because they agree on a wrong one.
        struct Row {
            const char* name;
            Variant variant;
            const char* fen;
            bool taken;
        };
        // Many rows come in near pairs that differ in one thing. Neighbouring kings are refused in
        // chess and taken in atomic, [Pp] is refused in chess and taken in crazyhouse, and 3+3 is
        // refused in chess and taken in three-check. An empty [] is taken in chess because it puts
        // no man in hand. When a rule changes, both rows of a pair need a look.
        const Row rows[] = {
            { "kings", Variant::chess, "4k3/8/8/8/8/8/8/4K3 w - - 0 1", true },
            { "the placement alone", Variant::chess, "4k3/8/8/8/8/8/8/4K3", true },
            { "two White kings, no Black king", Variant::atomic, "8/8/8/8/8/8/8/3KK3 w - - 0 1",
                false },
            { "no Black king", Variant::chess, "8/8/8/8/8/8/8/4K3 w - - 0 1", false },
            { "giveaway needs no king", Variant::giveaway, "8/8/8/8/8/8/8/3KK3 w - - 0 1", true },
            { "en passant off the board", Variant::chess, "4k3/8/8/8/4P3/8/8/4K3 b - e9 0 1",
                false },
            { "a White pawn on its last row", Variant::chess, "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
                false },
            { "and on its first", Variant::chess, "4k3/8/8/8/8/8/8/4K2P w - - 0 1", false },
            { "a Black pawn on its last row", Variant::chess, "4k3/8/8/8/8/8/8/p3K3 b - - 0 1",
                false },
            { "and on its first", Variant::chess, "4k2p/8/8/8/8/8/8/4K3 b - - 0 1", false },
            // The engine would take the king.
            { "the side not to move in check", Variant::chess, "4k3/8/8/8/8/8/8/4R1K1 w - - 0 1",
                false },
            { "kings side by side in chess", Variant::chess, "8/8/8/3k4/3K4/8/8/8 w - - 0 1",
                false },
            { "and in atomic", Variant::atomic, "8/8/8/3k4/3K4/8/8/8 w - - 0 1", true },
            { "a side x", Variant::chess, "4k3/8/8/8/8/8/8/4K3 x - - 0 1", false },
            { "a side W", Variant::chess, "4k3/8/8/8/8/8/8/4K3 W - - 0 1", false },
            { "a side as a word", Variant::chess, "4k3/8/8/8/8/8/8/4K3 white - - 0 1", false },
            { "a counter x", Variant::chess, "4k3/8/8/8/8/8/8/4K3 w - - x 1", false },
            { "a hand in chess", Variant::chess, "4k3/8/8/8/8/8/8/4K3[Pp] w - - 0 1", false },
            { "an empty hand in chess", Variant::chess, "4k3/8/8/8/8/8/8/4K3[] w - - 0 1", true },
            { "a hand in crazyhouse", Variant::crazyhouse, "4k3/8/8/8/8/8/8/4K3[Pp] w - - 0 1",
                true },
            { "a king in hand", Variant::crazyhouse, "4k3/8/8/8/8/8/8/4K3[K] w - - 0 1", false },
            { "a mark in chess", Variant::chess, "4k3/8/8/8/8/8/8/Q~3K3 w - - 0 1", false },
            { "a marked queen", Variant::crazyhouse, "4k3/8/8/8/8/8/8/Q~3K3[] w - - 0 1", true },
            { "a marked pawn", Variant::crazyhouse, "4k3/8/8/8/8/8/P~7/4K3[] w - - 0 1", false },
            { "a marked empty square", Variant::crazyhouse, "4k3/8/8/8/8/8/8/1~3K3[] w - - 0 1",
                false },
            { "a marked king", Variant::crazyhouse, "4k3/8/8/8/8/8/8/4K~3[] w - - 0 1", false },
            { "a mark marked", Variant::crazyhouse, "4k3/8/8/8/8/8/8/Q~~3K3[] w - - 0 1", false },
            { "check counters in chess", Variant::chess, "4k3/8/8/8/8/8/8/4K3 w - - 3+3 0 1",
                false },
            { "check counters", Variant::threeCheck, "4k3/8/8/8/8/8/8/4K3 w - - 3+3 0 1", true },
            { "counters above three", Variant::threeCheck, "4k3/8/8/8/8/8/8/4K3 w - - 4+4 0 1",
                false },
            { "three trailing counters", Variant::threeCheck, "4k3/8/8/8/8/8/8/4K3 w - - 0 +1+2+3",
                false },
        };
        for (const Row& row : rows) {
            // The core is asked for the stricter reading that wants men an engine can play with,
            // and the variant is translated first because the two sides use different
            // enumerations.
            const auto core
                = rules::readFen(row.fen, coreVariant(row.variant), rules::FenReading::playableMen);
            EXPECT_EQ(core.has_value(), row.taken) << row.name;
            EXPECT_EQ(parseFen(row.fen, row.variant).has_value(), row.taken) << row.name;
        }
    }

    // A marked piece goes to hand as a pawn, so its square joins its side's pawn list.
    TEST(ParseFen, PromotedCrazyhousePiecesAreListedWithThePawns)
    {
        // Black to move: the board is not turned, display index 0 is a8.
        auto position = parseFen("4k3/1P6/8/8/8/8/6n~1/Q~6K[Pp] b - - 0 1", Variant::crazyhouse);
        // The lists are read through the optional, so a refused text has to stop the test here.
        ASSERT_TRUE(position);
        const GameArrays& arrays = position->arrays;
        // The mark changes only the lists: a1 is 0 + 8 * 7 = 56, and the board still holds a queen
        // there, so it moves as one.
        EXPECT_EQ(arrays.board[56], 5) << "the queen on a1";
        // Entries start at index 1 and -1 ends the list. They follow the board index, so b7 at 1 +
        // 8 = 9 comes before a1 at 56. Without the -1 a reader of the list would run into stale
        // entries.
        EXPECT_EQ(arrays.whitepawns[1], 9) << "the pawn on b7";
        EXPECT_EQ(arrays.whitepawns[2], 56) << "the queen that was a pawn";
        EXPECT_EQ(arrays.whitepawns[3], -1);
        // The knight stands on g2, which is 6 + 8 * 6 = 54. Black has no real pawn on the board,
        // so this marked piece is the whole list.
        EXPECT_EQ(arrays.blackpawns[1], 54) << "the knight on g2";
        EXPECT_EQ(arrays.blackpawns[2], -1);
        // The hand lists hold piece codes and not squares, again from index 1. A white pawn is 1
        // and a black one 7.
        EXPECT_EQ(arrays.whiteplops[1], 1);
        EXPECT_EQ(arrays.blackplops[1], 7);
    }

    TEST(ParseFen, TheEnginePlaysTheSideToMoveOnTheBoardItsHumanSees)
    {
        // White to move: the human is Black and sees the board turned (index 0 is h1).
        auto white = parseFen("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
        // With the engine White the display index is 63 minus the real one, so h1 goes from 63 to
        // 0 and e1 from 60 to 3.
        ASSERT_TRUE(white);
        EXPECT_TRUE(white->engineIsWhite);
        EXPECT_EQ(white->arrays.board[0], 4) << "the rook on h1";
        // Castling rights are kept as display squares, so they turn with the board. Index 0 holds
        // White's king square and index 1 the rook with the lower display index, which is the
        // king-side one here.
        EXPECT_EQ(white->castleRights[0], 3) << "the king on e1";
        EXPECT_EQ(white->castleRights[1], 0) << "on the turned board the king-side rook is first";
        // The same placement with Black to move puts the engine on Black and leaves the board
        // unturned, so the rook stays on 63.
        auto black = parseFen("4k3/8/8/8/8/8/8/4K2R b K - 0 1");
        ASSERT_TRUE(black);
        EXPECT_FALSE(black->engineIsWhite);
        EXPECT_EQ(black->arrays.board[63], 4);
        // -1 stands for no right, because 0 is a real square, as the turned case above shows.
        EXPECT_EQ(black->castleRights[3], -1) << "Black has no right";
    }

    TEST(ParseFen, ThreeCheckCounters)
    {
        // The expected counts are checks already given, whichever notation the text uses.
        struct Row {
            const char* name;
            const char* fen;
            int whiteChecks, blackChecks;
        };
        // The field before the clocks says how many checks are left, so it is taken from three:
        // 3+1 gives 0 and 2, and 1+2 gives 2 and 1. The form with a leading plus at the end says
        // how many were given and is used as it stands, so +2+1 gives 2 and 1.
        const Row rows[] = {
            { "none", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", 0, 0 },
            { "still_to_give", "4k3/8/8/8/8/8/8/4K3 w - - 3+1 0 1", 0, 2 },
            { "still_to_give_without_clocks", "4k3/8/8/8/8/8/8/4K3 w - - 1+2", 2, 1 },
            { "given_at_the_end", "4k3/8/8/8/8/8/8/4K3 w - - 0 1 +2+1", 2, 1 },
        };
        for (const Row& row : rows) {
            auto position = parseFen(row.fen, Variant::threeCheck);
            ASSERT_TRUE(position) << row.name;
            EXPECT_EQ(position->whiteChecks, row.whiteChecks) << row.name;
            EXPECT_EQ(position->blackChecks, row.blackChecks) << row.name;
        }
    }

    // One rule for the check fields: the engine's reader takes and refuses what the rules core
    // does, with the same counters.
    TEST(ParseFen, CheckFieldsAreReadAsTheRulesCoreReadsThem)
    {
        // The fields follow the en passant dash, where check counters and clocks can both stand,
        // so their order and form decide how they are read. The list covers counts out of range,
        // too many parts, words and negatives, and the last two entries lie just above and exactly
        // at the largest 32-bit signed value.
        const char* fields[] = { "", "3+3", "0+0", "1+2", "4+3", "3+9", "9+9", "+4+0 0 1",
            "0 1 +2+1", "0 1 +4+0", "0 1 +1+2+3", "0 1 9+9", "0 9 +9+9 x", "x 1", "0 +1+2+3",
            "-1 1", "2147483648 1", "2147483647 1" };
        for (const char* field : fields) {
            const std::string fen = std::string("4k3/8/8/8/8/8/8/4K3 w - - ") + field;
            // No expected answer is written down here; the core's reading is the reference. A
            // change to its rules therefore needs the same change in the engine's reader for this
            // test to pass.
            const auto core = rules::readFen(fen, chess::Variant::ThreeChecks);
            const auto engine = parseFen(fen, Variant::threeCheck);
            // This is fatal on a mismatch because the lines below follow both optionals. When both
            // readers refuse the text there are no counters to compare.
            ASSERT_EQ(engine.has_value(), core.has_value()) << fen;
            if (core) {
                // The core keeps the checks given with White at index 0 and Black at index 1.
                EXPECT_EQ(engine->whiteChecks, core->checksGiven[0]) << fen;
                EXPECT_EQ(engine->blackChecks, core->checksGiven[1]) << fen;
            }
        }
    }

} // namespace
} // namespace corvane::quorix
