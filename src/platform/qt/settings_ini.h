// The settings file's text, in the INI form QSettings reads and writes, so that files stored by
// earlier versions keep reading and the files written now read in them: keys without a slash in a
// "[General]" section, the part of a key before its first slash as a section of its own; keys
// escaped as %XX and %UXXXX, a further slash as a backslash; a value quoted when it holds , ; = or
// starts or ends with a blank, with C escapes for control characters, quotes and backslashes, and
// a leading "@" doubled. The program stores text only: a value of another form QSettings knows
// (a list, a typed "@Rect(...)") reads as empty text, as QSettings' text of it is, and
// "@Invalid()" as no value.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace corvane::platform::qt {

// Each key, with its section and a slash in front unless it is in [General], and its value.
using SettingsIniValues = std::map<std::string, std::string, std::less<>>;

// Reads any text; what is not a key line (a comment, a line without "=") is passed over.
SettingsIniValues readSettingsIni(std::string_view text);
std::string settingsIniText(const SettingsIniValues& values);

} // namespace corvane::platform::qt
