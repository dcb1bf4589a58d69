/*
 * Checks the move generators on small hand-built boards, comparing the exact order of the moves as
 * well as which moves appear. Most boards are written with square names. boardWith turns the names
 * into indices, a generator appends from/to pairs to a list, and targets turns the destinations
 * back into names for comparison. The generators return the length of the list after appending, so
 * a second call on the same list returns a running total. The reversed-board test uses raw indices
 * instead, because the name helpers assume that a8 is index 0.
 */
#include "session/pseudo_legal_moves.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace corvane::session {
namespace {

    using namespace piece;

    // The result is unwrapped without a check, so the name has to be a square that squareFromName
    // accepts.
    int32_t at(std::string_view name)
    {
        return chess::squareFromName(name).value();
    }

    // Squares that are not listed keep the value-initialised code, which the generators treat as
    // empty. If a square is listed twice, the later entry wins.
    Board boardWith(std::initializer_list<std::pair<std::string_view, int32_t>> pieces)
    {
        Board board {};
        for (const auto& [name, code] : pieces)
            board[at(name)] = code;
        return board;
    }

    // Index 0 is a8 and 63 is h1, so the rank falls as the index grows. For 36, 36 % 8 = 4 gives
    // 'e' and 36 / 8 = 4 gives '8' - 4 = '4', hence e4.
    std::string nameOf(int32_t square)
    {
        return { static_cast<char>('a' + square % 8), static_cast<char>('8' - square / 8) };
    }

    // Keeps the list order and drops the from square, so the comparison covers order and
    // destination but not the origin.
    std::vector<std::string> targets(const PseudoMoves& moves)
    {
        std::vector<std::string> names;
        for (const PseudoMove& move : moves)
            names.push_back(nameOf(move.to));
        return names;
    }

    enum class Generator { Pawn, Bishop, Rook, Knight };

    // One table row. The code says which piece the generator looks for on the board, and expected
    // lists the destinations in generation order. enPassant reaches only the pawn generator.
    struct OrderCase {
        const char* name;
        Generator generator;
        Board board;
        int colour;
        int32_t code;
        int32_t enPassant;
        std::vector<std::string> expected;
    };

    // Passes 1 as the pawn generator's orientation argument, which fits boards with a8 at index 0,
    // where White moves toward lower indices. The result is the list length the generator reports.
    int run(const OrderCase& row, PseudoMoves& moves)
    {
        switch (row.generator) {
        case Generator::Pawn:
            return generatePawnMoves(moves, row.board, row.colour, row.code, 1, row.enPassant);
        case Generator::Bishop:
            return generateBishopMoves(moves, row.board, row.colour, row.code);
        case Generator::Rook:
            return generateRookMoves(moves, row.board, row.colour, row.code);
        case Generator::Knight:
            return generateKnightMoves(moves, row.board, row.colour, row.code);
        }
        // Reached only for a value outside the enumerators, since each case returns.
        return 0;
    }

