/*
 * Checks both directions between moves and their text: a token from a game or a user is resolved
 * to one legal move of a position, and a legal move is written as SAN. Resolving depends on the
 * position, so the same token can name a move in one and nothing in another. Whatever is
 * malformed, illegal or fits more than one move gives no move rather than a guess. Expected moves
 * are written as plain coordinates, with the promotion piece after an equals sign.
 */
#include "openings/move_notation.h"

#include "openings/support/explorer_lines.h"
#include "rules/move_text.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    using testing::afterMoves;
    using testing::positionFromFen;

    // Turns the optional result into text, so a refused token can stand in the tables as "none"
    // beside the coordinates.
    std::string resolved(const ExplorerPosition& position, const char* token)
    {
        const auto move = resolveMoveToken(position, token);
        return move ? rules::coordinateText(*move) : "none";
    }

    TEST(MoveNotation, TokensOfTheStartPosition)
    {
        const ExplorerPosition start;
        // Check and annotation marks at the end are dropped without being verified: Nf3+ gives no
        // check here and still resolves. Well-formed tokens fail when no piece can make the move:
        // Nb1d2 and Kf1 meet White's own pieces, and O-O has the bishop and knight in its way.
        const std::pair<const char*, const char*> rows[] = {
            { "e4", "e2e4" },
            { "e3", "e2e3" },
            { "Nf3", "g1f3" },
            { "Nf3+", "g1f3" },
            { "e4!", "e2e4" },
            { "Nf3?!", "g1f3" },
            { "g1f3", "g1f3" },
            { "e2e4", "e2e4" },
            { "e5", "none" },
            { "Nf4", "none" },
            { "e2e9", "none" },
            { "e2e5", "none" },
            { "Nb1d2", "none" },
            { "Kf1", "none" },
            { "O-O", "none" },
            { "x", "none" },
            { "", "none" },
            { "Zf3", "none" },
        };
        for (const auto& [token, expected] : rows)
            EXPECT_EQ(resolved(start, token), expected) << token;
    }

    TEST(MoveNotation, PawnCaptures)
    {
        const auto scandinavian = afterMoves({ "e4", "d5" });
        EXPECT_EQ(resolved(scandinavian, "exd5"), "e4d5");
        EXPECT_EQ(resolved(scandinavian, "exd"), "e4d5");
        // The start square is accepted in plain coordinates, as in e5d6 below, but not together
        // with the capture sign.
        EXPECT_EQ(resolved(scandinavian, "e4xd5"), "none");
        EXPECT_EQ(resolved(scandinavian, "exf5"), "none");
        const auto promotion = positionFromFen("3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1");
        EXPECT_EQ(resolved(promotion, "exd8=Q"), "e7d8=Q");
        EXPECT_EQ(resolved(promotion, "e8=N"), "e7e8=N");
        // Without its piece the token names the queen's move.
        EXPECT_EQ(resolved(promotion, "e8"), "e7e8=Q");
        // The promotion piece needs its equals sign.
        EXPECT_EQ(resolved(promotion, "e8Q"), "none");
        EXPECT_EQ(resolved(promotion, "e7e8=R"), "e7e8=R");
        const auto enPassant = afterMoves({ "e4", "a6", "e5", "d5" });
        // The target d6 is empty, so a pawn capture cannot be recognised by a piece standing
        // there.
        EXPECT_EQ(resolved(enPassant, "exd6"), "e5d6");
        EXPECT_EQ(resolved(enPassant, "e5d6"), "e5d6");
        // Two e-pawns can take on the d-file: the short form names neither.
        const auto doubled = positionFromFen("4k3/3p4/4P3/3p4/4P3/8/8/4K3 w - - 0 1");
        EXPECT_EQ(resolved(doubled, "exd"), "none");
        // The rank settles what the file alone could not: only the e4 pawn reaches d5 and only the
        // e6 pawn reaches d7.
        EXPECT_EQ(resolved(doubled, "exd5"), "e4d5");
        EXPECT_EQ(resolved(doubled, "exd7"), "e6d7");
    }

    TEST(MoveNotation, PieceDisambiguation)
    {
        constexpr const char* knights = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
        constexpr const char* stacked = "4k3/8/8/6N1/8/8/8/4K1N1 w - - 0 1";
        constexpr const char* rooks = "3k4/8/8/8/4R3/8/8/R3r1K1 w - - 0 1";
        constexpr const char* three = "4k3/7N/8/8/8/5N1N/8/4K3 w - - 0 1";
        // The knight on d2 comes first but is pinned by the bishop on b4.
        constexpr const char* pinned = "4k3/8/8/6N1/1b6/8/3N4/4K3 w - - 0 1";
        struct Row {
            const char* fen;
            const char* token;
            const char* move;
        };
        // A file or a rank may pick the piece. Three knights reach g5, and the one on h3 shares
        // its file with h7 and its rank with f3, so it needs its full square; Nf3g5, where the
        // file alone would do, is refused. N7xg5 resolves although g5 is empty, so the capture
        // sign does not have to be true.
        const Row rows[] = {
            { knights, "Nbd2", "b1d2" },
            { knights, "Nfd2", "f3d2" },
            { stacked, "N1h3", "g1h3" },
            { stacked, "N5h3", "g5h3" },
            { rooks, "Rexe1", "e4e1" },
            { rooks, "Raxe1", "a1e1" },
            { rooks, "R1xe1", "a1e1" },
            { rooks, "R4xe1", "e4e1" },
            { rooks, "Rexe1xe1", "none" },
            { rooks, "Rzxe1", "none" },
            { three, "Nh3g5", "h3g5" },
            { three, "N7xg5", "h7g5" },
            { three, "Nh7xg5", "none" },
            { three, "Nf3g5", "none" },
            { pinned, "Ne4", "g5e4" },
            // A token that fits two legal moves is ambiguous and names neither.
            { knights, "Nd2", "none" },
            { three, "Ng5", "none" },
            { three, "Nhg5", "none" },
            { rooks, "Rxe1", "none" },
        };
        for (const Row& row : rows)
            EXPECT_EQ(resolved(positionFromFen(row.fen), row.token), row.move) << row.token;
    }

    TEST(MoveNotation, Castling)
    {
        const auto ready = afterMoves({ "e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5" });
        // Letters, zeros and a check mark all lead to the king's two-square move.
        for (const char* token : { "O-O", "0-0", "o-o", "O-O+", "e1g1" })
            EXPECT_EQ(resolved(ready, token), "e1g1") << token;
        EXPECT_EQ(resolved(ready, "O-O-O"), "none");
        // The king is back on e1 with its path free, but it has moved, so the token finds no legal
        // castling.
        const auto moved
            = afterMoves({ "e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5", "Kf1", "Nf6", "Ke1", "d6" });
        EXPECT_EQ(resolved(moved, "O-O"), "none");
    }

    TEST(MoveNotation, SanText)
    {
        struct Row {
            const char* name;
            const char* fen;
            const char* move;
            const char* san;
        };
        // The origin is added only as far as needed: the file first, then the rank when the file
        // is shared, then the whole square when both are. A pawn capture names its file even with
        // one pawn on the board. The queen made on e8 looks along the rank at h8 and earns the
        // plus; the knight there does not.
        const Row rows[] = {
            { "pawn push", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2e4", "e4" },
            { "pawn capture", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5" },
            { "promotion", "7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8=N", "e8=N" },
            { "promotion without a piece", "7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8", "e8=Q+" },
            { "file", "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2" },
            { "rank", "4k3/8/8/6N1/8/8/8/4K1N1 w - - 0 1", "g1h3", "N1h3" },
            { "square", "4k3/7N/8/8/8/5N1N/8/4K3 w - - 0 1", "h3g5", "Nh3g5" },
            { "capture", "7k/8/8/8/8/8/4p3/4RK2 w - - 0 1", "e1e2", "Rxe2" },
            { "check", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", "Ra8+" },
            { "mate", "4k3/R7/8/8/8/8/8/1R2K3 w - - 0 1", "b1b8", "Rb8#" },
            { "castle", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", "O-O-O" },
            { "black", "4k2r/8/8/8/8/8/8/4K3 b k - 0 1", "e8g8", "O-O" },
        };
        for (const Row& row : rows) {
            const auto position = positionFromFen(row.fen);
            // The position is the one before the move, which decides on captures and rival pieces.
            // The move text is dereferenced unchecked, so each row must hold a readable one.
            EXPECT_EQ(sanText(position, *rules::boardMoveOfText(row.move)), row.san) << row.name;
        }
    }

} // namespace
} // namespace corvane::openings
