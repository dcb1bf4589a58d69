/*
 * Checks short algebraic notation both ways. The writer tests turn coordinate moves into SAN, one
 * at a time with sanText and as a whole line with sanLine, which plays the moves as it goes. The
 * reader test resolves a token against a position and writes the move found as coordinates, or
 * "none" if there is none. Both depend on the legal moves of the position, since these decide
 * which rivals count and what a token can mean.
 */
#include "rules/san_reader.h"
#include "rules/san_writer.h"

#include "rules/move_text.h"
#include "rules/position_fen.h"

#include <gtest/gtest.h>

namespace corvane::rules {
namespace {

    // An unreadable text gives a default Position, so callers have a value to work with in any
    // case. A row that expects a move then fails at its own check and not in here.
    Position fen(const char* text, Variant variant = Variant::Chess)
    {
        return readFen(text, variant).value_or(Position {});
    }

    TEST(San, WriterTable)
    {
        struct Row {
            const char* name;
            Variant variant;
            const char* fen;
            const char* move;
            const char* san;
        };
        // The origin is named as briefly as will do: by file (Nbd2), by rank if a rival shares the
        // file (N1h3), by square if rivals share both. Knights on h7 and f3 can reach g5 too, one
        // on the file and one on the rank of h3, hence Nh3g5. A pinned rival cannot move and does
        // not count. "#" marks a won game and not just mate: a third check and an exploded king
        // get it as well.
        const Row rows[] = {
            { "pawn capture", Variant::Chess, "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5" },
            { "promotion", Variant::Chess, "7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8=N", "e8=N" },
            { "file", Variant::Chess, "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2" },
            { "rank", Variant::Chess, "4k3/8/8/6N1/8/8/8/4K1N1 w - - 0 1", "g1h3", "N1h3" },
            { "square", Variant::Chess, "4k3/7N/8/8/8/5N1N/8/4K3 w - - 0 1", "h3g5", "Nh3g5" },
            { "pinned rival", Variant::Chess, "4k3/4r3/8/8/8/5N2/4N3/1N2K3 w - - 0 1", "b1c3",
                "Nc3" },
            { "mate", Variant::Chess, "4k3/R7/8/8/8/8/8/1R2K3 w - - 0 1", "b1b8", "Rb8#" },
            { "castle", Variant::Chess, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", "O-O-O" },
            { "chess960 castle", Variant::Chess960, "1r4k1/8/8/8/8/8/8/1R4K1 w Bb - 0 1", "o-o-o",
                "O-O-O" },
            { "drop", Variant::Crazyhouse, "4k3/8/8/8/8/8/8/4K3[N] w - - 0 1", "N@f6", "N@f6+" },
            { "giveaway has no check", Variant::Giveaway, "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8",
                "Ra8" },
            { "check", Variant::Chess, "4k3/8/8/7p/8/8/8/R3K3 w - - 0 1", "a1a8", "Ra8+" },
            { "back-rank mate by Black", Variant::Chess, "k7/8/8/8/8/8/1r3PPP/6K1 b - - 0 1",
                "b2b1", "Rb1#" },
            { "first check of three", Variant::ThreeChecks, "4k3/8/8/8/8/8/8/R3K3 w - - 0 1",
                "a1a8", "Ra8+" },
            { "third check wins", Variant::ThreeChecks, "4k3/8/8/8/8/8/8/R3K3 w - - 0 1 +2+0",
                "a1a8", "Ra8#" },
            { "atomic king exploded", Variant::Atomic, "4k3/3p4/8/8/8/8/8/3RK3 w - - 0 1", "d1d7",
                "Rxd7#" },
            { "atomic check", Variant::Atomic, "3k4/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", "Ra8+" },
            // Touching kings are never in check in atomic.
            { "atomic kings side by side", Variant::Atomic, "8/8/8/8/8/3k4/4K3/R7 w - - 0 1",
                "a1a3", "Ra3" },
            { "loser's check", Variant::Losers, "4k3/8/8/7p/8/8/8/R3K3 w - - 0 1", "a1a8", "Ra8+" },
            // In loser's chess the side that is mated wins: no mark of a won game.
            { "loser's mate", Variant::Losers, "k7/8/1K6/3p4/8/8/8/7R w - - 0 1", "h1h8", "Rh8+" },
        };
        for (const Row& row : rows) {
            const Position position = fen(row.fen, row.variant);
            // The move is looked up in the position, which is how the Chess960 castle "o-o-o" and
            // the drop "N@f6" can stand in the same column as plain squares.
            const auto move = moveFromCoordinates(position, row.move);
            ASSERT_TRUE(move) << row.name;
            EXPECT_EQ(sanText(position, *move), row.san) << row.name;
        }
        // The offline display: no marks, and a pinned rival still names the origin.
        const SanOptions display { false, true, {} };
        // The knight on e2 is pinned by the rook on e7, and the table above writes the same move
        // as Nc3. Each move written is followed by a blank, the last one too.
        EXPECT_EQ(sanLine(fen("4k3/4r3/8/8/8/5N2/4N3/1N2K3 w - - 0 1"), "b1c3 e7e6", display),
            "Nbc3 Re6 ");
        // The later moves only make sense once the earlier ones are played: the pawn is on d6
        // after taking en passant, so "d6d7" becomes d7.
        EXPECT_EQ(sanLine(fen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"), "e5d6 e8f8 d6d7", display),
            "exd6 Kf8 d7 ");
        // No move can be played on a default position, and the text comes back unchanged, with no
        // blank added.
        EXPECT_EQ(sanLine(Position {}, "e2e4 e7e", display), "e2e4 e7e");
        const struct {
            const char* name;
            const char* fen;
            const char* moves;
            // What sanLine must give, with the closing blank. The row of mere blanks has no move
            // to write and comes back as it is.
            const char* san;
        } lines[] = {
            { "opening", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                "e2e4 e7e5 g1f3 b8c6 f1b5", "e4 e5 Nf3 Nc6 Bb5 " },
            { "castling moves the rook", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1 e8d8 f1f8",
                "O-O Kd8 Rf8 " },
            { "rook rank", "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", "R1a3 " },
            // Rivals on the origin's file and elsewhere: only the rank tells the knight apart.
            { "rivals on the file and off it", "4k3/8/8/8/8/1N3N2/8/1N2K3 w - - 0 1", "b1d2",
                "N1d2 " },
            { "rivals on the file and on the rank", "4k3/8/8/Q7/8/8/8/Q3Q1K1 w - - 0 1", "a1e5",
                "Qa1e5 " },
            { "promotion with equals sign", "8/4P3/8/8/8/8/8/k3K3 w - - 0 1", "e7e8=Q a1b2 e8b8",
                "e8=Q Kb2 Qb8 " },
            { "promotion in five characters", "8/4P3/8/8/8/8/8/k3K3 w - - 0 1", "e7e8n a1b2 e8d6",
                "e8=N Kb2 Nd6 " },
            { "many queens", "QQQQQQQQ/8/8/8/8/8/8/k3K3 w - - 0 1", "b8a7", "Qba7 " },
            { "blanks only", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "   ", "   " },
        };
        // The lines of this table are read as chess, whereas the table above names a variant for
        // each row.
        for (const auto& line : lines)
            EXPECT_EQ(sanLine(fen(line.fen), line.moves, display), line.san) << line.name;
    }

    TEST(San, ReaderTable)
    {
        struct Row {
            const char* name;
            Variant variant;
            const char* fen;
            const char* token;
            // Coordinates as the position writes them, or "none" where the token must not resolve.
            const char* move;
        };
        constexpr const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
        // The pawn on e7 can step to e8 or take the rook on d8, so one position serves for both
        // kinds of promotion and for the letters a variant allows.
        constexpr const char* promotion = "3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1";
        // An origin is taken only as far as it is needed: "Ng1f3" is refused because no other
        // knight reaches f3, while "Nh3g5" has rivals on h7 and f3. Too little is refused as well,
        // as with "Nd2" when knights on b1 and f3 can both go there. Marks and en passant notes
        // are passed over, but "ep" alone leaves no move to read. Castling may be spelt with
        // letters O or zeros, with or without dashes.
        const Row rows[] = {
            { "pawn", Variant::Chess, start, "e4", "e2e4" },
            { "piece with marks", Variant::Chess, start, "Nf3+?!", "g1f3" },
            { "coordinates", Variant::Chess, start, "g1f3", "g1f3" },
            { "illegal", Variant::Chess, start, "e5", "none" },
            { "long form", Variant::Chess, start, "Ng1f3", "none" },
            { "capture promotion", Variant::Chess, promotion, "exd8=Q", "e7d8=Q" },
            { "promotion to a queen by default", Variant::Chess, promotion, "e8", "e7e8=Q" },
            { "no king in chess", Variant::Chess, promotion, "e8=K", "none" },
            { "king in giveaway", Variant::Giveaway, promotion, "exd8=K", "e7d8=K" },
            { "short pawn capture", Variant::Chess, "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "exd",
                "e4d5" },
            { "ambiguous", Variant::Chess, "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nd2", "none" },
            { "file", Variant::Chess, "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nbd2", "b1d2" },
            { "pinned rival needs no file", Variant::Chess, "4k3/8/8/6N1/1b6/8/3N4/4K3 w - - 0 1",
                "Ne4", "g5e4" },
            { "whole square only where needed", Variant::Chess, "4k3/7N/8/8/8/5N1N/8/4K3 w - - 0 1",
                "Nh3g5", "h3g5" },
            { "castle", Variant::Chess, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "0-0", "e1g1" },
            { "castle without a dash", Variant::Chess, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "OO",
                "e1g1" },
            { "long castle without dashes", Variant::Chess, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1",
                "OOO+", "e1c1" },
            { "castle with zeros", Variant::Chess, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "00",
                "e1g1" },
            { "long castle with zeros", Variant::Chess, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "000#",
                "e1c1" },
            { "en passant noted", Variant::Chess, "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", "exd6ep",
                "e5d6" },
            { "en passant noted with dots and a check", Variant::Chess,
                "8/2k5/8/3pP3/8/8/8/4K3 w - d6 0 2", "exd6e.p.+", "e5d6" },
            { "a note alone is no move", Variant::Chess, "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", "ep",
                "none" },
            { "chess960 castle", Variant::Chess960, "1r4k1/8/8/8/8/8/8/1R4K1 w Bb - 0 1", "O-O-O",
                "o-o-o" },
            { "drop", Variant::Crazyhouse, "4k3/8/8/8/8/8/8/4K3[NP] w - - 0 1", "N@f3", "N@f3" },
            { "pawn drop", Variant::Crazyhouse, "4k3/8/8/8/8/8/8/4K3[NP] w - - 0 1", "@e4",
                "P@e4" },
        };
        for (const Row& row : rows) {
            const Position position = fen(row.fen, row.variant);
            const auto move = resolveMoveToken(position, row.token);
            // Written with the position, so that a Chess960 castle comes out as "o-o-o" and not as
            // two squares.
            EXPECT_EQ(move ? coordinateText(position, *move) : "none", row.move) << row.name;
        }
    }

} // namespace
} // namespace corvane::rules
