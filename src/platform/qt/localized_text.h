// User-visible texts through Qt's translator, with the English text as the key: installing the
// lookup makes platform::localized() use it; localizedText() is the same lookup for widgets.
#pragma once

#include <QString>
#include <string_view>

namespace corvane::platform::qt {

void installLocalizedLookup();
QString localizedText(std::string_view english);

} // namespace corvane::platform::qt
