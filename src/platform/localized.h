// User-visible texts are looked up with their English text as key. Core code calls localized();
// the desktop installs a lookup backed by Qt's translator, and without one the key is the text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace corvane::platform {

std::string localized(std::string_view english);
void setLocalizedLookup(std::function<std::string(std::string_view)> lookup);

} // namespace corvane::platform
