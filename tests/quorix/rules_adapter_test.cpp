#include "quorix/rules_adapter.h"

#include "chess/board.h"
#include "quorix/perft.h"
#include "quorix/quorix_engine.h"
#include "rules/attacks.h"
#include "rules/make_move.h"
#include "rules/move_generation.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace corvane::quorix {
namespace {

    using Texts = std::multiset<std::string>;

    // The engine names squares as displayed; turned (it plays White) square s is 63 - s.
    std::string realText(std::string text, bool engineIsWhite)
    {
        if (!engineIsWhite)
            return text;
        const std::size_t squaresEnd = std::min(text.find('='), text.size());
        for (std::size_t i = text.size() >= 4 && text[1] == '@' ? 2 : 0; i + 1 < squaresEnd;
             i += 2) {
            text[i] = static_cast<char>('a' + 'h' - text[i]);
            text[i + 1] = static_cast<char>('1' + '8' - text[i + 1]);
        }
        return text;
    }

    // Giveaway and loser's list each piece a pawn may become; the other variants' generators
    // make a promotion one move (the search picks the piece), which is the core's queen.
    bool enginePromotesByPiece(chess::Variant variant)
    {
        return variant == chess::Variant::Giveaway || variant == chess::Variant::Losers;
    }

    Texts engineMoves(const rules::Position& position)
    {
        Position pos;
        pos.setUp(gamePositionOf(position));
        Texts texts;
        for (const LegalMove& move : legalMoves(pos, engineVariant(position.variant), true))
            texts.insert(realText(move.text, position.whiteToMove));
        return texts;
    }

    // A castle is written as the king's move to its castled square, as the engine lists it.
    Texts coreMoves(const rules::Position& position)
    {
        Texts texts;
        for (const rules::Move& move : rules::legalMoves(position)) {
            std::string text = chess::squareName(move.from) + chess::squareName(move.to);
            if (move.isDrop())
                text = rules::coordinateText(position, move);
            if (move.promotion != 0) {
                if (enginePromotesByPiece(position.variant))
                    text = rules::coordinateText(position, move);
                else if (move.promotion != chess::piece::whiteQueen)
                    continue;
            }
            texts.insert(text);
        }
        return texts;
    }

    // The known difference: the engine's atomic castling looks at no attack, so it may list a
    // castle whose king starts on, passes or lands on an attacked square, which the core refuses.
    bool isAtomicCastleThroughAttack(const rules::Position& position, const std::string& text)
    {
        const auto from = chess::squareFromName(std::string_view(text).substr(0, 2));
        const auto to = chess::squareFromName(std::string_view(text).substr(2, 2));
        if (position.variant != chess::Variant::Atomic || text.size() != 4 || !from || !to
            || rules::kindOf(position.board[static_cast<std::size_t>(*from)])
                != chess::piece::whiteKing
            || (*to - *from != 2 && *from - *to != 2))
            return false;
        const int32_t step = *to > *from ? 1 : -1;
        for (int32_t square = *from;; square += step) {
            if (rules::isSquareAttacked(position.board, square, !position.whiteToMove, false))
                return true;
            if (square == *to)
                return false;
        }
    }

    // A Chess960 start: bishops on squares of both colours, the king between the rooks.
    chess::Board chess960Arrangement(std::mt19937& random)
    {
        std::array<int32_t, 8> row {};
        auto placeOn = [&](int32_t kind, auto fits) {
            std::vector<int> free;
            for (int c = 0; c < 8; ++c) {
                if (row[static_cast<std::size_t>(c)] == 0 && fits(c))
                    free.push_back(c);
            }
            row[static_cast<std::size_t>(free[random() % free.size()])] = kind;
        };
        using namespace chess::piece;
        placeOn(whiteBishop, [](int c) { return c % 2 == 0; });
        placeOn(whiteBishop, [](int c) { return c % 2 == 1; });
        placeOn(whiteQueen, [](int) { return true; });
        placeOn(whiteKnight, [](int) { return true; });
        placeOn(whiteKnight, [](int) { return true; });
        const int32_t rest[3] = { whiteRook, whiteKing, whiteRook };
        for (int c = 0, k = 0; c < 8; ++c) {
            if (row[static_cast<std::size_t>(c)] == 0)
                row[static_cast<std::size_t>(c)] = rest[k++];
        }
        chess::Board board {};
        for (int c = 0; c < 8; ++c) {
            const int32_t kind = row[static_cast<std::size_t>(c)];
            board[static_cast<std::size_t>(c)] = rules::codeOf(kind, false);
            board[static_cast<std::size_t>(8 + c)] = blackPawn;
            board[static_cast<std::size_t>(48 + c)] = whitePawn;
            board[static_cast<std::size_t>(56 + c)] = kind;
        }
        return board;
    }

