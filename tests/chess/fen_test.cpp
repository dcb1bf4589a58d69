/*
 * Pins how FEN text becomes a position and back. Two tests also write the position out and compare
 * whole strings, so a changed field order or default shows there; the others read single fields or
 * expect a refusal. A parse that should succeed is asserted before it is dereferenced, so a
 * failure ends that test.
 */
#include "chess/fen.h"

#include <gtest/gtest.h>

namespace corvane::chess {
namespace {

    constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

    TEST(Fen, StartPositionRoundTrip)
    {
        const auto position = parseFen(kStart);
        ASSERT_TRUE(position);
        EXPECT_EQ(position->board, standardStartPosition());
        EXPECT_TRUE(position->whiteToMove);
        EXPECT_EQ(position->castling, "KQkq");
        EXPECT_EQ(position->enPassant, kNoSquare);
        EXPECT_EQ(fenText(*position), kStart);
    }

    TEST(Fen, FieldsAfterThePlacement)
    {
        // Departs from the usual text in two places: the bracketed hand follows the placement
        // directly, and castling names rook files, "Hh", instead of K and Q.
        const auto position
            = parseFen("rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR[Qn] b Hh c6 3 12");
        ASSERT_TRUE(position);
        EXPECT_FALSE(position->whiteToMove);
        EXPECT_EQ(position->castling, "Hh");
        EXPECT_EQ(position->enPassant, *squareFromName("c6"));
        EXPECT_EQ(position->halfmoveClock, 3);
        EXPECT_EQ(position->fullmoveNumber, 12);
        EXPECT_EQ(position->hand, "Qn");
        EXPECT_EQ(position->board[*squareFromName("c5")], piece::blackPawn);
    }

    TEST(Fen, PlacementAloneTakesDefaults)
    {
        const auto position = parseFen("8/8/8/8/8/8/8/K6k");
        ASSERT_TRUE(position);
        // The missing fields become white to move, no castling, no en passant square, and counters
        // 0 and 1.
        EXPECT_EQ(fenText(*position), "8/8/8/8/8/8/8/K6k w - - 0 1");
    }

    TEST(Fen, MalformedTextIsRefused)
    {
        // Apart from the empty text, each row breaks one thing, so its name tells which check let
        // it through. In "8p" the 8 already fills the rank and the pawn would be a ninth square.
        const std::pair<const char*, const char*> rows[] = {
            { "empty", "" },
            { "seven ranks", "8/8/8/8/8/8/8 w - - 0 1" },
            { "nine ranks", "8/8/8/8/8/8/8/8/8 w - - 0 1" },
            { "rank too long", "9/8/8/8/8/8/8/8 w - - 0 1" },
            { "rank too short", "7/8/8/8/8/8/8/8 w - - 0 1" },
            { "piece past the rank", "8p/8/8/8/8/8/8/8 w - - 0 1" },
            { "unknown letter", "8/8/8/8/8/8/8/7x w - - 0 1" },
            { "bad side", "8/8/8/8/8/8/8/8 x - - 0 1" },
            { "bad castling", "8/8/8/8/8/8/8/8 w KQxz - 0 1" },
            { "bad en passant", "8/8/8/8/8/8/8/8 w - e9 0 1" },
            { "negative counter", "8/8/8/8/8/8/8/8 w - - -1 1" },
            { "unclosed hand", "8/8/8/8/8/8/8/8[Pn w - - 0 1" },
        };
        for (const auto& [name, text] : rows)
            EXPECT_FALSE(parseFen(text)) << name;
    }

    TEST(Fen, SquareNamesAndLetters)
    {
        EXPECT_EQ(squareName(0), "a8");
        EXPECT_EQ(squareName(63), "h1");
        EXPECT_EQ(squareName(64), "");
        EXPECT_EQ(pieceLetter(piece::whiteKnight), 'N');
        EXPECT_EQ(pieceLetter(piece::blackKing), 'k');
        EXPECT_EQ(pieceLetter(13), ' ');
    }

} // namespace
} // namespace corvane::chess
