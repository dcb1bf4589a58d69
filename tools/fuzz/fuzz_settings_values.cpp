// libFuzzer target: settings read back from the settings file, one "key=value" per line, as the
// settings and the chat colours load them. Whatever the values, what is saved after a load
// loads back to the same settings: a second save writes exactly what the first one wrote.
#include "console/chat_colors.h"
#include "settings/settings_storage.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

// A settings file that can be compared whole.
class RecordedDefaults : public corvane::platform::UserDefaults {
public:
    std::optional<std::string> value(std::string_view key) const override
    {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void setValue(std::string_view key, std::string_view value) override
    {
        values.insert_or_assign(std::string(key), std::string(value));
    }
    void removeValue(std::string_view key) override
    {
        if (const auto found = values.find(key); found != values.end())
            values.erase(found);
    }
    std::map<std::string, std::string, std::less<>> values;
};

// Loads the settings and chat colours from `from` and saves them into a fresh file.
RecordedDefaults loadAndSave(RecordedDefaults& from)
{
    corvane::settings::SharedSettings settings;
    corvane::settings::SettingsStorage(from, settings).loadAllSettings();
    corvane::console::ChatColors colours(from);
    colours.loadColors();
    RecordedDefaults saved;
    corvane::settings::SettingsStorage(saved, settings).saveAllSettings();
    corvane::console::ChatColors savedColours(saved);
    savedColours.channelColorsArray() = colours.channelColorsArray();
    savedColours.saveColors();
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    RecordedDefaults file;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos)
            file.setValue(line.substr(0, equals), line.substr(equals + 1));
    }
    RecordedDefaults first = loadAndSave(file);
    const RecordedDefaults second = loadAndSave(first);
    if (first.values != second.values)
        std::abort();
    return 0;
}
