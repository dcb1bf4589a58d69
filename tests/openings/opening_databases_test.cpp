/*
 * Checks how the three opening databases are found, opened and repaired at start. Book and names
 * are read in place from the resources, while the user database lives in the documents folder and
 * is first copied from a template. Trouble with a file does not stop the start: it becomes a
 * notice that can be taken once, and the remaining databases open as usual. A user database that
 * cannot be used is moved aside and replaced by a fresh one, so that notes can still be stored.
 * Tests that need a restart close one set of databases before opening the next on the same
 * folders.
 */
#include "openings/opening_databases.h"

#include "openings/opening_book.h"
#include "openings/support/fixture_databases.h"
#include "openings/user_database.h"
#include "openings/user_database_file.h"
#include "support/hostile_entries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace corvane::openings {
namespace {

    constexpr const char* kStart = "3043588348754113015";

    class OpeningDatabasesTest : public ::testing::Test {
    protected:
        // Lays out a sound installation: three files under the resources and an empty documents
        // folder, so the first open has to bring the user database there itself.
        void SetUp() override
        {
            folders_.resources = resources_.path();
            folders_.documents = documents_.path();
            std::filesystem::create_directories(resources_.path() / "openings");
            testing::writeBook(openings() / kBookFileName, { { kStart, 52, 36, "e4", 3, 2, 1 } });
            testing::writeEco(openings() / kEcoFileName, { { kStart, "A00", "Start" } });
            auto user = SqliteDatabase::open(
                openings() / kUserFileName, SqliteDatabase::Mode::ReadWriteCreate);
            // The version number is a marker. A newly created SQLite database has 0, so a 7 found
            // later proves that the file is a copy of this template.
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
        // Existence alone would not tell a copy from a new empty file; the template's number does.
        Statement version(databases.user(), "PRAGMA user_version");
        ASSERT_TRUE(version.step());
        EXPECT_EQ(version.integer(0), 7);
        // The book is read-only where it is.
        Statement create(databases.book(), "CREATE TABLE x (y)");
        // The attempt to write is what shows the read-only mode, since reading works either way.
        EXPECT_FALSE(create.run());
    }

    TEST_F(OpeningDatabasesTest, MarksAndNotesAreBackAfterARestart)
    {
        {
            // The inner scope ends the first session, so what follows is read back from the file.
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
        // The template holds no tables, so both come from the first session: one for the mark and
        // one for the note. A second copy of the template would have wiped them.
        EXPECT_EQ(tables.integer(0), 2);
    }

    TEST_F(OpeningDatabasesTest, WithoutTemplateTheUserDatabaseStartsEmpty)
    {
        std::filesystem::remove(openings() / kUserFileName);
        // This folder is never created, so the whole resources folder is absent, not just the
        // template. The user database has to open regardless of that.
        folders_.resources = documents_.path() / "nowhere";
        OpeningDatabases databases;
        databases.open(folders_);
        EXPECT_TRUE(databases.user().isOpen());
        addUserNote(databases.user(), kStart, "kept");
        EXPECT_EQ(userNote(databases.user(), kStart), "kept");
    }

    // A book or the names that cannot be read is told with the file and what the user will
    // miss, not left to show as a position without moves or names.
    TEST_F(OpeningDatabasesTest, AMissingOrDamagedBookOrNamesFileIsTold)
    {
        struct Row {
            const char* name;
            std::string_view file;
            // Garbage replaces the content, CutShort removes the end of a real database, and
            // Folder puts a directory where the file was.
            enum { Garbage, CutShort, Folder } damage;
            const char* told;
        };
        const Row rows[] = {
            { "damaged book", kBookFileName, Row::Garbage, "no book moves" },
            { "book cut short", kBookFileName, Row::CutShort, "no book moves" },
            { "damaged names", kEcoFileName, Row::Garbage, "not named" },
            { "a folder in the names' place", kEcoFileName, Row::Folder, "not named" },
        };
        for (const Row& row : rows) {
            const auto file = openings() / row.file;
            const auto saved = file.string() + ".saved";
            // The sound file is kept beside the original and put back after each row, so that only
            // one file is damaged at a time.
            std::filesystem::copy_file(file, saved);
            if (row.damage == Row::CutShort) {
                // The beginning stays a valid SQLite header, so this damage does not show in the
                // first bytes as garbage does.
                std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1024);
            } else {
                std::filesystem::remove(file);
                if (row.damage == Row::Folder)
                    std::filesystem::create_directory(file);
                else
                    std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
            }
            ::testing::internal::CaptureStderr();
            OpeningDatabases databases;
            databases.open(folders_);
            ::testing::internal::GetCapturedStderr();
            const std::string notice = databases.takeNotice();
            // The full path has to be in the notice, so the user can find the file.
            EXPECT_NE(notice.find(file.string()), std::string::npos) << row.name << ": " << notice;
            EXPECT_NE(notice.find(row.told), std::string::npos) << row.name << ": " << notice;
            // Only the damaged database stays closed; the other one must open in the same start.
            EXPECT_EQ(databases.book().isOpen(), row.file != kBookFileName) << row.name;
            EXPECT_EQ(databases.eco().isOpen(), row.file != kEcoFileName) << row.name;
            // The handles are given up before the files under them are removed and replaced. The
            // removal has to cope with a folder as well as a file.
            databases.close();
            std::filesystem::remove_all(file);
            std::filesystem::rename(saved, file);
        }
    }

