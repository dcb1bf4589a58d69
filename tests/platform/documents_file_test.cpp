#include "platform/documents_file.h"

#include "support/hostile_entries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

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

    TEST_F(DocumentFileTest, ReadingRefusesFifosAndFollowsLinksOnlyWhenAsked)
    {
        for (const testing::Hostile kind : testing::kHostileEntries) {
            HostileEntry entry(file(), kind);
            const DocumentFile refused = DocumentFile::open(file(), Access::Read);
            EXPECT_FALSE(refused.isOpen()) << testing::hostileName(kind);
            EXPECT_FALSE(refused.failure().empty()) << testing::hostileName(kind);
            DocumentFile followed
                = DocumentFile::open(file(), Access::Read, DocumentFile::Links::Follow);
            EXPECT_EQ(followed.isOpen(), kind == testing::Hostile::LinkToFile)
                << testing::hostileName(kind);
            if (followed.isOpen())
                EXPECT_EQ(followed.read(0, 100), HostileEntry::kOutsideText);
        }
        const std::string copied = copyIntoDocuments(folder_ / "missing.pgn", file());
        EXPECT_NE(copied.find("missing.pgn"), std::string::npos) << copied;
        EXPECT_FALSE(std::filesystem::exists(file()));
    }

} // namespace
} // namespace corvane::platform
