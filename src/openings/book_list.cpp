/*
 * Turns one book row into what the list draws, plays and reads aloud. The grid and the spoken text
 * build their counts with the same helper, so both word them alike, while bookRowMove goes back
 * from the row's squares and label to a move. Nothing is kept between calls.
 */
#include "openings/book_list.h"

#include "platform/localized.h"
#include "rules/move_text.h"

namespace corvane::openings {

namespace {

    using platform::localized;

    std::string countText(const char* word, const std::string& count)
    {
        return localized(word) + ": " + count;
    }

} // namespace

platform::Color statsColor(int openingStatsColorType)
{
    switch (openingStatsColorType) {
    case 0:
        return { 222, 222, 222, 255 };
    case 1:
        return { 255, 255, 255, 255 };
    default:
        return { 245, 238, 218, 255 };
    }
}

std::optional<platform::Color> markColor(MoveMark mark)
{
    switch (mark) {
    case MoveMark::Green:
        return kMarkGreen;
    case MoveMark::Yellow:
        return kMarkYellow;
    case MoveMark::Red:
        return kMarkRed;
    case MoveMark::Gray:
        break;
    }
    return std::nullopt;
}

std::array<BookGridCell, 6> bookGridCells(const BookRow& row, int openingStatsColorType)
{
    const platform::Color stats = statsColor(openingStatsColorType);
    return { {
        { row.move, true, kMovePadColor },
        { row.percent, true, kMovePadColor },
        { countText("Win", row.win), false, stats },
        { countText("Draw", row.draw), false, stats },
        { countText("Loss", row.loss), false, stats },
        { std::string(), false, markColor(row.color).value_or(kMoveTableColor) },
    } };
}

rules::Move bookRowMove(const BookRow& row)
{
    std::string_view label = row.move;
    // Check and mate signs go first because only the last character is tested: "e8=Q+" becomes
    // "e8=Q" and ends with Q, while "1 e4" ends with a digit.
    while (!label.empty() && (label.back() == '+' || label.back() == '#'))
        label.remove_suffix(1);
    const int32_t piece = label.empty() ? 0 : rules::pieceOfLetter(label.back());
    // A result no greater than whitePawn is passed on as 0, without a promotion.
    return rules::boardMove(row.from, row.to, piece > chess::piece::whitePawn ? piece : 0);
}

std::string bookRowSpokenText(const BookRow& row)
{
    std::string text = row.move;
    if (!row.percent.empty())
        text += ", " + row.percent;
    text += ", " + countText("Win", row.win) + ", " + countText("Draw", row.draw) + ", "
        + countText("Loss", row.loss);
    // Indexed by the MoveMark value, so the empty entry fills the unused 0; Gray is 4, past the
    // end, and has to stay excluded by the test below.
    constexpr const char* kMarks[] = { "", "green", "yellow", "red" };
    if (row.color != MoveMark::Gray)
        text += ", " + localized(kMarks[static_cast<int>(row.color)]);
    return text;
}

} // namespace corvane::openings
