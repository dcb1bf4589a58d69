/*
 * Checks how a user's marks and notes are kept in a SQLite file, one file per test in a temporary
 * folder. The calls report added, changed or failed, and the tests read the values back to confirm
 * each answer. Refusals are covered for bad keys, a read-only database and one that was never
 * opened.
 */
#include "openings/user_database.h"

#include "openings/support/fixture_databases.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    constexpr const char* kKey = "3043588348754113015";

    SqliteDatabase openUser(const testing::TemporaryFolder& folder)
    {
        return SqliteDatabase::open(
            folder.path() / "user.db", SqliteDatabase::Mode::ReadWriteCreate);
    }

    TEST(UserDatabase, MarksAndNotesSurviveARestart)
    {
        testing::TemporaryFolder folder;
        {
            // This scope ends the first connection before the file is opened again, so what is
            // read below has come from disk.
            auto user = openUser(folder);
            EXPECT_EQ(addUserMove(user, kKey, 52, 36, MoveMark::Green, "1 e4"), UserStore::Added);
            // The same position, from and to squares recolour the mark already there, which is why
            // two marks, not three, are expected later.
            EXPECT_EQ(addUserMove(user, kKey, 52, 36, MoveMark::Red, "1 e4"), UserStore::Changed);
            // The apostrophe here and the double quotes in the note below must come back
            // unchanged, as they would not if they ended a quoted SQL text early.
            EXPECT_EQ(addUserMove(user, kKey, 51, 35, MoveMark::Gray, "1 O'Kelly's d4"),
                UserStore::Added);
            EXPECT_EQ(addUserNote(user, kKey, "it's the \"main\" line"), UserStore::Added);
        }
        auto user = openUser(folder);
        const auto marks = userMarks(user, kKey);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(marks[0].from, 52);
        EXPECT_EQ(marks[0].to, 36);
        EXPECT_EQ(marks[0].color, MoveMark::Red);
        EXPECT_EQ(marks[1].label, "1 O'Kelly's d4");
        EXPECT_EQ(marks[1].color, MoveMark::Gray);
        EXPECT_EQ(userNote(user, kKey), "it's the \"main\" line");

        // An empty note still counts as a change to the stored one, and then reads the same as a
        // key that never had a note.
        EXPECT_EQ(addUserNote(user, kKey, ""), UserStore::Changed);
        EXPECT_EQ(userNote(user, kKey), "");
        EXPECT_EQ(userNote(user, "12345"), "");
        EXPECT_TRUE(userMarks(user, "12345").empty());
    }

    TEST(UserDatabase, KeysThatAreNotDigitsAreRefused)
    {
        testing::TemporaryFolder folder;
        auto user = openUser(folder);
        // The last key is all digits but has 21 of them, so length is refused as well as content.
        const char* keys[] = { "", "12 34", "1; DROP TABLE x", "123\"", "123456789012345678901" };
        for (const char* key : keys) {
            EXPECT_EQ(addUserMove(user, key, 1, 2, MoveMark::Green, "x"), UserStore::Failed) << key;
            EXPECT_EQ(addUserNote(user, key, "x"), UserStore::Failed) << key;
            EXPECT_TRUE(userMarks(user, key).empty()) << key;
        }
        // With no entry in the schema table, the refused calls cannot have left even an empty
        // table behind.
        Statement tables(user, "SELECT count(*) FROM sqlite_master");
        ASSERT_TRUE(tables.step());
        EXPECT_EQ(tables.integer(0), 0);
    }

    // A database that takes no write (opened read-only here, as a read-only folder leaves it)
    // reports the failure of a first mark or note, not a success.
    TEST(UserDatabase, AWriteTheDatabaseRefusesIsAFailure)
    {
        testing::TemporaryFolder folder;
        // Opening read-only cannot create the file, so a writable connection makes it first and is
        // gone when this statement ends.
        openUser(folder).execute("CREATE TABLE x (y)");
        auto user = SqliteDatabase::open(folder.path() / "user.db", SqliteDatabase::Mode::ReadOnly);
        ASSERT_TRUE(user.isOpen());
        EXPECT_EQ(addUserMove(user, kKey, 52, 36, MoveMark::Green, "1 e4"), UserStore::Failed);
        EXPECT_EQ(addUserNote(user, kKey, "note"), UserStore::Failed);
        EXPECT_FALSE(user.lastError().empty());
    }

    TEST(UserDatabase, ClosedDatabaseStoresNothing)
    {
        SqliteDatabase closed;
        EXPECT_EQ(addUserMove(closed, kKey, 52, 36, MoveMark::Green, "1 e4"), UserStore::Failed);
        EXPECT_EQ(addUserNote(closed, kKey, "note"), UserStore::Failed);
        EXPECT_EQ(userNote(closed, kKey), "");
    }

} // namespace
} // namespace corvane::openings