    TEST(PseudoLegalMoves, ListsTargetsInTheFixedOrder)
    {
        // The expected orders follow fixed index steps. From e4 (36) the bishop goes +9, +7, -7,
        // -9, so f3 (45) comes first, and the rook goes +8, +1, -8, -1. The knight goes +10, +17,
        // +6, +15, -10, -17, -6, -15. A pawn lists its double step before the single one and
        // captures last. Pawns are found in ascending index order, so a7 (8) comes before b7 (9).
        const OrderCase rows[] {
            { "bishop alone on e4", Generator::Bishop, boardWith({ { "e4", whiteBishop } }),
                kWhiteMover, whiteBishop, kNoSquare,
                { "f3", "g2", "h1", "d3", "c2", "b1", "f5", "g6", "h7", "d5", "c6", "b7", "a8" } },
            { "bishop blocked by own knight, stopped by an enemy", Generator::Bishop,
                boardWith({ { "e4", whiteBishop }, { "f3", whiteKnight }, { "b7", blackKnight } }),
                kWhiteMover, whiteBishop, kNoSquare,
                { "d3", "c2", "b1", "f5", "g6", "h7", "d5", "c6", "b7" } },
            { "rook alone on e4", Generator::Rook, boardWith({ { "e4", whiteRook } }), kWhiteMover,
                whiteRook, kNoSquare,
                { "e3", "e2", "e1", "f4", "g4", "h4", "e5", "e6", "e7", "e8", "d4", "c4", "b4",
                    "a4" } },
            { "knight alone on e4", Generator::Knight, boardWith({ { "e4", whiteKnight } }),
                kWhiteMover, whiteKnight, kNoSquare,
                { "g3", "f2", "c3", "d2", "c5", "d6", "g5", "f6" } },
            { "knight in the a1 corner", Generator::Knight, boardWith({ { "a1", whiteKnight } }),
                kWhiteMover, whiteKnight, kNoSquare, { "c2", "b3" } },
            { "knight in the h8 corner", Generator::Knight, boardWith({ { "h8", blackKnight } }),
                kBlackMover, blackKnight, kNoSquare, { "f7", "g6" } },
            { "knight never lands on its own pieces", Generator::Knight,
                boardWith({ { "e4", whiteKnight }, { "g3", whitePawn }, { "c5", blackPawn } }),
                kWhiteMover, whiteKnight, kNoSquare, { "f2", "c3", "d2", "c5", "d6", "g5", "f6" } },
            { "pawn on a2 takes only toward the b-file", Generator::Pawn,
                boardWith({ { "a2", whitePawn }, { "b3", blackKnight } }), kWhiteMover, whitePawn,
                kNoSquare, { "a4", "a3", "b3" } },
            { "pawn on h2 takes only toward the g-file", Generator::Pawn,
                boardWith({ { "h2", whitePawn }, { "g3", blackRook } }), kWhiteMover, whitePawn,
                kNoSquare, { "h4", "h3", "g3" } },
            { "en passant onto the record's square", Generator::Pawn,
                boardWith({ { "e5", whitePawn }, { "f5", blackPawn } }), kWhiteMover, whitePawn,
                at("f6"), { "e6", "f6" } },
            { "no en passant without the record's square", Generator::Pawn,
                boardWith({ { "e5", whitePawn }, { "f5", blackPawn } }), kWhiteMover, whitePawn,
                kNoSquare, { "e6" } },
            { "no en passant onto another square", Generator::Pawn,
                boardWith({ { "e5", whitePawn }, { "f5", blackPawn }, { "d5", blackPawn } }),
                kWhiteMover, whitePawn, at("d6"), { "e6", "d6" } },
            { "a piece on the target is a capture, not en passant", Generator::Pawn,
                boardWith({ { "e5", whitePawn }, { "f5", blackPawn }, { "f6", blackBishop } }),
                kWhiteMover, whitePawn, at("f6"), { "e6", "f6" } },
            { "black pawns scanned from a7", Generator::Pawn,
                boardWith({ { "a7", blackPawn }, { "b7", blackPawn } }), kBlackMover, blackPawn,
                kNoSquare, { "a5", "a6", "b5", "b6" } },
            { "black en passant toward the h-file", Generator::Pawn,
                boardWith({ { "d4", blackPawn }, { "e4", whitePawn } }), kBlackMover, blackPawn,
                at("e3"), { "d3", "e3" } },
            { "pawn on the last rank has no push", Generator::Pawn,
                boardWith({ { "c8", whitePawn } }), kWhiteMover, whitePawn, kNoSquare, {} },
            { "blocked pawn has no double step", Generator::Pawn,
                boardWith({ { "d2", whitePawn }, { "d3", blackKnight } }), kWhiteMover, whitePawn,
                kNoSquare, {} },
            { "piece code standing nowhere", Generator::Rook, boardWith({ { "e4", whiteBishop } }),
                kWhiteMover, whiteRook, kNoSquare, {} },
        };
        for (const OrderCase& row : rows) {
            // A fresh list for each row makes the returned length equal to this row's own number
            // of moves.
            PseudoMoves moves;
            const int count = run(row, moves);
            EXPECT_EQ(targets(moves), row.expected) << row.name;
            EXPECT_EQ(count, static_cast<int>(moves.size())) << row.name;
        }
    }

    TEST(PseudoLegalMoves, AppendsAfterWhatTheListHeld)
    {
        PseudoMoves moves(5, PseudoMove { 7, 7 });
        const Board board = boardWith({ { "e4", whiteBishop } });
        // The lone bishop on e4 has 13 moves, and the return value counts the five entries already
        // present: 5 + 13 = 18.
        EXPECT_EQ(generateBishopMoves(moves, board, kWhiteMover, whiteBishop), 18);
        // Stops the test on a wrong size, because the checks below index into the list.
        ASSERT_EQ(moves.size(), 18u);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(moves[i], (PseudoMove { 7, 7 })) << i;
        EXPECT_EQ(moves[5], (PseudoMove { at("e4"), at("f3") }));
    }

