// One entry of the popup queue: a challenge to accept or decline, a quick suggestion from the
// server whose command Accept sends (its index lets the server withdraw it), or a plain message
// that has only an Ok button. The kind values are fixed: 0, 1 and 2.
#pragma once

#include <string>

namespace corvane::console {

struct PopupData {
    static constexpr int challenge = 0;
    static constexpr int qsuggest = 1;
    static constexpr int popup = 2;

    int type = challenge;
    std::string message;
    std::string command;
    std::string index;
};

} // namespace corvane::console
