// What the graph tells about a seek: the description shown below the plot after a click, in the
// seek's colour (white, so invisible, when nothing was hit), and the name a screen reader reads
// for its disc. The description outlives the seek: it stays until the next click.
#pragma once

#include "platform/color.h"
#include "session/seek.h"

#include <string>
#include <vector>

namespace corvane::seeks {

struct SeekInfo {
    std::string seekText;
    platform::Color color { 255, 255, 255 };

    friend bool operator==(const SeekInfo&, const SeekInfo&) = default;
};

// The info of a hit seek; null gives the empty info.
SeekInfo seekInfoOf(const session::Seek* seek);

// The lines shown: the whole description in one line; none when it is empty.
std::vector<std::string> infoLines(const SeekInfo& info);

// Who seeks, the rating, the time control and the variant, e.g.
// "bob(GM) 1500, 5 minutes 2 seconds, rated, Crazyhouse".
std::string seekAccessibleName(const session::Seek& seek);

} // namespace corvane::seeks
