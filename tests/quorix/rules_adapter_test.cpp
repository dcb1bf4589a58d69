#include "quorix/rules_adapter.h"

#include "chess/board.h"
#include "quorix/perft.h"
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

} // namespace
} // namespace corvane::quorix
