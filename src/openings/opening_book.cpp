/*
 * Builds the move list of one position in a fixed sequence: the book's rows come first, ordered by
 * the query, then the user's marks recolour or extend them, then green rows move to the front. The
 * marks must be merged before that last step, or a move marked green would stay where the query or
 * the append put it.
 */
#include "openings/opening_book.h"

#include "openings/user_database.h"
#include "platform/system_log.h"

#include <algorithm>
#include <sqlite3.h>

namespace corvane::openings {

std::string bookTableName(std::string_view key)
{
    if (!isPositionKey(key))
        return {};
    if (key.size() < 3)
        return "\"bookmoves\"";
    return keyedTableName("bookmovesMOVE", key.substr(0, 2));
}

void setMark(std::vector<BookRow>& rows, int from, int to, MoveMark color, const std::string& label)
{
    for (BookRow& row : rows) {
        // A row already there keeps its label and counts; of several marks for one move, the last
        // one's colour stays.
        if (row.from == from && row.to == to) {
            row.color = color;
            return;
        }
    }
    BookRow row;
    row.from = from;
    row.to = to;
    row.color = color;
    row.move = label;
    row.win = row.draw = row.loss = "0";
    rows.push_back(row);
}

void sortMoves(std::vector<BookRow>& rows)
{
    std::stable_partition(
        rows.begin(), rows.end(), [](const BookRow& row) { return row.color == MoveMark::Green; });
}

BookMoves bookMoves(
    const SqliteDatabase& book, const SqliteDatabase& user, std::string_view key, int64_t ply)
{
    BookMoves result;
    const std::string prefix = plyPrefix(ply);
    const bool whiteToMove = ply % 2 == 0;
    if (const std::string table = bookTableName(key); !table.empty()) {
        // The table name is joined into the text because SQL takes no bound parameter there, while
        // the key is bound. The casts sort by number: as text, 9 would come above 10.
        Statement rows(book,
            "SELECT * FROM " + table + " WHERE hash = ?1 ORDER BY CAST("
                + (whiteToMove ? "WIN" : "LOSS") + " AS INTEGER) DESC, CAST(DRAW AS INTEGER) DESC");
        rows.bind(1, "MOVE" + std::string(key));
        while (rows.step()) {
            // Columns 4 and 5 hold White's wins and losses, so a row with 30 and 50 reads as 50
            // wins and 30 losses when Black is to move.
            const long long wins = rows.integer(whiteToMove ? 4 : 5);
            const long long losses = rows.integer(whiteToMove ? 5 : 4);
            const long long draws = rows.integer(6);
            BookRow row;
            row.from = static_cast<int>(rows.integer(1));
            row.to = static_cast<int>(rows.integer(2));
            row.move = prefix + rows.text(3);
            row.win = condenseThousands(std::to_string(wins));
            row.loss = condenseThousands(std::to_string(losses));
            row.draw = condenseThousands(std::to_string(draws));
            row.percent = scoreText(wins, draws, losses);
            result.labels += row.move + " ";
            result.rows.push_back(std::move(row));
        }
        if (rows.prepareCode() != SQLITE_OK && book.isOpen())
            platform::systemLog("database error code is " + std::to_string(rows.prepareCode()));
    }
    for (const UserMark& mark : userMarks(user, key)) {
        // A label that already starts with the ply prefix must not get it twice.
        const bool prefixed = mark.label.substr(0, prefix.size()) == prefix;
        setMark(result.rows, mark.from, mark.to, mark.color,
            prefixed ? mark.label : prefix + mark.label);
    }
    sortMoves(result.rows);
    return result;
}

} // namespace corvane::openings
