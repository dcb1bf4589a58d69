/*
 * Writes small SQLite files for the tests, one insert for each row, into tables whose names are
 * derived from the row's key. Tables are made as rows need them, so an empty list makes none.
 */
#include "openings/support/fixture_databases.h"

#include "openings/opening_book.h"

#include <gtest/gtest.h>

namespace corvane::openings::testing {

void writeBook(const std::filesystem::path& path, const std::vector<FixtureBookRow>& rows)
{
    auto db = SqliteDatabase::open(path, SqliteDatabase::Mode::ReadWriteCreate);
    for (const FixtureBookRow& row : rows) {
        // Rows with the same key share a table, as the two first moves from the start position do,
        // hence IF NOT EXISTS.
        const std::string table = bookTableName(row.key);
        ASSERT_TRUE(db.execute("CREATE TABLE IF NOT EXISTS " + table
            + " (hash TEXT, MOVEFROM INTEGER, MOVETO INTEGER, SAN TEXT, WIN INTEGER, LOSS INTEGER, "
              "DRAW INTEGER)"));
        Statement insert(db, "INSERT INTO " + table + " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        // The stored hash is the key with MOVE in front; the ECO rows below store the bare key.
        insert.bind(1, "MOVE" + row.key);
        insert.bind(2, static_cast<long long>(row.from));
        insert.bind(3, static_cast<long long>(row.to));
        insert.bind(4, row.san);
        insert.bind(5, row.wins);
        insert.bind(6, row.losses);
        insert.bind(7, row.draws);
        ASSERT_TRUE(insert.run());
    }
}

void writeEco(const std::filesystem::path& path, const std::vector<FixtureEcoRow>& rows)
{
    auto db = SqliteDatabase::open(path, SqliteDatabase::Mode::ReadWriteCreate);
    for (const FixtureEcoRow& row : rows) {
        const std::string table = keyedTableName("ECO", row.key);
        // A failed assertion returns from this function alone; the calling test runs on.
        ASSERT_TRUE(db.execute(
            "CREATE TABLE IF NOT EXISTS " + table + " (hash TEXT, ECO TEXT, NAME TEXT)"));
        Statement insert(db, "INSERT INTO " + table + " VALUES (?1, ?2, ?3)");
        insert.bind(1, row.key);
        insert.bind(2, row.code);
        insert.bind(3, row.name);
        ASSERT_TRUE(insert.run());
    }
}

} // namespace corvane::openings::testing
