// How a console's list of drawn entries changed from one rebuild to the next, told to screen
// readers instead of the whole list: new chat slides the window, so some entries go at the top,
// some arrive at the bottom and those in between stay (the first of them may have been renamed,
// as the top console marks its window's start with "*"). Entries are compared by their text;
// where repeated lines make two slides read the same, the smaller one is told.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace corvane::console {

struct ElementChange {
    // Entries gone from the top.
    std::size_t removedFront = 0;
    // Entries added at the bottom.
    std::size_t appended = 0;
    // The first entry that stayed now reads differently.
    bool firstRenamed = false;

    friend bool operator==(const ElementChange&, const ElementChange&) = default;
};

// The smallest slide that turns `before` into `after`; when nothing stays, every entry of
// `before` goes and every entry of `after` arrives.
ElementChange elementChange(
    const std::vector<std::string_view>& before, const std::vector<std::string_view>& after);

} // namespace corvane::console
