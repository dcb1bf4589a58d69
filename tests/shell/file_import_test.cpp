/*
 * Tests copying an opened file into a documents folder: the choice of a free name, the copy
 * itself, and what a failure reports and leaves behind. importFile returns a variant with either
 * the path of the copy or a failure with an error and a detail, so the tests assert which one is
 * held before reading it. They work on real files in a temporary folder, with sources and
 * documents in separate subfolders, so a stray file shows up when the documents folder is listed
 * or counted.
 */
#include "shell/file_import.h"

#include "support/full_disk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sys/stat.h>

namespace fs = std::filesystem;
using corvane::shell::FileImportError;
using corvane::shell::FileImportFailure;
using corvane::shell::freeImportName;
using corvane::shell::importFile;

namespace {

class FileImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random suffix keeps test processes that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path()
            / ("corvane-import-" + std::to_string(std::random_device {}()));
        fs::create_directories(documents());
        fs::create_directories(root_ / "opened");
    }
    // remove_all deletes a symbolic link itself and does not follow it, so the tests with links
    // clean up within the root.
    void TearDown() override { fs::remove_all(root_); }

    fs::path documents() const { return root_ / "documents"; }

    fs::path opened(const std::string& name, const std::string& content = "[Event \"x\"]\n")
    {
        const auto path = root_ / "opened" / name;
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the path is returned.
        std::ofstream(path) << content;
        return path;
    }

    // The fixed content lets a test tell whether an import wrote over a file that was already
    // there.
    void occupy(const std::string& name) { std::ofstream(documents() / name) << "taken"; }

    static std::string read(const fs::path& path)
    {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root_;
};

