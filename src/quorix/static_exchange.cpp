// The static exchange on one square, for the capture search's pruning.
#include "quorix/static_exchange.h"

#include "quorix/rays.h"

#include <algorithm>
#include <cstdlib>

namespace corvane::quorix {

namespace {

    // Two pawns, eight knights, the first man on eight rays and eight kings (boards built by
    // hand may hold several).
    constexpr int kMaxAttackers = 26;

    // Lists the captures onto `square` by the side that does not own the piece standing there.
    int collectAttackers(const Position& pos, int square, int fromList[kMaxAttackers])
    {
        const int* b = pos.board;
        const bool engineOwns = isEnginePiece(b[square]);
        const int o = engineOwns ? 6 : 0; // attacker offset
        const int c = column(square);
        int n = 0;
        if (engineOwns) {
            if (c > 0 && square + 7 <= 64 && b[square + 7] == 7)
                fromList[n++] = square + 7;
            if (c < 7 && square + 9 <= 64 && b[square + 9] == 7)
                fromList[n++] = square + 9;
        } else {
            if (c < 7 && square >= 8 && b[square - 7] == 1)
                fromList[n++] = square - 7;
            if (c > 0 && square >= 10 && b[square - 9] == 1)
                fromList[n++] = square - 9;
        }
        static constexpr int knightSteps[8] = { 15, 17, 6, 10, -17, -15, -6, -10 };
        for (int step : knightSteps) {
            int t = square + step;
            if (t < 1 || t > 64 || std::abs(column(t) - c) > 2)
                continue;
            if (b[t] == 2 + o)
                fromList[n++] = t;
        }
        // The first man on each ray, when it is one of the two given codes.
        auto firstOnRay = [&](const int rays[5][65], int d, int codeA, int codeB) {
            for (int k = 1, t = square + rays[d][0]; k <= rays[d][square]; ++k, t += rays[d][0]) {
                if (b[t] == 0)
                    continue;
                if (b[t] == codeA || b[t] == codeB)
                    fromList[n++] = t;
                return;
            }
        };
        for (int d = 1; d <= 4; ++d) {
            firstOnRay(diagonalRays, d, 3 + o, 5 + o);
            firstOnRay(straightRays, d, 4 + o, 5 + o);
        }
        static constexpr int kingSteps[8] = { 8, 9, 7, 1, -1, -7, -9, -8 };
        for (int step : kingSteps) {
            int t = square + step;
            if (t < 1 || t > 64 || std::abs(column(t) - c) > 1)
                continue;
            if (b[t] == 6 + o)
                fromList[n++] = t;
        }
        return n;
    }

} // namespace

int staticExchange(Position& pos, int square)
{
    // Each capture removes a man, so there are at most 32 of them.
    constexpr int kMaxCaptures = 32;
    int gain[kMaxCaptures];
    int fromSquare[kMaxCaptures];
    int takenCode[kMaxCaptures];
    int depth = 0, made = 0;
    while (depth < kMaxCaptures) {
        int attackers[kMaxAttackers];
        const int n = collectAttackers(pos, square, attackers);
        if (n == 0)
            break;
        const int standing = pos.board[square];
        gain[depth++] = kExchangeValue[standing];
        // A king that can be taken ends the exchange.
        if (standing == 6 || standing == 12)
            break;
        int from = attackers[0];
        for (int k = 1; k < n; ++k) {
            if (kExchangeValue[pos.board[attackers[k]]] < kExchangeValue[pos.board[from]])
                from = attackers[k];
        }
        fromSquare[made] = from;
        takenCode[made++] = standing;
        pos.board[square] = pos.board[from];
        pos.board[from] = 0;
    }
    while (made > 0) {
        --made;
        pos.board[fromSquare[made]] = pos.board[square];
        pos.board[square] = takenCode[made];
    }
    // Back from the last capture: each side stops taking where going on would lose.
    int value = 0;
    for (int d = depth - 1; d >= 0; --d)
        value = std::max(0, gain[d] - value);
    return value;
}

} // namespace corvane::quorix
