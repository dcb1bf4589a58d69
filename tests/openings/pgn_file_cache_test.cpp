#include "openings/pgn_file_cache.h"

#include "support/hostile_entries.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    class PgnFileCacheTest : public ::testing::Test {
    protected:
        void SetUp() override
        {
            folder_ = std::filesystem::temp_directory_path()
                / ("corvane-pgn-cache-"
                    + std::to_string(::testing::UnitTest::GetInstance()->random_seed())
                    + ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::create_directories(folder_);
        }
        void TearDown() override { std::filesystem::remove_all(folder_); }

        std::filesystem::path write(const std::string& name, const std::string& text)
        {
            const auto path = folder_ / name;
            std::ofstream(path, std::ios::binary) << text;
            return path;
        }

        static std::vector<std::string> events(const PgnFile& file)
        {
            std::vector<std::string> names;
            for (const auto& game : file.gameList())
                names.push_back(game->tagValue("Event"));
            return names;
        }

        std::filesystem::path folder_;
    };

    const std::string kTwoGames = "[Event \"one\"]\n1. e4 *\n[Event \"two\"]\n1. d4 *\n";
    const std::string kThreeGames = kTwoGames + "[Event \"three\"]\n1. c4 *\n";

    TEST_F(PgnFileCacheTest, UserFilesAreReadOnce)
    {
        PgnFileCache cache;
        PgnFile file;
        const auto path = write("games.pgn", kTwoGames);
        cache.open(file, path);
        EXPECT_EQ(events(file), (std::vector<std::string> { "one", "two" }));
        file.replay(0, 500);

        write("games.pgn", kThreeGames);
        PgnFile again;
        cache.open(again, path);
        EXPECT_EQ(events(again), (std::vector<std::string> { "one", "two" }));
        EXPECT_TRUE(again.game(0)->replayed());

        cache.forget(path);
        cache.open(again, path);
        EXPECT_EQ(events(again).size(), 3u);
    }

    TEST_F(PgnFileCacheTest, TheCountOfGamesReadComesBackWithTheList)
    {
        std::string text;
        for (std::size_t game = 0; game < PgnFile::kMaxGames + 1; ++game)
            text += "[Event \"x\"]\n1. e4 *\n";
        const auto big = write("big.pgn", text);
        const auto small = write("small.pgn", kTwoGames);
        PgnFileCache cache;
        PgnFile file;
        cache.open(file, big);
        EXPECT_EQ(file.gamesRead(), PgnFile::kMaxGames + 1);
        cache.open(file, small);
        EXPECT_EQ(file.gamesRead(), 2u);
        cache.open(file, big);
        EXPECT_EQ(file.gameCount(), PgnFile::kMaxGames);
        EXPECT_EQ(file.gamesRead(), PgnFile::kMaxGames + 1);
    }

    TEST_F(PgnFileCacheTest, GrowingFilesAreReadAfreshNewestFirst)
    {
        PgnFileCache cache;
        for (const char* name :
            { "openings-user-games.pgn", "zivududoza-guest.pgn", "quorixios-games.pgn" }) {
            const auto path = write(name, kTwoGames);
            PgnFile file;
            cache.open(file, path);
            EXPECT_EQ(events(file), (std::vector<std::string> { "two", "one" })) << name;
            write(name, kThreeGames);
            cache.open(file, path);
            EXPECT_EQ(events(file), (std::vector<std::string> { "three", "two", "one" })) << name;
            EXPECT_FALSE(cache.holds(path)) << name;
        }
    }

    TEST_F(PgnFileCacheTest, UnreadableFileHasNoGames)
    {
        PgnFileCache cache;
        PgnFile file;
        file.spliceIntoGames(kTwoGames);
        cache.open(file, folder_ / "missing.pgn");
        EXPECT_EQ(file.gameCount(), 0u);
    }

    // A FIFO named like a PGN file would block a reading open for ever; a folder has no games.
    // A link the user put in the folder is read as the file it leads to.
    TEST_F(PgnFileCacheTest, OnlyRegularFilesAreReadAndAFifoIsNotWaitedOn)
    {
        const auto path = folder_ / "games.pgn";
        for (const corvane::testing::Hostile kind :
            { corvane::testing::Hostile::Fifo, corvane::testing::Hostile::Folder }) {
            corvane::testing::HostileEntry entry(path, kind);
            PgnFileCache cache;
            PgnFile file;
            file.spliceIntoGames(kTwoGames);
            cache.open(file, path);
            EXPECT_EQ(file.gameCount(), 0u) << corvane::testing::hostileName(kind);
        }
        const auto real = write("real.pgn", kTwoGames);
        std::filesystem::create_symlink(real, path);
        PgnFileCache cache;
        PgnFile file;
        cache.open(file, path);
        EXPECT_EQ(file.gameCount(), 2u);
    }

} // namespace
} // namespace corvane::openings
