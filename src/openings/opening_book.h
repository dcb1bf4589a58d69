// The book moves of one position: the opening book's rows for the position key, ordered by the
// side to move's wins (then draws), with the counts turned round for Black, merged with the
// user's marks of that position (a marked move the book lacks is added with "0" counts), and
// the green-marked moves put first.
//
// The book spreads its rows over tables named "bookmovesMOVE" and the key's first two digits
// ("bookmoves" alone for keys of one or two digits); columns by position: hash ("MOVE" and the
// key), from square, to square, the move in SAN, White's wins, White's losses, draws.
#pragma once

#include "openings/book_row.h"
#include "openings/sqlite_database.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane::openings {

struct BookMoves {
    std::vector<BookRow> rows;
    // The labels of the book's rows, each followed by a blank; empty when the book has none.
    std::string labels;
};

// `ply` is the number of plies before the position (even: White to move).
BookMoves bookMoves(
    const SqliteDatabase& book, const SqliteDatabase& user, std::string_view key, int64_t ply);

// The book table that holds the rows of `key`, quoted; empty for a text that is not a key.
std::string bookTableName(std::string_view key);

// Puts a mark on the row of that move, or adds a row for it with "0" counts.
void setMark(
    std::vector<BookRow>& rows, int from, int to, MoveMark color, const std::string& label);

// Green rows first, each group in its previous order.
void sortMoves(std::vector<BookRow>& rows);

} // namespace corvane::openings
