/*
 * Stores and reads marks and notes in tables named after the position key. Both writers work
 * alike: make the table if needed, look for an existing row, then update or insert. Both readers
 * return an empty result for a key that yields no table name.
 */
#include "openings/user_database.h"

namespace corvane::openings {

namespace {

    // Codes 1 to 4 are cast as they are; anything else read from the file, such as 0 or 7, becomes
    // Gray, so no value outside that range is cast.
    MoveMark markOf(long long code)
    {
        return code >= 1 && code <= 4 ? static_cast<MoveMark>(code) : MoveMark::Gray;
    }

} // namespace

UserStore addUserMove(SqliteDatabase& user, std::string_view key, int from, int to, MoveMark color,
    std::string_view label)
{
    // SQL cannot bind a table name, so the key goes into the statement text. An empty result from
    // keyedTableName therefore has to end the call before any SQL is built.
    const std::string table = keyedTableName("MOVE", key);
    if (table.empty()
        || !user.execute("CREATE TABLE IF NOT EXISTS " + table
            + " (MOVEFROM int, MOVETO int, MOVE TEXT, COLOR int)"))
        return UserStore::Failed;
    Statement find(user, "SELECT * FROM " + table + " WHERE MOVEFROM = ?1 AND MOVETO = ?2");
    find.bind(1, static_cast<long long>(from));
    find.bind(2, static_cast<long long>(to));
    if (find.step()) {
        // Only the colour changes; the stored label stays and the one passed in is not used.
        Statement update(
            user, "UPDATE " + table + " SET COLOR = ?1 WHERE MOVEFROM = ?2 AND MOVETO = ?3");
        update.bind(1, static_cast<long long>(color));
        update.bind(2, static_cast<long long>(from));
        update.bind(3, static_cast<long long>(to));
        return update.run() ? UserStore::Changed : UserStore::Failed;
    }
    // step() returning false can mean no row or an error. Inserting after an error could add a
    // second row for the same move.
    if (!find.done())
        return UserStore::Failed;
    Statement insert(
        user, "INSERT INTO " + table + " (MOVEFROM, MOVETO, MOVE, COLOR) VALUES (?1, ?2, ?3, ?4)");
    insert.bind(1, static_cast<long long>(from));
    insert.bind(2, static_cast<long long>(to));
    insert.bind(3, label);
    insert.bind(4, static_cast<long long>(color));
    return insert.run() ? UserStore::Added : UserStore::Failed;
}

UserStore addUserNote(SqliteDatabase& user, std::string_view key, std::string_view note)
{
    const std::string table = keyedTableName("NOTE", key);
    if (table.empty() || !user.execute("CREATE TABLE IF NOT EXISTS " + table + " (NOTE TEXT)"))
        return UserStore::Failed;
    Statement find(user, "SELECT * FROM " + table);
    if (find.step()) {
        // Needs no WHERE because the table belongs to one position and holds a single row.
        Statement update(user, "UPDATE " + table + " SET NOTE = ?1");
        update.bind(1, note);
        return update.run() ? UserStore::Changed : UserStore::Failed;
    }
    if (!find.done())
        return UserStore::Failed;
    Statement insert(user, "INSERT INTO " + table + " (NOTE) VALUES (?1)");
    insert.bind(1, note);
    return insert.run() ? UserStore::Added : UserStore::Failed;
}

std::string userNote(const SqliteDatabase& user, std::string_view key)
{
    const std::string table = keyedTableName("NOTE", key);
    if (table.empty())
        return {};
    Statement find(user, "SELECT * FROM " + table);
    return find.step() ? find.text(0) : std::string();
}

std::vector<UserMark> userMarks(const SqliteDatabase& user, std::string_view key)
{
    std::vector<UserMark> marks;
    const std::string table = keyedTableName("MOVE", key);
    if (table.empty())
        return marks;
    Statement rows(user, "SELECT * FROM " + table);
    while (rows.step()) {
        // Columns are read by position, so this depends on the order in addUserMove's CREATE
        // TABLE: from, to, label, colour.
        marks.push_back({ static_cast<int>(rows.integer(0)), static_cast<int>(rows.integer(1)),
            rows.text(2), markOf(rows.integer(3)) });
    }
    return marks;
}

} // namespace corvane::openings
