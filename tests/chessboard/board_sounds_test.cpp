/*
 * Checks that sound names reach the player as file names in call order, and that those files exist
 * on disk.
 */
#include "chessboard/board_sounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::chessboard {
namespace {

    struct RecordingPlayer : platform::SoundPlayer {
        std::vector<std::string> played;
        void play(std::string_view file) override { played.emplace_back(file); }
    };

    TEST(BoardSounds, NamesPlayTheirFilesInOrder)
    {
        RecordingPlayer player;
        BoardSounds sounds(&player);
        sounds.play("pseudoillegal");
        // An unknown name plays nothing, so the log goes straight from the buzzer to the move
        // sound.
        sounds.play("nonsense");
        sounds.play("move");
        EXPECT_EQ(
            player.played, (std::vector<std::string> { "ios_buzzer.wav", "move_hit_hurt.wav" }));
        // Without a player the call has to return quietly; reaching the end is the check.
        BoardSounds silent(nullptr);
        silent.play("move");
    }

    TEST(BoardSounds, EveryFileIsAResource)
    {
        const std::filesystem::path sounds = std::filesystem::path(CORVANE_RESOURCES) / "sounds";
        // An empty file name would leave the folder itself, which is not a regular file, so it
        // fails too.
        for (const char* name : { "move", "tell", "gamestart", "gameend", "pseudoillegal" })
            EXPECT_TRUE(std::filesystem::is_regular_file(sounds / boardSoundFile(name))) << name;
    }

} // namespace
} // namespace corvane::chessboard
