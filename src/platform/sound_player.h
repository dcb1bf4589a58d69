// Plays one of the bundle's sounds by file name; where there is no audio device it stays silent.
#pragma once

#include <string_view>

namespace corvane::platform {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(std::string_view soundName) = 0;
};

} // namespace corvane::platform
