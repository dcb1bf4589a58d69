// Loading and saving every stored preference of the settings object through the user defaults.
// Booleans are stored as 1 (yes) and 2 (no); a missing or out-of-range value keeps the field as
// it is. Colours are stored as "#RRGGBBAA" text. The chat colours keep their own storage with
// the consoles.
#pragma once

#include "platform/user_defaults.h"
#include "settings/shared_settings.h"

#include <functional>
#include <string>

namespace corvane::settings {

class SettingsStorage {
public:
    // Told the title that tab 2 takes when a stored channel-list choice is read.
    using TabTitleListener = std::function<void(const std::string& title)>;

    SettingsStorage(platform::UserDefaults& defaults, SharedSettings& settings);

    void loadAllSettings();
    void saveAllSettings();

    void setTabTitleListener(TabTitleListener listener) { tabTitleListener_ = std::move(listener); }

private:
    void loadFlagsAndNumbers();
    void saveFlagsAndNumbers();

    platform::UserDefaults& defaults_;
    SharedSettings& settings_;
    TabTitleListener tabTitleListener_;
};

} // namespace corvane::settings