    // Reads in binary mode so that nothing is translated on the way. A file that cannot be opened
    // gives an empty string.
    std::string bytesOf(const std::filesystem::path& file)
    {
        std::ifstream stream(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(stream)), {});
    }

    // A user database with notes and marks on many positions, so that it spans many pages.
    void writeUsedDatabase(const std::filesystem::path& file)
    {
        auto user = SqliteDatabase::open(file, SqliteDatabase::Mode::ReadWriteCreate);
        for (int i = 1; i <= 40; ++i) {
            addUserNote(user, std::to_string(i), "note " + std::to_string(i));
            addUserMove(user, std::to_string(i), 52, 36, MoveMark::Green, "1 e4");
        }
    }

    // Whatever damage the file has, it is kept aside as it was, a fresh database takes the
    // next note, the user is told once, and the next start finds a sound database.
    TEST_F(OpeningDatabasesTest, ADamagedUserDatabaseIsKeptAsideAndAFreshOneStarted)
    {
        const auto file = documents_.path() / kUserFileName;
        const auto aside = documents_.path() / "iosuserdb-damaged.db";
        const std::pair<const char*, std::function<void()>> damages[] = {
            { "garbage", [&] { std::ofstream(file, std::ios::binary) << std::string(5000, 'x'); } },
            { "cut in half",
                [&] {
                    // Half of a real database keeps its header, unlike the garbage above, so it
                    // takes a look at the content to find the damage.
                    writeUsedDatabase(file);
                    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
                } },
            { "wrong table shape",
                [&] {
                    // This file is sound as SQLite; only the columns are not those of a note
                    // table. The temporary database is destroyed at the end of the statement.
                    SqliteDatabase::open(file, SqliteDatabase::Mode::ReadWriteCreate)
                        .execute("CREATE TABLE NOTE12345 (a, b)");
                } },
            { "fails its quick check",
                [&] {
                    auto user = SqliteDatabase::open(file, SqliteDatabase::Mode::ReadWriteCreate);
                    // Without this SQLite would refuse the -1 in the insert. The setting belongs
                    // to the connection and is not stored in the file, so a later check meets a
                    // row that breaks its own constraint.
                    user.execute("PRAGMA ignore_check_constraints = ON");
                    user.execute("CREATE TABLE counts (n CHECK (n > 0))");
                    user.execute("INSERT INTO counts VALUES (-1)");
                } },
            { "folder", [&] { std::filesystem::create_directory(file); } },
        };
        for (const auto& [name, damage] : damages) {
            damage();
            const bool folder = std::filesystem::is_directory(file);
            // Taken before the open, as the measure for the file set aside. A folder has no bytes,
            // so for it only the kind of entry is compared.
            const std::string before = folder ? std::string() : bytesOf(file);
            ::testing::internal::CaptureStderr();
            {
                OpeningDatabases databases;
                databases.open(folders_);
                const std::string notice = databases.takeNotice();
                EXPECT_NE(notice.find("iosuserdb-damaged.db"), std::string::npos)
                    << name << ": " << notice;
                // Taking the notice also clears it.
                EXPECT_EQ(databases.takeNotice(), "") << name << ": told once";
                // The note must go into the fresh database at once, in the same session that found
                // the damage.
                EXPECT_EQ(addUserNote(databases.user(), kStart, "after"), UserStore::Added) << name;
                EXPECT_EQ(std::filesystem::is_directory(aside), folder) << name;
                if (!folder) {
                    EXPECT_EQ(bytesOf(aside), before) << name;
                }
            }
            ::testing::internal::GetCapturedStderr();
            // A second start finds the replacement sound: no further notice, and the note is still
            // there.
            OpeningDatabases again;
            again.open(folders_);
            EXPECT_EQ(again.takeNotice(), "") << name;
            EXPECT_EQ(userNote(again.user(), kStart), "after") << name;
            again.close();
            // With the first name free again, the next kind of damage is set aside under the same
            // name; otherwise it would get a numbered one.
            std::filesystem::remove_all(aside);
            std::filesystem::remove_all(file);
        }
    }

