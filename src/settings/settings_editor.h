// What each row of the Settings tab does: it reads its value from the settings object, writes a
// change back, has every setting stored at once and sets off the change's effects on the rest of
// the program through the tab's hooks. The screen-lock setting is applied to the screen saver at
// construction and after each reload, so the desktop always follows the stored choice.
#pragma once

#include "platform/color.h"
#include "platform/screen_saver_inhibitor.h"
#include "platform/user_defaults.h"
#include "settings/server_address.h"
#include "settings/settings_rows.h"
#include "settings/settings_storage.h"
#include "settings/settings_tab_hooks.h"
#include "settings/shared_settings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::settings {

class SettingsEditor {
public:
    SettingsEditor(SharedSettings& settings, SettingsStorage& storage,
        platform::UserDefaults& defaults, platform::ScreenSaverInhibitor& screenSaver,
        SettingsTabHooks hooks);

    SettingsEditor(const SettingsEditor&) = delete;
    SettingsEditor& operator=(const SettingsEditor&) = delete;

    // Reads every stored setting back (the tab is being shown).
    void reload();
    // Told when every row must show the settings again, after a change that no row made.
    void setRowsChangedListener(std::function<void()> listener)
    {
        rowsChanged_ = std::move(listener);
    }

    bool switchIsOn(SettingsRowId id) const;
    // Applies the switch's new state and returns the state it must show now: a guest's chat lock
    // returns to off, and a member's chat lock shows off while the chat-policy dialog is open.
    bool setSwitch(SettingsRowId id, bool on);

    double fontSize() const { return settings_.fontSize(); }
    // The value as the slider gives it, fraction included; it is stored in whole points.
    void setFontSize(double size);

    // The picker row of the current value, or -1 when the value has no row.
    int pickerRow(SettingsRowId id) const;
    void choosePickerRow(SettingsRowId id, int row);

    platform::Color squareColor(SettingsRowId id) const;
    // The custom scheme's colour; the custom scheme becomes the chosen one, so the pick shows.
    void setSquareColor(SettingsRowId id, const platform::Color& color);

    void openChatColors() const;
    std::string privacyPageAddress() const;

    std::string serverAddress(SettingsRowId id) const;
    std::optional<ServerAddressRefusal> setServerAddress(SettingsRowId id, std::string_view typed);

private:
    bool setLockChat(bool on);
    bool guest() const;
    void askChatPolicyAgreement();
    void setUseChannelsList(bool on);
    void save();
    void rowsChanged() const;

    SharedSettings& settings_;
    SettingsStorage& storage_;
    platform::UserDefaults& defaults_;
    platform::ScreenSaverInhibitor& screenSaver_;
    SettingsTabHooks hooks_;
    std::function<void()> rowsChanged_;
    bool agreementOpen_ = false;
    // Lets a late answer of the chat-policy dialog see that the editor is gone.
    std::shared_ptr<SettingsEditor*> self_;
};

} // namespace corvane::settings
