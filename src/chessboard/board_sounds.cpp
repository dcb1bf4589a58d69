/*
 * Looks a sound name up in a small table and hands its file to the player; play does nothing when
 * the lookup comes back empty or the player is null.
 */
#include "chessboard/board_sounds.h"

#include <array>
#include <utility>

namespace corvane::chessboard {

std::string_view boardSoundFile(std::string_view soundName)
{
    // The views point at string literals, so a returned file name outlives this local table.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSounds { {
        { "move", "move_hit_hurt.wav" },
        { "tell", "ios_tell.wav" },
        { "gamestart", "ios_game_start.wav" },
        { "gameend", "ios_game_end.wav" },
        { "pseudoillegal", "ios_buzzer.wav" },
    } };
    for (const auto& [name, file] : kSounds) {
        if (name == soundName)
            return file;
    }
    return {};
}

void BoardSounds::play(std::string_view soundName)
{
    const std::string_view file = boardSoundFile(soundName);
    if (player_ != nullptr && !file.empty())
        player_->play(file);
}

} // namespace corvane::chessboard
