// The pieces the promotion picker offers, left to right: queen, rook, bishop, knight, and in
// giveaway the king in front of them; a choice reports the piece the pawn becomes. Cells are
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
    // The piece drawn in a cell, of the pawn's colour.
    int32_t pieceCode(int position) const;
    // The White code of the piece the pawn becomes (the rules core's promotion); 0 outside the
    // pieces shown.
    int32_t promotion(int position) const;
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
