/*
 * Checks reading and writing of FEN across the variants. readFen turns text into a Position or
 * refuses it, fenText writes the position back, and validityProblem names what is wrong with a
 * position that could be read. The tests keep three questions apart: whether the text is well
 * formed, how strict a FenReading is, and whether the men could come from a game. One test also
 * plays a move, to see that large counters go on counting.
 */
#include "rules/position_fen.h"

#include "rules/make_move.h"
#include "rules/move_text.h"

#include <gtest/gtest.h>

namespace corvane::rules {
namespace {

    // The rows are written in the form fenText itself uses, so reading and writing must give back
    // the same characters. Other spellings that are read but written differently belong in the
    // tests below.
    TEST(PositionFen, RoundTrips)
    {
        struct Row {
            const char* name;
            Variant variant;
            // In Chess960 a right of the outermost rook is written K or Q, and that of a rook
            // further in by its file. With rooks on d1 and e1 and the king on b1, the e-rook would
            // be K, so the right of the d-rook has to be written D.
            const char* fen;
        };
        const Row rows[] = {
            { "start", Variant::Chess, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" },
            { "en passant", Variant::Chess, "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 3" },
            { "chess960 outermost rooks as letters", Variant::Chess960,
                "rk2r3/8/8/8/8/8/8/RK2R3 w KQk - 4 12" },
            { "chess960 rook inside another", Variant::Chess960,
                "rk1rr3/8/8/8/8/8/8/RK1RR3 w Dd - 4 12" },
            { "crazyhouse hand and promoted man", Variant::Crazyhouse,
                "4k3/8/8/8/8/8/8/Q~3K3[QPnp] b - - 0 40" },
            { "three checks", Variant::ThreeChecks, "4k3/8/8/8/8/8/8/4K3 w - - 1+3 0 9" },
        };
        for (const Row& row : rows) {
            const auto position = readFen(row.fen, row.variant);
            ASSERT_TRUE(position) << row.name;
            EXPECT_EQ(fenText(*position), row.fen) << row.name;
        }
        // Counters count 0 to 3 checks: larger ones are no counters, a word where the move
        // counters stand must be a number, and a trailing word that is no pair of counters is
        // refused.
        for (const char* counters : { "4+3", "3+9", "9+9", "+4+0 0 1", "0 9 +4+0" })
            EXPECT_FALSE(
                readFen(std::string("4k3/8/8/8/8/8/8/4K3 w - - ") + counters, Variant::ThreeChecks))
                << counters;
        // Checks given may be written at the end, as some programs write them.
        EXPECT_EQ(readFen("4k3/8/8/8/8/8/8/4K3 w - - 0 9 +2+0", Variant::ThreeChecks)->checksGiven,
            (std::array<int32_t, 2> { 2, 0 }));
    }

    TEST(PositionFen, FieldsAfterThePlacement)
    {
        // White has just played e2e4 against a pawn on c5. The values differ from the defaults of
        // "w - - 0 1", so a field that is skipped cannot pass by chance.
        const auto position
            = readFen("rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR[Qn] b KQkq e3 3 12",
                Variant::Crazyhouse);
        ASSERT_TRUE(position);
        EXPECT_FALSE(position->whiteToMove);
        EXPECT_TRUE(position->castling.has(true, true) && position->castling.has(false, false));
        // The square is kept although no black pawn stands on d4 or f4 to take there. The pawn on
        // e4 that made the double step is enough.
        EXPECT_EQ(position->enPassant, *chess::squareFromName("e3"));
        EXPECT_EQ(position->halfmoveClock, 3);
        EXPECT_EQ(position->fullmoveNumber, 12);
        EXPECT_EQ(position->hands.count(true, chess::piece::whiteQueen), 1);
        // Hands are counted by side, with the man given by its white code for both sides: the
        // small "n" in [Qn] is one whiteKnight in Black's hand.
        EXPECT_EQ(position->hands.count(false, chess::piece::whiteKnight), 1);
        EXPECT_EQ(position->board[*chess::squareFromName("c5")], chess::piece::blackPawn);

        // The placement alone takes the defaults of the later fields.
        const auto alone = readFen("8/8/8/8/8/8/8/K6k");
        ASSERT_TRUE(alone);
        // The position is written with all six fields, so the defaults can be read off here: White
        // to move, no castling, no en passant square, clock 0 and move 1.
        EXPECT_EQ(fenText(*alone), "8/8/8/8/8/8/8/K6k w - - 0 1");
    }

    TEST(PositionFen, MalformedTextIsRefused)
    {
        // These rows fail on their text. Faults in the men, such as a missing king, are read
        // without complaint here and are left to ValidityProblems and StrictReadings.
        const std::pair<const char*, const char*> rows[] = {
            { "empty", "" },
            { "seven ranks", "8/8/8/8/8/8/8 w - - 0 1" },
            { "nine ranks", "8/8/8/8/8/8/8/8/8 w - - 0 1" },
            { "rank too long", "9/8/8/8/8/8/8/8 w - - 0 1" },
            { "rank too short", "7/8/8/8/8/8/8/8 w - - 0 1" },
            { "piece past the rank", "8p/8/8/8/8/8/8/8 w - - 0 1" },
            { "unknown letter", "8/8/8/8/8/8/8/7x w - - 0 1" },
            { "bad side", "8/8/8/8/8/8/8/8 x - - 0 1" },
            { "side as a word", "4k3/8/8/8/8/8/8/4K3 white - - 0 1" },
            { "bad castling", "8/8/8/8/8/8/8/8 w KQxz - 0 1" },
            { "bad en passant", "8/8/8/8/8/8/8/8 w - e9 0 1" },
            { "negative counter", "8/8/8/8/8/8/8/8 w - - -1 1" },
            { "unclosed hand", "8/8/8/8/8/8/8/8[Pn w - - 0 1" },
            { "check counter above three", "4k3/8/8/8/8/8/8/4K3 w - - 4+4 0 1" },
            { "checks given above three", "4k3/8/8/8/8/8/8/4K3 w - - 0+9 0 1" },
            { "trailing checks above three", "4k3/8/8/8/8/8/8/4K3 w - - 0 1 +4+0" },
            { "trailing three counters", "4k3/8/8/8/8/8/8/4K3 w - - 0 1 +1+2+3" },
            { "a seventh field", "4k3/8/8/8/8/8/8/4K3 w - - 0 1 x" },
        };
        for (const auto& [name, text] : rows) {
            EXPECT_FALSE(readFen(text)) << name;
            // Read a second time in the variant that has check counters, so that the rows with
            // counters are refused for their values and not just because the variant has none.
            EXPECT_FALSE(readFen(text, Variant::ThreeChecks)) << name;
        }
    }

    // Each reading asks what the one before asks and more; a row is taken up to the reading
    // it names and refused from the next on.
    TEST(PositionFen, StrictReadings)
    {
        struct Row {
            const char* name;
            Variant variant;
            const char* fen;
            // The strictest reading that still takes the row. FenReading::gameMen means that all
            // four readings take it.
            FenReading takenUpTo;
        };
        // Ten White queens show the step between the last two readings: the position can be
        // played, but nine queens beyond the first are more than eight pawns can become, so
        // gameMen refuses it. The atomic row with kings side by side would be a check in chess and
        // has to pass every reading here.
        const Row rows[] = {
            { "a hand in chess", Variant::Chess, "4k3/8/8/8/8/8/8/4K3[Qn] w - - 0 1",
                FenReading::anyFields },
            { "a promotion mark in chess", Variant::Chess, "4k3/8/8/8/8/8/8/Q~3K3 w - - 0 1",
                FenReading::anyFields },
            { "check counters in chess", Variant::Chess, "4k3/8/8/8/8/8/8/4K3 w - - 3+3 0 1",
                FenReading::anyFields },
            { "check counters in atomic", Variant::Atomic, "4k3/8/8/8/8/8/8/4K3 w - - 0 1 +0+0",
                FenReading::anyFields },
            { "a marked pawn", Variant::Crazyhouse, "4k3/8/8/8/8/8/P~7/4K3[] w - - 0 1",
                FenReading::anyFields },
            { "a marked empty square", Variant::Crazyhouse, "4k3/8/8/8/8/8/8/1~3K3[] w - - 0 1",
                FenReading::anyFields },
            { "a mark before the men", Variant::Crazyhouse, "~4k3/8/8/8/8/8/8/4K3[] w - - 0 1",
                FenReading::anyFields },
            { "a mark in the hand", Variant::Crazyhouse, "4k3/8/8/8/8/8/8/4K3[Q~] w - - 0 1",
                FenReading::anyFields },
            { "a king in the hand", Variant::Crazyhouse, "4k3/8/8/8/8/8/8/4K3[K] w - - 0 1",
                FenReading::anyFields },
            { "two White kings, no Black king", Variant::Chess, "8/8/8/8/8/8/8/3KK3 w - - 0 1",
                FenReading::variantFields },
            { "a pawn on the last rank", Variant::Chess, "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
                FenReading::variantFields },
            { "ten White queens", Variant::Chess, "4k3/8/8/3QQQQQ/8/QQQQQ3/8/4K3 b - - 0 1",
                FenReading::playableMen },
            // The side to move would take the king.
            { "the side not to move in check", Variant::Chess, "4k3/8/8/8/8/8/8/4R1K1 w - - 0 1",
                FenReading::variantFields },
            { "the side not to move in check in three-check", Variant::ThreeChecks,
                "4k3/8/8/8/8/8/8/4R1K1 w - - 3+3 0 1", FenReading::variantFields },
            // In atomic a king beside the other king is not in check.
            { "atomic kings side by side", Variant::Atomic, "8/8/8/8/8/8/8/R2kK3 w - - 0 1",
                FenReading::gameMen },
            { "an empty hand in chess", Variant::Chess, "4k3/8/8/8/8/8/8/4K3[] w - - 0 1",
                FenReading::gameMen },
            { "a hand and a marked queen", Variant::Crazyhouse,
                "4k3/8/8/8/8/8/8/Q~3K3[Qn] w - - 0 1", FenReading::gameMen },
            { "check counters", Variant::ThreeChecks, "4k3/8/8/8/8/8/8/4K3 w - - 3+3 0 1",
                FenReading::gameMen },
            { "giveaway without kings", Variant::Giveaway, "4q3/8/8/8/8/8/8/4Q3 w - - 0 1",
                FenReading::gameMen },
        };
        for (const Row& row : rows) {
            // The comparison below relies on the enumerators being declared from the loosest to
            // the strictest. For a row taken up to variantFields it expects true, true, false,
            // false. A new reading must be put in its place in that order, and into this list.
            for (const FenReading reading : { FenReading::anyFields, FenReading::variantFields,
                     FenReading::playableMen, FenReading::gameMen })
                EXPECT_EQ(
                    readFen(row.fen, row.variant, reading).has_value(), reading <= row.takenUpTo)
                    << row.name << " read " << static_cast<int>(reading);
        }
    }

    // A FEN's move number counts from 1: a 0 is read as the first move, so that the plies before
    // the position are never counted below none.
    TEST(PositionFen, MoveNumberStartsAtOne)
    {
        struct Row {
            const char* name;
            const char* fen;
            // As wide as the field in Position, which may count past 32 bits.
            int64_t moveNumber;
            const char* written;
        };
        // Move number 0 and a missing one both come out as 1, while the half-move clock of 5
        // beside them stays as it was. That is why `written` is given apart from `fen`.
        const Row rows[] = {
            { "move 0", "4k3/8/8/8/8/8/8/4K3 b - - 5 0", 1, "4k3/8/8/8/8/8/8/4K3 b - - 5 1" },
            { "move 1", "4k3/8/8/8/8/8/8/4K3 b - - 5 1", 1, "4k3/8/8/8/8/8/8/4K3 b - - 5 1" },
            { "no move number", "4k3/8/8/8/8/8/8/4K3 b - - 5", 1, "4k3/8/8/8/8/8/8/4K3 b - - 5 1" },
            { "move 37", "4k3/8/8/8/8/8/8/4K3 b - - 5 37", 37, "4k3/8/8/8/8/8/8/4K3 b - - 5 37" },
        };
        for (const Row& row : rows) {
            const auto position = readFen(row.fen);
            ASSERT_TRUE(position) << row.name;
            EXPECT_EQ(position->fullmoveNumber, row.moveNumber) << row.name;
            EXPECT_EQ(fenText(*position), row.written) << row.name;
        }
    }

    // Counters are read up to the largest 32-bit number and kept in 64 bits: play goes on from
    // there and writes what it counts.
    TEST(PositionFen, CountersFromTheLargestReadPlayOn)
    {
        // 2147483648 is one more than the largest signed 32-bit number, and either counter is
        // refused at that value.
        EXPECT_FALSE(readFen("4k3/8/8/8/8/8/8/R3K3 w Q - 0 2147483648"));
        EXPECT_FALSE(readFen("4k3/8/8/8/8/8/8/R3K3 w Q - 2147483648 1"));
        // Black is to move so that one move raises both counters: the move number goes up after
        // Black's move, and the clock goes up because a king move to an empty square is neither a
        // capture nor a pawn move.
        auto position = readFen("4k3/8/8/8/8/8/8/R3K3 b Q - 2147483647 2147483647");
        ASSERT_TRUE(position);
        const auto kingMove = moveFromCoordinates(*position, "e8d7");
        ASSERT_TRUE(kingMove);
        // Changes the position in place. A 32-bit counter would overflow at this step instead of
        // reaching 2147483648.
        play(*position, *kingMove);
        EXPECT_EQ(fenText(*position), "8/3k4/8/8/8/8/8/R3K3 w Q - 2147483648 2147483648");
    }

    TEST(PositionFen, RightsAndEnPassantThatCannotBeUsedAreDropped)
    {
        // The white king stands on d1, not e1, Black has no rooks, and no pawn is on the board
        // that could have passed e3. All four rights and the square are dropped, yet the position
        // is still read: a claim that does not fit the men is no fault in the text.
        const auto rights = readFen("4k3/8/8/8/8/8/8/R2K3R w KQkq e3 0 1");
        ASSERT_TRUE(rights);
        EXPECT_EQ(fenText(*rights), "4k3/8/8/8/8/8/8/R2K3R w - - 0 1");
        // Faults in the text itself are still refused and not mended: no text, too few ranks, an
        // unknown side.
        for (const char* bad : { "", "8/8/8 w - - 0 1", "4k3/8/8/8/8/8/8/4K3 x - - 0 1" })
            EXPECT_FALSE(readFen(bad)) << bad;
    }

    // Where several faults meet, the expected text also fixes which is named first. With fifteen
    // queens on both sides it is White's, and for the 24 white men with all eight pawns it is the
    // number of men, not the promotions.
    TEST(PositionFen, ValidityProblems)
    {
        struct Row {
            const char* fen;
            Variant variant;
            // Empty where the position has no problem.
            const char* problem;
        };
        // Promoted men are those beyond the first set, and pawns gone are 8 less the pawns left.
        // Nine queens and no pawns give 8 against 8, which passes; with one pawn left it is 8
        // against 7, which does not. In crazyhouse the hand of 30 men and two kings make 32, so
        // one more queen is too many. With Q~ on the board and all 16 pawns still there, the mark
        // alone shows a promoted man, 1 against 0.
        const Row rows[] = {
            { "4k3/8/8/8/8/8/8/4K3 w - - 0 1", Variant::Chess, "" },
            { "4k3/8/8/8/8/8/8/3KK3 w - - 0 1", Variant::Chess, "White has more than one king" },
            { "8/8/8/8/8/8/8/4K3 w - - 0 1", Variant::Chess, "Black has no king" },
            { "4k3/8/8/8/8/8/8/3KK3 w - - 0 1", Variant::Giveaway, "" },
            { "P3k3/8/8/8/8/8/8/4K3 w - - 0 1", Variant::Chess,
                "a pawn stands on the first or last rank" },
            { "4k3/8/8/8/8/8/8/4R1K1 w - - 0 1", Variant::Chess,
                "Black is in check with White to move" },
            { "4k3/8/8/8/8/8/8/4r1K1 w - - 0 1", Variant::Chess, "" },
            // Thirty queens: no game gets there.
            { "qqqqqqqk/qqqqqqqq/8/8/8/8/QQQQQQQQ/KQQQQQQQ w - - 0 1", Variant::Chess,
                "White has more promoted men than pawns gone" },
            { "qqqqqqqk/qqqqqqqq/8/8/8/8/QQQQQQQQ/KQQQQQQQ w - - 0 1", Variant::ThreeChecks,
                "White has more promoted men than pawns gone" },
            { "kqqqqqqq/qqq5/8/8/8/8/8/7K w - - 0 1", Variant::Chess960,
                "Black has more promoted men than pawns gone" },
            { "4k3/pppppppp/p7/8/8/8/8/4K3 w - - 0 1", Variant::Chess,
                "Black has more than 8 pawns" },
            // Nine queens and eight pawns gone: every promotion made.
            { "kqqqqqqq/qq6/8/8/8/8/QQ6/KQQQQQQQ w - - 0 1", Variant::Chess, "" },
            { "kqqqqqqq/qq6/8/8/8/8/QQP5/KQQQQQQQ w - - 0 1", Variant::Chess,
                "White has more promoted men than pawns gone" },
            { "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", Variant::Chess, "" },
            { "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPP1/RNBQKBNN w Qkq - 0 1", Variant::Chess, "" },
            { "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNN w Qkq - 0 1", Variant::Chess,
                "White has more promoted men than pawns gone" },
            // Giveaway: a pawn may become a king, and no king is needed.
            { "k7/8/8/8/8/8/1PPPPPPP/KK6 w - - 0 1", Variant::Giveaway, "" },
            { "k7/8/8/8/8/8/PPPPPPPP/KK6 w - - 0 1", Variant::Giveaway,
                "White has more promoted men than pawns gone" },
            { "qqqqqqqq/qqqqqqqq/8/8/8/8/QQQQQQQQ/QQQQQQQQ w - - 0 1", Variant::Giveaway,
                "White has more promoted men than pawns gone" },
            { "4k3/8/8/8/8/QQQQQQQQ/PPPPPPPP/RNBQKBNR w - - 0 1", Variant::Chess,
                "White has more than 16 men" },
            // Crazyhouse: men change sides, so the two sides and their hands count together.
            { "4k3/8/8/8/8/8/8/4K3[QQRRRRBBBBNNNNPPPPPPPPPPPPPPPP] w - - 0 1", Variant::Crazyhouse,
                "" },
            { "4k3/8/8/8/8/8/8/4K3[QQRRRRBBBBNNNNPPPPPPPPPPPPPPPPq] w - - 0 1", Variant::Crazyhouse,
                "the two sides have more than 32 men" },
            { "4k3/8/8/8/8/8/8/Q~3K3[QQRRRBBBBNNNNPPPPPPPPPPPPPPPP] w - - 0 1", Variant::Crazyhouse,
                "the two sides have more promoted men than pawns gone" },
        };
        // The result of readFen is dereferenced unchecked, so a row added here must be readable in
        // its variant, however impossible its men are.
        for (const Row& row : rows)
            EXPECT_EQ(validityProblem(*readFen(row.fen, row.variant)), row.problem) << row.fen;
    }

} // namespace
} // namespace corvane::rules
