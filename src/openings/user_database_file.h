// The user's database file of marks and notes ("iosuserdb.db") in the documents folder: copied
// from the resources' empty template the first time (or made empty without one), and checked
// each time it is opened. A damaged file (not a database, cut short, failing SQLite's quick
// check, holding a mark or note table of the wrong shape) or anything but a regular file in its
// place (a folder, a link, a FIFO) is kept aside under another name, with its journal, so the
// user's old marks and notes are not destroyed, and a fresh database starts in its place; the
// user is told once.
#pragma once

#include "openings/sqlite_database.h"

#include <filesystem>
#include <string>

namespace corvane::openings {

struct UserDatabaseOpening {
    SqliteDatabase database;
    // What the user is told once: the damaged file and where it was kept, or why there is no
    // database. Empty when all went well.
    std::string notice;
};

UserDatabaseOpening openUserDatabase(
    const std::filesystem::path& file, const std::filesystem::path& templateFile);

// SQLite's quick check passes and every mark and note table has its columns.
bool isSoundUserDatabase(const SqliteDatabase& database);

} // namespace corvane::openings
