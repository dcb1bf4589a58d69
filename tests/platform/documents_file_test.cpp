#include "platform/documents_file.h"

#include "support/full_disk.h"
#include "support/hostile_entries.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

namespace corvane::platform {
namespace {

    using Access = DocumentFile::Access;
    using testing::HostileEntry;

    class DocumentFileTest : public ::testing::Test {
    protected:
        void SetUp() override
        {
            folder_ = std::filesystem::temp_directory_path()
                / ("corvane-documents-" + std::to_string(std::random_device {}()));
            std::filesystem::create_directories(folder_);
        }
        void TearDown() override { std::filesystem::remove_all(folder_); }

        std::filesystem::path file() const { return folder_ / "games.pgn"; }
        std::string contents() const
        {
            std::ifstream stream(file(), std::ios::binary);
            return std::string((std::istreambuf_iterator<char>(stream)), {});
        }

        std::filesystem::path folder_;
    };

    TEST_F(DocumentFileTest, RegularFilesAreAppendedEmptiedReadAndMadeOnce)
    {
        EXPECT_EQ(appendToDocumentFile(file(), "one\n"), "");
        EXPECT_EQ(appendToDocumentFile(file(), "two\n"), "");
        EXPECT_EQ(contents(), "one\ntwo\n");

        DocumentFile reader = DocumentFile::open(file(), Access::Read);
        ASSERT_TRUE(reader.isOpen());
        EXPECT_EQ(reader.size(), 8);
        EXPECT_EQ(reader.read(4, 100), "two\n");
        EXPECT_EQ(reader.read(8, 100), "");

        EXPECT_EQ(emptyDocumentFile(file()), "");
        EXPECT_EQ(contents(), "");

        const auto copy = folder_ / "copy.pgn";
        std::ofstream(file(), std::ios::binary) << "game";
        EXPECT_EQ(copyIntoDocuments(file(), copy), "");
        const std::string again = copyIntoDocuments(file(), copy);
        EXPECT_NE(again.find("copy.pgn"), std::string::npos) << again;
    }

    // Every kind of write meets every hostile entry in the file's place: each is refused with a
    // sentence naming the file, at once, and nothing elsewhere changes.
    TEST_F(DocumentFileTest, LinksFifosAndFoldersAreRefusedForEveryWrite)
    {
        const std::pair<const char*, std::function<std::string()>> writes[] = {
            { "append", [&] { return appendToDocumentFile(file(), "text"); } },
            { "empty", [&] { return emptyDocumentFile(file()); } },
            { "create", [&] { return DocumentFile::open(file(), Access::Create).failure(); } },
            { "copy to", [&] { return copyIntoDocuments(folder_ / "source.pgn", file()); } },
            { "replace", [&] { return replaceDocumentFile(file(), "text"); } },
        };
        std::ofstream(folder_ / "source.pgn") << "game";
        for (const testing::Hostile kind : testing::kHostileEntries) {
            for (const auto& [name, write] : writes) {
                HostileEntry entry(file(), kind);
                const std::string failure = write();
                EXPECT_NE(failure.find(file().string()), std::string::npos)
                    << name << ", " << testing::hostileName(kind) << ": " << failure;
                EXPECT_TRUE(entry.untouched()) << name << ", " << testing::hostileName(kind);
            }
        }
    }

    // A disk that fills during an append: the append is taken back whole, whether the file was
    // opened for one append or is kept open for many, and the next append follows the old end.
    TEST_F(DocumentFileTest, AFailedAppendLeavesTheFileAsItWas)
    {
        const std::string before(1000, 'a');
        std::ofstream(file(), std::ios::binary) << before;
        const std::string record = "[Event \"OpeningTree\"]\n[Site \"iPad\"]\n[Date \"2024\"]\n";
        {
            testing::FullDisk disk(file(), 40);
            const std::string failure = appendToDocumentFile(file(), record + record);
            EXPECT_NE(failure.find(file().string()), std::string::npos) << failure;
            EXPECT_EQ(contents(), before);

            DocumentFile kept = DocumentFile::open(file(), Access::Append);
            EXPECT_TRUE(kept.write(std::string(30, 'b')));
            EXPECT_FALSE(kept.write(std::string(30, 'c')));
            EXPECT_NE(kept.failure().find(file().string()), std::string::npos);
            EXPECT_EQ(contents(), before + std::string(30, 'b'));
        }
        EXPECT_EQ(appendToDocumentFile(file(), record), "");
        EXPECT_EQ(contents(), before + std::string(30, 'b') + record);
    }

