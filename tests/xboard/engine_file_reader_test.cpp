/*
 * Follows a file that an engine keeps appending to. Tests append text, call readLines and check
 * which lines come back, with mark telling how many bytes have been consumed. An unfinished last
 * line is held by the reader between calls, so both emptying the file and reset must drop it.
 */
#include "xboard/engine_file_reader.h"
#include "xboard/engine_files.h"

#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvane::xboard {
namespace {

    using Lines = std::vector<std::string>;

    void appendText(const std::filesystem::path& file, const std::string& text)
    {
        std::ofstream(file, std::ios::binary | std::ios::app) << text;
    }

    class EngineFileReaderTest : public ::testing::Test {
    protected:
        // Members are built in this order: the path needs the folder and the reader needs the
        // path.
        corvane::testing::TemporaryFolder folder_;
        std::filesystem::path file_ = folder_.path() / "crafty_out.txt";
        EngineFileReader reader_ { file_ };
    };

    TEST_F(EngineFileReaderTest, AMissingFileReadsAsNothingNew)
    {
        EXPECT_TRUE(reader_.readLines().empty());
        EXPECT_EQ(reader_.mark(), 0);
    }

    TEST_F(EngineFileReaderTest, HandsBackOnlyCompleteLinesAndKeepsTheRestForLater)
    {
        appendText(file_, "1 0 0 20 e4\n2 5 0 8");
        EXPECT_EQ(reader_.readLines(), (Lines { "1 0 0 20 e4" }));
        // 12 bytes for the first line and its end plus 7 of the half line: the mark also counts
        // bytes that are held back.
        EXPECT_EQ(reader_.mark(), 19);
        EXPECT_TRUE(reader_.readLines().empty());
        appendText(file_, "0 e4 e5\n\n");
        EXPECT_EQ(reader_.readLines(), (Lines { "2 5 0 80 e4 e5", "" }));
    }

    TEST_F(EngineFileReaderTest, ReadsOnlyWhatCameAfterItsMark)
    {
        appendText(file_, "first\n");
        EXPECT_EQ(reader_.readLines(), (Lines { "first" }));
        appendText(file_, "second\n");
        EXPECT_EQ(reader_.readLines(), (Lines { "second" }));
    }

    TEST_F(EngineFileReaderTest, StartsAgainWhenTheFileWasEmptied)
    {
        // Leaves the mark at 33 bytes with "and half" held. The new content has only 4 bytes and
        // must not be joined to that remainder.
        appendText(file_, "an old line that is long\nand half");
        reader_.readLines();
        emptyFile(file_);
        appendText(file_, "new\n");
        EXPECT_EQ(reader_.readLines(), (Lines { "new" }));
    }

    TEST_F(EngineFileReaderTest, ResetReadsTheFileFromItsStart)
    {
        appendText(file_, "one\ntw");
        reader_.readLines();
        reader_.reset();
        EXPECT_EQ(reader_.mark(), 0);
        // Had reset kept the held "tw", the second line would come out as "twtwo".
        appendText(file_, "o\n");
        EXPECT_EQ(reader_.readLines(), (Lines { "one", "two" }));
    }

    TEST_F(EngineFileReaderTest, AHugeFileIsTakenASliceAtATimeAndAnEndlessLineIsCut)
    {
        // The text is 112 bytes longer than one read takes, so the first call ends inside the long
        // line and the second gets the rest. What exceeds kLongestLine is dropped and does not
        // turn up as another line.
        const std::string endless(EngineFileReader::kLongestRead + 100, 'x');
        appendText(file_, "first\n" + endless + "\nlast\n");
        EXPECT_EQ(reader_.readLines(), (Lines { "first" }));
        EXPECT_EQ(reader_.mark(), EngineFileReader::kLongestRead);
        const Lines rest = reader_.readLines();
        // ASSERT stops here because the indexing below needs both entries.
        ASSERT_EQ(rest.size(), 2U);
        EXPECT_EQ(rest[0], std::string(EngineFileReader::kLongestLine, 'x'));
        EXPECT_EQ(rest[1], "last");
    }

} // namespace
} // namespace corvane::xboard
