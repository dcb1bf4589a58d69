// The user's database of move marks and position notes. Each position has its own two tables,
// named "MOVE" and "NOTE" followed by the position key, made when the first mark or note of the
// position is stored: MOVE<key> (MOVEFROM int, MOVETO int, MOVE text, COLOR int), one row per
// marked move, and NOTE<key> (NOTE text), one row.
#pragma once

#include "openings/book_row.h"
#include "openings/sqlite_database.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane::openings {

struct UserMark {
    int from = -1;
    int to = -1;
    std::string label;
    MoveMark color = MoveMark::Gray;
};

// What storing a mark or a note came to. A failure (a damaged or read-only database, a key
// that is not a position key) stores nothing.
enum class UserStore { Added, Changed, Failed };

// Stores the mark of the move from `from` to `to` in the position `key`: Changed when a mark
// stored before was changed, Added for a new one.
UserStore addUserMove(SqliteDatabase& user, std::string_view key, int from, int to, MoveMark color,
    std::string_view label);

// Stores the note of position `key`, an empty text too: Changed when a note stored before was
// replaced, Added for a new one.
UserStore addUserNote(SqliteDatabase& user, std::string_view key, std::string_view note);

// The note of position `key`, empty when there is none.
std::string userNote(const SqliteDatabase& user, std::string_view key);

// The marks stored for position `key`, in table order.
std::vector<UserMark> userMarks(const SqliteDatabase& user, std::string_view key);

} // namespace corvane::openings
