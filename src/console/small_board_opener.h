// The owner that can open a small observation board when a console's menu starts observing or
// examining a game; the hint, when not empty, is shown on that board.
#pragma once

#include <string>

namespace corvane::console {

class SmallBoardOpener {
public:
    virtual ~SmallBoardOpener() = default;
    virtual void addBoard(int fade, const std::string& hint) = 0;
};

} // namespace corvane::console