    // Positions of every variant reached by seeded random playouts from the start (a Chess960
    // arrangement drawn per game): the engine's legal moves (through the one adapter) are the
    // core's, promotion pieces included where the engine lists them, castles included. One
    // difference is known and named: the engine's atomic castling looks at no attack (it castles
    // out of and through check), where the core follows the rules.
    TEST(RulesAdapter, EngineAndCoreAgreeOnLegalMoves)
    {
        std::mt19937 random(20240617);
        for (const auto& info : chess::kVariants) {
            int compared = 0, promotions = 0, castles = 0;
            for (int game = 0; game < 30; ++game) {
                rules::Position position = info.variant == chess::Variant::Chess960
                    ? rules::startPosition(info.variant, chess960Arrangement(random))
                    : rules::standardStart(info.variant);
                for (int ply = 0; ply < 80; ++ply) {
                    const rules::MoveList legal = rules::legalMoves(position);
                    if (legal.empty())
                        break;
                    const Texts engine = engineMoves(position);
                    const Texts core = coreMoves(position);
                    ++compared;
                    std::string only;
                    Texts engineOnly;
                    std::set_difference(engine.begin(), engine.end(), core.begin(), core.end(),
                        std::inserter(engineOnly, engineOnly.end()));
                    for (const std::string& m : engineOnly) {
                        if (!isAtomicCastleThroughAttack(position, m))
                            only += " engine:" + m;
                    }
                    Texts coreOnly;
                    std::set_difference(core.begin(), core.end(), engine.begin(), engine.end(),
                        std::inserter(coreOnly, coreOnly.end()));
                    for (const std::string& m : coreOnly)
                        only += " core:" + m;
                    if (!only.empty()) {
                        ADD_FAILURE() << info.name << " " << rules::fenText(position) << only;
                        break;
                    }
                    for (const rules::Move& move : legal) {
                        promotions += move.promotion != 0;
                        castles += move.isCastle();
                    }
                    rules::play(position, legal[random() % legal.size()]);
                }
            }
            EXPECT_GT(compared, 300) << info.name;
            // The playouts reach what the comparison is for.
            EXPECT_GT(castles, 0) << info.name;
            if (info.variant != chess::Variant::Atomic) {
                EXPECT_GT(promotions, 0) << info.name;
            }
        }
    }

