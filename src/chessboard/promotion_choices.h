// The pieces the promotion picker offers, left to right, with the suffix each one reports: queen,
// rook, bishop, knight ("=Q" to "=N"), and in giveaway the king ("=K") in front of them. Cells are
// square, as large as the picker's width and height allow, centred across it and standing at its
// top edge. The same picker serves every board of the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::chessboard {

class PromotionChoices {
public:
    // `variant` is the game's variant name as the board knows it ("Giveaway" adds the king).
    PromotionChoices(std::string_view variant, bool black);

    int count() const { return count_; }
    bool black() const { return black_; }
    int32_t pieceCode(int position) const;
    // Empty outside the pieces shown.
    std::string_view suffix(int position) const;
    // "promote to White Queen" and the like, as the screen reader reads the choice.
    std::string description(int position) const;

private:
    int count_;
    bool black_;
};

struct PromotionCells {
    int boardX = 0;
    int squareX = 0;
};

PromotionCells promotionCells(int width, int height, int count);

// The position whose cell holds x strictly inside (borders and margins hit nothing), or -1.
int promotionPositionAt(const PromotionCells& cells, int count, double x);

} // namespace corvane::chessboard