TEST_F(FileImport, NamesTheCopyAfterTheFileWithTheFirstFreeNumber)
{
    struct Case {
        const char* name;
        const char* opened;
        std::vector<std::string> present;
        const char* expected;
    };
    // Only a final .pgn, in either case, counts as the extension: "club.2024.PGN" keeps
    // "club.2024", while "games.txt" keeps its whole name and gains .pgn. Numbers are tried from 1
    // upwards, so Game.pgn and Game-2.pgn leave Game-1.pgn as the answer. Leading dots go, and if
    // nothing is left the stem becomes "imported". Of an escape sequence only the control byte is
    // dropped, so "[2J" stays as plain text.
    const Case cases[] = {
        { "extension lowercased", "Game.PGN", {}, "Game.pgn" },
        { "taken name gets -1", "Game.PGN", { "Game.pgn" }, "Game-1.pgn" },
        { "then -2", "Game.PGN", { "Game.pgn", "Game-1.pgn" }, "Game-2.pgn" },
        { "gap is reused", "Game.pgn", { "Game.pgn", "Game-2.pgn" }, "Game-1.pgn" },
        { "no extension gets .pgn", "NOEXT", {}, "NOEXT.pgn" },
        { "only the last extension counts", "club.2024.PGN", {}, "club.2024.pgn" },
        { "other extension is kept in the name", "games.txt", {}, "games.txt.pgn" },
        { "other case is another name", "game.pgn", { "Game.pgn" }, "game.pgn" },
        { "dots alone never make a hidden name", "..pgn", {}, "imported.pgn" },
        { "hidden file becomes visible", ".club.pgn", {}, "club.pgn" },
        { "a taken hidden-looking name", "..pgn", { "imported.pgn" }, "imported-1.pgn" },
        { "bytes that are not UTF-8 are kept", "Partie\xe9.pgn", {}, "Partie\xe9.pgn" },
        { "control characters are dropped", "Club\ngames\t\x1b[2J\x7f.pgn", {},
            "Clubgames[2J.pgn" },
        { "control characters alone leave nothing", "\n\r.pgn", {}, "imported.pgn" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so without emptying the folder the names of an earlier case
        // would count as taken.
        fs::remove_all(documents());
        fs::create_directories(documents());
        for (const auto& name : c.present)
            occupy(name);
        // The opened file is never created here: the name has to come from its path and the
        // folder's contents alone.
        EXPECT_EQ(
            freeImportName(documents(), root_ / "opened" / c.opened), documents() / c.expected);
    }
}

TEST_F(FileImport, CopiesTheFileAndKeepsTheOriginal)
{
    const auto source = opened("Game.PGN", "1. e4 e5 *\n");
    // With the plain name taken, the copy must go to Game-1.pgn, and the untouched "taken" below
    // proves nothing was overwritten.
    occupy("Game.pgn");

    const auto result = importFile(source, documents());

    ASSERT_TRUE(std::holds_alternative<fs::path>(result));
    EXPECT_EQ(std::get<fs::path>(result), documents() / "Game-1.pgn");
    EXPECT_EQ(read(documents() / "Game-1.pgn"), "1. e4 e5 *\n");
    EXPECT_EQ(read(documents() / "Game.pgn"), "taken");
    EXPECT_EQ(read(source), "1. e4 e5 *\n");
}

TEST_F(FileImport, NameThatIsNotUtf8IsImportedByItsBytes)
{
    // The byte 0xFF never occurs in valid UTF-8, so passing the name through a Unicode string
    // could change it or fail.
    const auto source = opened("Partie\xe9\xff.PGN", "1. d4 *\n");

    const auto result = importFile(source, documents());

    ASSERT_TRUE(std::holds_alternative<fs::path>(result));
    EXPECT_EQ(std::get<fs::path>(result), documents() / "Partie\xe9\xff.pgn");
    EXPECT_EQ(read(documents() / "Partie\xe9\xff.pgn"), "1. d4 *\n");
}

TEST_F(FileImport, LinkIsCopiedAsTheFileItPointsTo)
{
    const auto target = opened("real.pgn", "1. c4 *\n");
    const auto link = root_ / "opened" / "Linked.pgn";
    fs::create_symlink(target, link);
    // A link already in the documents folder under the chosen name is never written through.
    const auto outside = opened("outside.txt", "keep");
    fs::create_symlink(outside, documents() / "Linked.pgn");

    const auto result = importFile(link, documents());

    ASSERT_TRUE(std::holds_alternative<fs::path>(result));
    const auto copy = std::get<fs::path>(result);
    // The copy is named after the link, not after real.pgn, and the link already in the folder
    // counts as a taken name.
    EXPECT_EQ(copy, documents() / "Linked-1.pgn");
    // symlink_status looks at the entry itself. Plain status would follow a link and pass even if
    // the import had only made another link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copy)));
    EXPECT_EQ(read(copy), "1. c4 *\n");
    EXPECT_EQ(read(outside), "keep");
    EXPECT_TRUE(fs::is_symlink(link));

    // The link still exists but now leads nowhere, which must give the same error as a missing
    // source.
    fs::remove(target);
    const auto dangling = importFile(link, documents());
    ASSERT_TRUE(std::holds_alternative<FileImportFailure>(dangling));
    EXPECT_EQ(std::get<FileImportFailure>(dangling).error, FileImportError::NotAFile);
}

TEST_F(FileImport, AllNamesTakenChangesNothing)
{
    const auto source = opened("Game.pgn");
    occupy("Game.pgn");
    // Game.pgn and the numbers 1 to 98 make 99 names, which is as far as the search goes; -99 must
    // not be tried.
    for (int n = 1; n <= 98; ++n)
        occupy("Game-" + std::to_string(n) + ".pgn");

    const auto result = importFile(source, documents());

    ASSERT_TRUE(std::holds_alternative<FileImportFailure>(result));
    EXPECT_EQ(std::get<FileImportFailure>(result).error, FileImportError::NoFreeName);
    EXPECT_TRUE(fs::exists(source));
    EXPECT_FALSE(fs::exists(documents() / "Game-99.pgn"));
    EXPECT_EQ(read(documents() / "Game-98.pgn"), "taken");
    EXPECT_EQ(std::distance(fs::directory_iterator(documents()), fs::directory_iterator()), 99);
}

TEST_F(FileImport, FailuresLeaveNoFileBehind)
{
    struct Case {
        const char* name;
        fs::path source;
        fs::path documents;
        FileImportError expected;
    };
    const auto source = opened("Game.pgn");
    const auto pipe = root_ / "opened" / "pipe.pgn";
    // Opening a FIFO for reading normally blocks until a writer appears, so an import that simply
    // opened its source would hang this test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // File names are commonly limited to 255 bytes. The source name, 251 + 4 for ".txt", just
    // fits, but adding ".pgn" makes 259.
    const std::string longest(251, 'n');
    const Case cases[] = {
        { "missing source", root_ / "opened" / "gone.pgn", documents(), FileImportError::NotAFile },
        { "name too long once .pgn is added", opened(longest + ".txt"), documents(),
            FileImportError::NameTooLong },
        { "folder as source", root_ / "opened", documents(), FileImportError::NotAFile },
        { "FIFO as source, never waited on", pipe, documents(), FileImportError::NotAFile },
        { "documents folder missing", source, root_ / "nowhere", FileImportError::CopyFailed },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = importFile(c.source, c.documents);
        ASSERT_TRUE(std::holds_alternative<FileImportFailure>(result));
        EXPECT_EQ(std::get<FileImportFailure>(result).error, c.expected);
        // The fixture's own folder is checked even for the case that imports into a folder that
        // does not exist.
        EXPECT_TRUE(fs::is_empty(documents()));
    }
    EXPECT_TRUE(fs::exists(source));
}

// A name that fits only without its number is refused too, not shortened to fit.
TEST_F(FileImport, ANameTooLongForTheFolderIsRefusedNotShortened)
{
    const std::string longest(251, 'n');
    const auto first = importFile(opened(longest + ".pgn"), documents());
    ASSERT_TRUE(std::holds_alternative<fs::path>(first));
    EXPECT_EQ(std::get<fs::path>(first).filename(), longest + ".pgn");
    // The lowercased extension makes this the same name as the first import, so it needs a number:
    // 251 + 2 for "-1" + 4 for ".pgn" is 257 bytes, while the first copy fitted with 255.
    const auto second = importFile(opened(longest + ".PGN"), documents());
    ASSERT_TRUE(std::holds_alternative<FileImportFailure>(second));
    EXPECT_EQ(std::get<FileImportFailure>(second).error, FileImportError::NameTooLong);
    EXPECT_EQ(std::get<FileImportFailure>(second).detail, longest + "-1.pgn");
    EXPECT_EQ(std::distance(fs::directory_iterator(documents()), fs::directory_iterator()), 1);
}

// A copy cut short (here by a full disk) leaves nothing under the final name, or anywhere in
// the folder, so the next start cannot take a part for the import.
TEST_F(FileImport, ACopyCutShortLeavesNoPartBehind)
{
    const auto source = opened("Big.pgn", std::string(300000, 'g'));
    {
        // This block confines the full disk to the first import, so the second one can show that
        // the same source then copies whole, all 300000 bytes.
        corvane::testing::FullDisk disk(documents() / "Big.pgn", 100000);
        const auto result = importFile(source, documents());
        ASSERT_TRUE(std::holds_alternative<FileImportFailure>(result));
        EXPECT_EQ(std::get<FileImportFailure>(result).error, FileImportError::CopyFailed);
        // Only the file name is looked for, so the rest of the message can change without breaking
        // the test.
        EXPECT_NE(std::get<FileImportFailure>(result).detail.find("Big.pgn"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_empty(documents()));
    const auto again = importFile(source, documents());
    ASSERT_TRUE(std::holds_alternative<fs::path>(again));
    EXPECT_EQ(fs::file_size(std::get<fs::path>(again)), 300000u);
}

} // namespace