    // Under a file-size limit (`ulimit -f`, a service's LimitFSIZE=) a write that would pass it
    // fails as on a full disk: taken back whole and told with the file's name, never the end of
    // the program by the signal the limit raises. Each write runs in a child process that has the
    // limit and, as a program started under it has, the signal's default answer.
    TEST_F(DocumentFileTest, AWritePastAFileSizeLimitIsTakenBackAndTold)
    {
        constexpr rlim_t kLimit = 1040;
        const std::string before(1000, 'a');
        const std::string record = "[Event \"OpeningTree\"]\n[Site \"iPad\"]\n[Date \"2024\"]\n";
        const auto source = folder_ / "source" / "big.pgn";
        std::filesystem::create_directories(source.parent_path());
        std::ofstream(source, std::ios::binary) << std::string(200000, 'g');
        struct Row {
            const char* name;
            // The file's content before, none when it is missing.
            std::optional<std::string> before;
            std::function<std::string()> write;
            // What the file holds after the write failed.
            std::optional<std::string> after;
        };
        const Row rows[] = {
            { "append (a game saved, a server game's log, the board saved to PGN)", before,
                [&] { return appendToDocumentFile(file(), record + record); }, before },
            { "append to a file kept open", before,
                [&] {
                    DocumentFile kept = DocumentFile::open(file(), Access::Append);
                    kept.write(std::string(30, 'b'));
                    kept.write(record);
                    return kept.failure();
                },
                before + std::string(30, 'b') },
            { "copy (an import)", std::nullopt, [&] { return copyIntoDocuments(source, file()); },
                std::nullopt },
            { "replace (the settings)", before,
                [&] { return replaceDocumentFile(file(), std::string(2000, 'r')); }, before },
        };
        for (const Row& row : rows) {
            std::filesystem::remove(file());
            if (row.before)
                std::ofstream(file(), std::ios::binary) << *row.before;
            EXPECT_EXIT(
                {
                    std::signal(SIGXFSZ, SIG_DFL);
                    rlimit limit {};
                    ::getrlimit(RLIMIT_FSIZE, &limit);
                    limit.rlim_cur = kLimit;
                    ::setrlimit(RLIMIT_FSIZE, &limit);
                    std::cerr << row.write() << std::flush;
                    std::exit(0);
                },
                ::testing::ExitedWithCode(0), "games.pgn: it would pass the file-size limit")
                << row.name;
            EXPECT_EQ(std::filesystem::exists(file()), row.after.has_value()) << row.name;
            if (row.after) {
                EXPECT_EQ(contents(), *row.after) << row.name;
            }
            for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
                const std::string name = entry.path().filename().string();
                EXPECT_TRUE(name == "source" || name == "games.pgn") << row.name << ": " << name;
            }
        }
    }

