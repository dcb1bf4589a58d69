/*
 * Finds a sound's file by a linear search of a small fixed table and hands it to the player set on
 * the sinks, if one is set.
 */
#include "protocol/output_sinks.h"

#include <array>
#include <utility>

namespace corvane::protocol {

namespace {

    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSounds = { {
        { "move", "move_hit_hurt.wav" },
        { "tell", "ios_tell.wav" },
        { "gamestart", "ios_game_start.wav" },
        { "gameend", "ios_game_end.wav" },
        { "illegal", "serv1a.wav" },
    } };

} // namespace

std::string_view soundFileFor(std::string_view soundName)
{
    for (const auto& [name, file] : kSounds) {
        if (name == soundName)
            return file;
    }
    // An unknown name gives an empty view, which playSound treats as nothing to play.
    return {};
}

void OutputSinks::playSound(std::string_view soundName)
{
    const std::string_view file = soundFileFor(soundName);
    if (soundPlayer_ != nullptr && !file.empty())
        soundPlayer_->play(file);
}

} // namespace corvane::protocol
