// libFuzzer target: the settings file's INI text, as the program reads it at start and again
// before every save. Whatever the text, what is read writes out as text that reads back to the
// same values, so a save never changes a setting it did not touch.
#include "platform/qt/settings_ini.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace corvane::platform::qt;
    const SettingsIniValues read
        = readSettingsIni(std::string_view(reinterpret_cast<const char*>(data), size));
    if (readSettingsIni(settingsIniText(read)) != read)
        std::abort();
    return 0;
}