    // The damaged file's journal, write-ahead log and shared memory go aside with it: left
    // beside the fresh database, SQLite would play them into it.
    TEST_F(OpeningDatabasesTest, TheDamagedFilesCompanionsGoAsideWithIt)
    {
        const auto file = documents_.path() / kUserFileName;
        const auto aside = documents_.path() / "iosuserdb-damaged.db";
        const char* companions[] = { "-journal", "-wal", "-shm" };
        // A folder in the database's place is the damage here. The companions hold plain text, so
        // each can be recognised after the move.
        std::filesystem::create_directory(file);
        for (const char* companion : companions)
            std::ofstream(file.string() + companion, std::ios::binary) << companion << " bytes";
        // A stale companion of an older damaged file moves the new one to the next free name.
        std::ofstream(aside.string() + "-wal", std::ios::binary) << "older";
        ::testing::internal::CaptureStderr();
        OpeningDatabases databases;
        databases.open(folders_);
        ::testing::internal::GetCapturedStderr();
        // The name iosuserdb-damaged.db itself is free, but its -wal is taken. A name counts as
        // free only when its companions' names are free too, or the older file would be
        // overwritten.
        const auto second = documents_.path() / "iosuserdb-damaged-2.db";
        EXPECT_NE(databases.takeNotice().find(second.filename().string()), std::string::npos);
        EXPECT_EQ(addUserNote(databases.user(), kStart, "after"), UserStore::Added);
        EXPECT_EQ(userNote(databases.user(), kStart), "after");
        for (const char* companion : companions) {
            // Checked while the fresh database is open and has just stored a note, so it must have
            // left no companion of its own either.
            EXPECT_FALSE(std::filesystem::exists(file.string() + companion)) << companion;
            EXPECT_EQ(bytesOf(second.string() + companion), std::string(companion) + " bytes");
        }
        EXPECT_EQ(bytesOf(aside.string() + "-wal"), "older");
    }

    // A link, a FIFO or a dangling link in the database's place is set aside, never opened: the
    // place it leads to is untouched, and the user is told what stood there, not of damage.
    TEST_F(OpeningDatabasesTest, AnythingButARegularFileInTheUserDatabasesPlaceIsSetAside)
    {
        const auto file = documents_.path() / kUserFileName;
        for (const corvane::testing::Hostile kind : { corvane::testing::Hostile::LinkToFile,
                 corvane::testing::Hostile::DanglingLink, corvane::testing::Hostile::Fifo }) {
            // Puts the entry in the database's place and remembers what it leads to, for the check
            // at the end.
            corvane::testing::HostileEntry entry(file, kind);
            ::testing::internal::CaptureStderr();
            OpeningDatabases databases;
            databases.open(folders_);
            ::testing::internal::GetCapturedStderr();
            const std::string notice = databases.takeNotice();
            // Links and FIFOs get different words, as the notice names what was found.
            EXPECT_NE(notice.find(kind == corvane::testing::Hostile::Fifo ? "not a regular file"
                                                                          : "symbolic link"),
                std::string::npos)
                << corvane::testing::hostileName(kind) << ": " << notice;
            EXPECT_EQ(notice.find("was damaged"), std::string::npos) << notice;
            // The note goes into a new regular file, not through the link or into the FIFO.
            EXPECT_EQ(addUserNote(databases.user(), kStart, "after"), UserStore::Added);
            databases.close();
            // The entry itself now lies aside; put it back so the check sees it in place.
            std::filesystem::remove(file);
            // Renaming moves a link itself, not its target. It also frees the name for the next
            // kind, which is expected under the same one.
            std::filesystem::rename(documents_.path() / "iosuserdb-damaged.db", file);
            EXPECT_TRUE(entry.untouched()) << corvane::testing::hostileName(kind);
        }
    }

    // The user's own database with a second name elsewhere is read, not written through, and
    // neither set aside nor called damaged: the notes stay in sight and the user learns why new
    // ones are not stored.
    TEST_F(OpeningDatabasesTest, AUserDatabaseWithASecondNameIsReadButNotWritten)
    {
        const auto file = documents_.path() / kUserFileName;
        const corvane::testing::TemporaryFolder elsewhere;
        const auto other = elsewhere.path() / "notes.db";
        writeUsedDatabase(other);
        // Both names now lead to the same data, so a write through either would show in the other.
        std::filesystem::create_hard_link(other, file);
        const std::string before = bytesOf(other);
        ::testing::internal::CaptureStderr();
        {
            OpeningDatabases databases;
            databases.open(folders_);
            const std::string notice = databases.takeNotice();
            EXPECT_NE(notice.find("another name elsewhere"), std::string::npos) << notice;
            EXPECT_EQ(notice.find("damaged"), std::string::npos) << notice;
            EXPECT_EQ(userNote(databases.user(), "1"), "note 1");
            // Reading works, but the store reports the failure to its caller, so the refused note
            // is not lost silently.
            EXPECT_EQ(addUserNote(databases.user(), "2", "changed"), UserStore::Failed);
        }
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(std::filesystem::exists(documents_.path() / "iosuserdb-damaged.db"));
        // Still two names for one file: had it been replaced by a copy, the count would have
        // dropped to 1. The bytes below show that nothing was written through it.
        EXPECT_EQ(std::filesystem::hard_link_count(file), 2u);
        EXPECT_EQ(bytesOf(other), before);
    }

} // namespace
} // namespace corvane::openings