    // A new content replaces the file whole, with the old one's permissions, through nothing but
    // the file's own entry.
    TEST_F(DocumentFileTest, AReplacedFileKeepsItsPermissions)
    {
        std::ofstream(file(), std::ios::binary) << "old content, longer than the new";
        ASSERT_EQ(::chmod(file().c_str(), 0600), 0);
        EXPECT_EQ(replaceDocumentFile(file(), "new"), "");
        EXPECT_EQ(contents(), "new");
        struct stat status { };
        ASSERT_EQ(::lstat(file().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u);
        EXPECT_EQ(status.st_nlink, 1u);
        EXPECT_EQ(replaceDocumentFile(folder_ / "new.ini", ""), "");
        EXPECT_EQ(std::filesystem::file_size(folder_ / "new.ini"), 0u);
    }

    // A copy cut short, by a full disk or an interruption, never stands under the target's name,
    // and a temporary copy left behind is neither listed as PGN nor in the way of the next copy.
    TEST_F(DocumentFileTest, ACopyIsMadeUnderATemporaryNameAndRenamedWhenWhole)
    {
        const auto source = folder_ / "source" / "big.pgn";
        std::filesystem::create_directories(source.parent_path());
        std::ofstream(source, std::ios::binary) << std::string(200000, 'g');
        const auto target = folder_ / "big.pgn";
        {
            testing::FullDisk disk(target, 100000);
            const std::string failure = copyIntoDocuments(source, target);
            EXPECT_NE(failure.find(target.string()), std::string::npos) << failure;
        }
        EXPECT_FALSE(std::filesystem::exists(target));
        std::vector<std::filesystem::path> left;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            left.push_back(entry.path());
        EXPECT_EQ(left, std::vector { source.parent_path() });

        // An interrupted copy's leftover stays hidden and out of the way; one left over an hour
        // ago is removed, but never a link or a file of a name the copy does not make (its
        // prefix with a suffix, another number of digits, capitals).
        const auto fresh = folder_ / ".corvane-copy-00000000";
        const auto stale = folder_ / ".corvane-copy-0000ffff";
        const auto linked = folder_ / ".corvane-copy-00000002";
        const auto pointing = folder_ / ".corvane-copy-00000003";
        const auto outside = source.parent_path() / "outside.txt";
        const std::vector<std::filesystem::path> otherNames { folder_ / ".corvane-copy-",
            folder_ / ".corvane-copy-0000ffff.pgn", folder_ / ".corvane-copy-000000001",
            folder_ / ".corvane-copy-0000FFFF", folder_ / ".corvane-copy-0000fffg" };
        for (const auto& leftover : { fresh, stale, outside })
            std::ofstream(leftover, std::ios::binary) << "partial";
        for (const auto& other : otherNames)
            std::ofstream(other, std::ios::binary) << "the user's";
        std::filesystem::create_hard_link(outside, linked);
        std::filesystem::create_symlink(outside, pointing);
        const auto hoursAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
        for (const auto& old : { stale, outside })
            std::filesystem::last_write_time(old, hoursAgo);
        for (const auto& other : otherNames)
            std::filesystem::last_write_time(other, hoursAgo);
        EXPECT_EQ(copyIntoDocuments(source, target), "");
        EXPECT_EQ(std::filesystem::file_size(target), 200000u);
        EXPECT_EQ(std::filesystem::hard_link_count(target), 1u);
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "source" || name == "big.pgn" || name.starts_with(".")) << name;
        }
        EXPECT_FALSE(std::filesystem::exists(stale));
        for (const auto& kept : { fresh, linked, pointing, outside })
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(kept))) << kept;
        for (const auto& other : otherNames)
            EXPECT_TRUE(std::filesystem::exists(other)) << other;
        EXPECT_EQ(std::filesystem::hard_link_count(outside), 2u);

        const std::string longName(252, 'n');
        const std::string tooLong = copyIntoDocuments(source, folder_ / (longName + ".pgn"));
        EXPECT_NE(tooLong.find(longName), std::string::npos) << tooLong;
    }

    TEST_F(DocumentFileTest, ReadingRefusesFifosAndFollowsLinksOnlyWhenAsked)
    {
        for (const testing::Hostile kind : testing::kHostileEntries) {
            HostileEntry entry(file(), kind);
            const DocumentFile refused = DocumentFile::open(file(), Access::Read);
            EXPECT_FALSE(refused.isOpen()) << testing::hostileName(kind);
            EXPECT_FALSE(refused.failure().empty()) << testing::hostileName(kind);
            DocumentFile followed
                = DocumentFile::open(file(), Access::Read, DocumentFile::Links::Follow);
            const bool leadsToFile
                = kind == testing::Hostile::LinkToFile || kind == testing::Hostile::HardLink;
            EXPECT_EQ(followed.isOpen(), leadsToFile) << testing::hostileName(kind);
            if (followed.isOpen()) {
                EXPECT_EQ(followed.read(0, 100), HostileEntry::kOutsideText);
            }
        }
        const std::string copied = copyIntoDocuments(folder_ / "missing.pgn", file());
        EXPECT_NE(copied.find("missing.pgn"), std::string::npos) << copied;
        EXPECT_FALSE(std::filesystem::exists(file()));
    }

} // namespace
} // namespace corvane::platform
