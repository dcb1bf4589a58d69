// The sounds a board plays, by name: "move", "tell", "gamestart", "gameend" and "pseudoillegal"
// (a move the board itself refuses). Each name maps to one file of the resources' sounds folder;
// an unknown name or a board without a player plays nothing. Sounds start in the order asked.
#pragma once

#include "platform/sound_player.h"

#include <string_view>

namespace corvane::chessboard {

// Empty for a name not in the table.
std::string_view boardSoundFile(std::string_view soundName);

class BoardSounds {
public:
    // The player may be null (no audio at all); it outlives the board.
    explicit BoardSounds(platform::SoundPlayer* player)
        : player_(player)
    {
    }

    void play(std::string_view soundName);

private:
    platform::SoundPlayer* player_;
};

} // namespace corvane::chessboard
