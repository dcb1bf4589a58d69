/*
 * Builds the texts of the book-move list: move numbers, shortened counts, scores and the padded
 * lines. bookRowTexts needs all rows at once, since it measures the widest count of each column
 * before it writes the first line. It takes counts and scores as ready texts and judges the
 * spacing by the start and length of the label.
 */
#include "openings/book_row.h"

#include "text/leading_number.h"

#include <algorithm>
#include <cstdio>

namespace corvane::openings {

std::string plyPrefix(int64_t ply)
{
    // Two plies share a number: ply 2 gives "2 " and ply 3 gives "2.. ".
    const int64_t number = ply / 2 + 1;
    return std::to_string(number) + (ply % 2 != 0 ? ".. " : " ");
}

std::string condenseThousands(std::string_view count)
{
    const int n = text::leadingInt(count);
    char buffer[32];
    if (n >= 10000 && n <= 99999) {
        std::snprintf(buffer, sizeof buffer, "%dk", n / 1000);
        return buffer;
    }
    if (n >= 1000 && n <= 9999) {
        // The integer division cuts to tenths before formatting, so 1999 becomes 19 and then 1.9;
        // formatting 1.999 directly would round up to 2.0.
        std::snprintf(buffer, sizeof buffer, "%.1fk", static_cast<double>((n / 100) / 10.0f));
        return buffer;
    }
    return std::string(count);
}

std::string scoreText(long long wins, long long draws, long long losses)
{
    const long long games = wins + draws + losses;
    const float score
        = games == 0 ? 0.0f : (static_cast<float>(draws) * 0.5f + static_cast<float>(wins)) / games;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(score));
    return buffer;
}

namespace {

    bool startsWith(std::string_view text, std::string_view start)
    {
        return text.substr(0, start.size()) == start;
    }

    // Labels of these moves leave room for the column letter without a blank after it.
    bool tightColumns(std::string_view label)
    {
        // These are bare prefixes, so "1" also covers move 12, while "2.." leaves White's second
        // move with the wider columns.
        for (const std::string_view start : { "1", "2..", "3..", "4..", "5..", "6..", "3", "4" }) {
            if (startsWith(label, start))
                return true;
        }
        return false;
    }

    std::string padded(const std::string& text, std::size_t width)
    {
        return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
    }

} // namespace

std::vector<std::string> bookRowTexts(const std::vector<BookRow>& rows, const CountLetters& letters)
{
    std::size_t winWidth = 0;
    std::size_t drawWidth = 0;
    std::size_t lossWidth = 0;
    for (const BookRow& row : rows) {
        winWidth = std::max(winWidth, row.win.size());
        drawWidth = std::max(drawWidth, row.draw.size());
        lossWidth = std::max(lossWidth, row.loss.size());
    }
    std::vector<std::string> texts;
    for (const BookRow& row : rows) {
        std::string text = row.move;
        // "1 e4" and "1.. e5" have 4 and 6 characters; the blank brings them level with "1 Nf3"
        // and "1.. Nf6".
        if (text.size() == 6 || text.size() == 4)
            text += " ";
        const bool tight = tightColumns(row.move);
        const auto column
            = [tight](const std::string& letter) { return " " + letter + (tight ? "" : " "); };
        text += column(letters.win) + padded(row.win, winWidth);
        text += column(letters.draw) + padded(row.draw, drawWidth);
        text += column(letters.loss) + padded(row.loss, lossWidth);
        if (row.color == MoveMark::Gray) {
            // Both forms take three characters, "1.0" and the ".56" of "0.56"; the size test also
            // keeps substr(1) from throwing on an empty score.
            if (row.percent == "1.00")
                text += "  1.0";
            else if (row.percent.size() >= 3)
                text += "  " + row.percent.substr(1);
        }
        texts.push_back(text);
    }
    return texts;
}

} // namespace corvane::openings
