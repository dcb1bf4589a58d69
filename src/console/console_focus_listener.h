// What a console's owner hears when a double tap changes the console's focus: the new chat
// selector, "" when the console shows all chat again.
#pragma once

#include <string>

namespace corvane::console {

class ConsoleFocusListener {
public:
    virtual ~ConsoleFocusListener() = default;
    virtual void rowDoubleClicked(const std::string& chatSelector) = 0;
};

} // namespace corvane::console
