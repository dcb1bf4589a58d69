// The address of the privacy page that the Settings tab opens in the browser. It is a stored
// setting; a stored value counts only when it is an http or https address of printable
// characters, so an edited settings file cannot make the tab open a local file or a program.
#pragma once

#include "platform/user_defaults.h"

#include <string>
#include <string_view>

namespace corvane::settings {

inline constexpr std::string_view privacyPageKey = "PrivacyPageAddress";

std::string privacyPageAddress(const platform::UserDefaults& defaults);

} // namespace corvane::settings
