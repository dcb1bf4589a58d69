// What the book list shows of the book rows of the position on view: each row is a line of six
// cells, the move label, the score, "Win: n", "Draw: n", "Loss: n" and the colour of the user's
// mark. A click on a row plays its move, promoting to the piece its label ends with.
#pragma once

#include "openings/book_row.h"
#include "platform/color.h"
#include "rules/move.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::openings {

// The list's background ("Move Table"), the label and score cells' ("Move iPad").
inline constexpr platform::Color kMoveTableColor { 228, 233, 240, 255 };
inline constexpr platform::Color kMovePadColor { 205, 216, 230, 255 };
inline constexpr platform::Color kMarkGreen { 52, 199, 89, 255 };
inline constexpr platform::Color kMarkYellow { 255, 204, 0, 255 };
inline constexpr platform::Color kMarkRed { 255, 59, 48, 255 };

// The background of the count cells for the settings' choice 0 (light gray), 1 (white) or any
// other (beige).
platform::Color statsColor(int openingStatsColorType);

// The colour of a mark; none for gray (not marked).
std::optional<platform::Color> markColor(MoveMark mark);

struct BookGridCell {
    std::string text;
    bool centred = false;
    platform::Color background;
};

std::array<BookGridCell, 6> bookGridCells(const BookRow& row, int openingStatsColorType);

// The move a row plays: its squares, promoting to the piece its label's last letter names after
// any check or mate sign ("e8=Q+" and "e8Q" name the queen); no piece for any other label.
rules::Move bookRowMove(const BookRow& row);

// The row as a screen reader reads it: label, score, the three counts and the mark.
std::string bookRowSpokenText(const BookRow& row);

} // namespace corvane::openings