    TEST(PseudoLegalMoves, QueenIsBishopListThenRookList)
    {
        const Board board
            = boardWith({ { "d1", whiteQueen }, { "d2", whitePawn }, { "e2", whitePawn } });
        PseudoMoves moves;
        // The generators search for the code they are given, so passing the queen's code makes
        // them produce queen moves. The pawn on e2 closes one diagonal and leaves c2, b3 and a4.
        const int afterBishop = generateBishopMoves(moves, board, kWhiteMover, whiteQueen);
        // Appends to the same list: four squares toward h1 and three toward a1, with d2 blocked,
        // so 3 + 7 = 10.
        const int afterRook = generateRookMoves(moves, board, kWhiteMover, whiteQueen);
        EXPECT_EQ(afterBishop, 3);
        EXPECT_EQ(targets(moves),
            (std::vector<std::string> {
                "c2", "b3", "a4", "e1", "f1", "g1", "h1", "c1", "b1", "a1" }));
        EXPECT_EQ(afterRook, 10);
    }

    TEST(PseudoLegalMoves, ReversedBoardMovesWhiteTowardHigherIndices)
    {
        // Stored reversed (Black at the bottom): a White pawn on index 8 stands on g2.
        Board board {};
        board[8] = whitePawn;
        PseudoMoves moves;
        // Orientation 0 makes White move up the indices: the double step is 8 + 16 = 24 and the
        // single step 8 + 8 = 16.
        generatePawnMoves(moves, board, kWhiteMover, whitePawn, 0, kNoSquare);
        EXPECT_EQ(moves, (PseudoMoves { { 8, 24 }, { 8, 16 } }));

        // A Black pawn on that board moves toward lower indices, and takes en passant only onto
        // the square given in stored orientation.
        Board reversed {};
        reversed[25] = blackPawn;
        reversed[24] = whitePawn;
        moves.clear();
        // The White pawn on 24 is beside the Black pawn on 25. The en passant square 16 lies one
        // row past it, at 24 - 8, and is reached from 25 by a step of -9.
        generatePawnMoves(moves, reversed, kBlackMover, blackPawn, 0, 16);
        EXPECT_EQ(moves, (PseudoMoves { { 25, 17 }, { 25, 16 } }));
    }

    TEST(PseudoLegalMoves, SlidersDoNotWrapAroundTheBoardEdge)
    {
        // Both pieces stand on an edge, where plain index steps would jump across the board: h4
        // (39) + 1 is a3 (40), and a5 (24) + 7 is h5 (31).
        const Board board = boardWith({ { "h4", whiteRook }, { "a5", whiteBishop } });
        PseudoMoves rook;
        generateRookMoves(rook, board, kWhiteMover, whiteRook);
        EXPECT_EQ(targets(rook),
            (std::vector<std::string> { "h3", "h2", "h1", "h5", "h6", "h7", "h8", "g4", "f4", "e4",
                "d4", "c4", "b4", "a4" }));
        PseudoMoves bishop;
        generateBishopMoves(bishop, board, kWhiteMover, whiteBishop);
        EXPECT_EQ(targets(bishop),
            (std::vector<std::string> { "b4", "c3", "d2", "e1", "b6", "c7", "d8" }));
    }

    TEST(PseudoLegalMoves, ColourTestsKeepEmptySquaresApart)
    {
        // An empty square counts as a match for White, so a match alone does not prove that a
        // piece is there. Code that needs a White piece must also compare with empty.
        EXPECT_TRUE(pieceMatchesColor(empty, kWhiteMover));
        EXPECT_FALSE(pieceMatchesColor(empty, kBlackMover));
        EXPECT_TRUE(pieceMatchesColor(blackPawn, 3));
        PseudoMoves moves(2);
        // The return value is the new length, 2 + 1, not the index of the added move.
        EXPECT_EQ(addPseudoMove(1, 2, moves), 3);
        EXPECT_EQ(moves.back(), (PseudoMove { 1, 2 }));
    }

} // namespace
} // namespace corvane::session