    // The way back: the engine numbers the squares from its own side (turned when it plays
    // White) and names a Chess960 castle by the rook's end of its display; each row's move comes
    // back as the core's legal move that the text names.
    TEST(RulesAdapter, EngineMovesComeBackAsTheCoresLegalMoves)
    {
        using chess::Variant;
        struct Row {
            const char* name;
            Variant variant;
            const char* fen;
            EngineMove move;
            const char* text;
            rules::RuleOptions options = {};
        };
        const char* const start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
        const char* const castles = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
        const char* const chess960White = "1r3k1r/8/8/8/8/8/8/1R3KR1 w KQkq - 0 1";
        const char* const chess960Black = "1r3k1r/8/8/8/8/8/8/1R3K1R b KQkq - 0 1";
        const char* const promotion = "k7/4P3/8/8/8/8/8/4K3 w - - 0 1";
        const Row rows[] = {
            { "white engine pawn", Variant::Chess, start, { 12, 28 }, "e2e4" },
            { "black engine pawn", Variant::Chess,
                "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", { 13, 29 }, "e7e5" },
            { "white castle as the king's move", Variant::Chess, castles, { 4, 2 }, "e1g1" },
            { "black castle as the king's move", Variant::Chess,
                "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", { 5, 3 }, "e8c8" },
            { "white promotes to a knight", Variant::Chess, promotion, { 52, 60, 0, 2 }, "e7e8=N" },
            { "black promotes to a queen", Variant::Chess, "4k3/8/8/8/8/8/4p3/K7 b - - 0 1",
                { 53, 61, 0, 5 }, "e2e1=Q" },
            { "a promotion must name its piece", Variant::Chess, promotion, { 52, 60 }, nullptr },
            { "giveaway king promotion", Variant::Giveaway, "8/8/8/8/8/8/p7/7K b - - 0 1",
                { 49, 57, 0, 6 }, "a2a1=K" },
            { "white engine drop", Variant::Crazyhouse, "4k3/8/8/8/8/8/8/4K3[N] w - - 0 1",
                { -2, 19 }, "N@f3" },
            { "black engine drop", Variant::Crazyhouse, "4k3/8/8/8/8/8/8/4K3[p] b - - 0 1",
                { -1, 43 }, "P@c3" },
            { "chess960 first rook, White engine", Variant::Chess960, chess960White, { 3, 2, -1 },
                "o-o" },
            { "chess960 second rook, White engine", Variant::Chess960, chess960White, { 3, 6, -2 },
                "o-o-o" },
            { "chess960 first rook, Black engine", Variant::Chess960, chess960Black, { 6, 3, -1 },
                "o-o-o" },
            { "chess960 second rook, Black engine", Variant::Chess960, chess960Black, { 6, 7, -2 },
                "o-o" },
            { "an illegal move", Variant::Chess, start, { 12, 36 }, nullptr },
            { "no square", Variant::Chess, start, { 0, 0 }, nullptr },
            { "a king capture the core refuses", Variant::Atomic, "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1",
                { 4, 13 }, nullptr },
            { "the same capture in the asking room's atomic", Variant::Atomic,
                "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", { 4, 13 }, "e1d2",
                { .atomicWithoutCheck = true } },
        };
        for (const Row& row : rows) {
            const auto position = rules::readFen(row.fen, row.variant);
            ASSERT_TRUE(position) << row.name;
            const auto expected = row.text
                ? rules::moveFromCoordinates(*position, row.text, row.options, false)
                : std::nullopt;
            if (row.text) {
                ASSERT_TRUE(expected) << row.name;
            }
            EXPECT_EQ(ruleMoveOf(row.move, *position, row.options), expected) << row.name;
        }
    }

    // The game's records tell the engine which positions it has left to its opponent before: a
    // king a queen down, walked out and back by both sides, takes the draw by walking out again.
    // Each record must name the side to move rightly, for an engine of either colour.
    TEST(RulesAdapter, HistoryRecordsLetTheEngineRepeat)
    {
        struct Row {
            const char* name;
            const char* fen;
            std::vector<const char*> plies;
            const char* repeating;
        };
        const Row rows[] = {
            { "White engine", "k3q3/8/8/8/8/8/8/K7 w - - 0 1", { "a1b1", "a8b8", "b1a1", "b8a8" },
                "a1b1" },
            { "Black engine", "k7/8/8/8/8/8/8/4Q2K b - - 0 1", { "a8b8", "h1g1", "b8a8", "g1h1" },
                "a8b8" },
        };
        for (const Row& row : rows) {
            rules::Position position = *rules::readFen(row.fen);
            const bool engineIsWhite = position.whiteToMove;
            GameHistory history;
            for (const char* ply : row.plies) {
                const auto move = rules::moveFromCoordinates(position, ply);
                ASSERT_TRUE(move) << row.name << " " << ply;
                rules::play(position, *move);
                history.add(historyRecordOf(position, engineIsWhite));
            }
            QuorixEngine engine;
            engine.setSeed(1000);
            engine.setHashSize(1);
            engine.setPosition(gamePositionOf(position));
            engine.setHistory(history);
            const SearchResult result = engine.search(SearchLimits::toDepth(3));
            ASSERT_EQ(result.outcome, EngineOutcome::move) << row.name;
            EXPECT_EQ(result.score, 0) << row.name;
            const auto answer = ruleMoveOf(result.move, position);
            ASSERT_TRUE(answer) << row.name;
            EXPECT_EQ(rules::coordinateText(position, *answer), row.repeating) << row.name;
        }
    }

} // namespace
} // namespace corvane::quorix
