// What a console of the running window shows, for the window's tests: whether one of its rows
// holds a text.
#pragma once

#include "console/ui/console_view.h"

#include <string>

namespace corvane::testing {

inline bool consoleRowsContain(const console::ui::ConsoleView& console, const std::string& text)
{
    for (int row = 0; row < console.rowCount(); ++row) {
        if (console.rowText(row).find(text) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace corvane::testing
