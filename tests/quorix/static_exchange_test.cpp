// The static exchange on hand-built boards: each row names the square, the men that take and take
// back, and the gain the first taker can keep.
#include "quorix/static_exchange.h"

#include "chess/board.h"
#include "quorix/engine_move.h"
#include "quorix/fen_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace corvane::quorix {
namespace {

    constexpr int kPawn = kExchangeValue[1];
    constexpr int kKnight = kExchangeValue[2];
    constexpr int kRook = kExchangeValue[4];
    constexpr int kKing = kExchangeValue[6];

    struct Row {
        const char* name;
        const char* fen;
        const char* square;
        int gain;
    };

    TEST(StaticExchange, GainsOfHandBuiltExchanges)
    {
        const Row rows[] = {
            { "nothing takes", "4k3/8/8/3p4/8/8/8/4K3 w - - 0 1", "d5", 0 },
            { "an undefended pawn", "4k3/8/8/3p4/8/2N5/8/4K3 w - - 0 1", "d5", kPawn },
            // exd5 exd5 Qxd5 wins a pawn; Qxd5 first would lose the queen to exd5.
            { "the least valuable taker goes first", "4k3/8/4p3/3p4/4P3/8/8/3QK3 w - - 0 1", "d5",
                kPawn - kPawn + kPawn },
            // Rxd5 exd5 would give a rook for a pawn: White does not take.
            { "the first taker may stop", "4k3/8/4p3/3p4/8/8/8/3RK3 w - - 0 1", "d5", 0 },
            // Nxd5 Qxd5 Rxd5 would give the queen for a knight: Black does not take back.
            { "the defender may stop", "3qk3/8/8/3p4/8/2N5/8/3RK3 w - - 0 1", "d5", kPawn },
            // Rxd5 Rxd5 Rxd5: the rook behind the first joins in once it has gone.
            { "a man behind a taker joins in", "3rk3/8/8/3p4/8/8/3R4/3RK3 w - - 0 1", "d5",
                kPawn - kRook + kRook },
            // Nxd5 Nxd5 Bxd5, and Black stops: Qxd5 Rxd5 would give the queen for a bishop.
            { "knights trade, the queen stays out", "3qk3/8/1n6/3p4/8/2N2B2/8/3RK3 w - - 0 1", "d5",
                kPawn - kKnight + kKnight },
            { "a king that can be taken", "4k3/8/8/8/8/8/8/4RK2 b - - 0 1", "e8", kKing },
        };
        for (const Row& row : rows) {
            Position pos;
            ASSERT_TRUE(loadFenPosition(pos, row.fen)) << row.name;
            const int square
                = engineSquare(*chess::squareFromName(row.square), pos.engineIsWhite != 0);
            int before[65];
            std::copy(std::begin(pos.board), std::end(pos.board), before);
            EXPECT_EQ(staticExchange(pos, square), row.gain) << row.name;
            EXPECT_TRUE(std::equal(std::begin(before), std::end(before), pos.board))
                << row.name << ": the board is not restored";
        }
    }

} // namespace
} // namespace corvane::quorix
