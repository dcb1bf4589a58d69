#include "openings/opening_databases.h"

#include "openings/opening_book.h"
#include "openings/support/fixture_databases.h"
#include "openings/user_database.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    constexpr const char* kStart = "3043588348754113015";

    class OpeningDatabasesTest : public ::testing::Test {
    protected:
        void SetUp() override
        {
            folders_.resources = resources_.path();
            folders_.documents = documents_.path();
            std::filesystem::create_directories(resources_.path() / "openings");
            testing::writeBook(openings() / kBookFileName, { { kStart, 52, 36, "e4", 3, 2, 1 } });
            testing::writeEco(openings() / kEcoFileName, { { kStart, "A00", "Start" } });
            auto user = SqliteDatabase::open(
                openings() / kUserFileName, SqliteDatabase::Mode::ReadWriteCreate);
            ASSERT_TRUE(user.execute("PRAGMA user_version = 7"));
        }

        std::filesystem::path openings() const { return resources_.path() / "openings"; }

        testing::TemporaryFolder resources_;
        testing::TemporaryFolder documents_;
        platform::Folders folders_;
    };

    TEST_F(OpeningDatabasesTest, BookAndEcoInPlaceUserCopiedToDocuments)
    {
        OpeningDatabases databases;
        databases.open(folders_);
        EXPECT_EQ(bookMoves(databases.book(), databases.user(), kStart, 0).rows.size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(documents_.path() / kUserFileName));
        EXPECT_FALSE(std::filesystem::exists(documents_.path() / kBookFileName));
        Statement version(databases.user(), "PRAGMA user_version");
        ASSERT_TRUE(version.step());
        EXPECT_EQ(version.integer(0), 7);
        // The book is read-only where it is.
        Statement create(databases.book(), "CREATE TABLE x (y)");
        EXPECT_FALSE(create.run());
    }

    TEST_F(OpeningDatabasesTest, MarksAndNotesAreBackAfterARestart)
    {
        {
            OpeningDatabases databases;
            databases.open(folders_);
            addUserMove(databases.user(), kStart, 52, 36, MoveMark::Green, "1 e4");
            addUserNote(databases.user(), kStart, "my note");
        }
        OpeningDatabases databases;
        databases.open(folders_);
        EXPECT_EQ(userNote(databases.user(), kStart), "my note");
        const auto rows = bookMoves(databases.book(), databases.user(), kStart, 0).rows;
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].color, MoveMark::Green);
        // The template is copied only once: the stored marks are kept.
        Statement tables(databases.user(), "SELECT count(*) FROM sqlite_master");
        ASSERT_TRUE(tables.step());
        EXPECT_EQ(tables.integer(0), 2);
    }

    TEST_F(OpeningDatabasesTest, WithoutTemplateTheUserDatabaseStartsEmpty)
    {
        std::filesystem::remove(openings() / kUserFileName);
        folders_.resources = documents_.path() / "nowhere";
        OpeningDatabases databases;
        databases.open(folders_);
        EXPECT_TRUE(databases.user().isOpen());
        addUserNote(databases.user(), kStart, "kept");
        EXPECT_EQ(userNote(databases.user(), kStart), "kept");
    }

} // namespace
} // namespace corvane::openings
