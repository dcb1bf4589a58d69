#include "settings/ui/settings_tab.h"

#include "platform/qt/localized_text.h"
#include "platform/qt/unavailable_note.h"

namespace corvane::settings::ui {

using platform::qt::localizedText;

SettingsTab::SettingsTab(std::function<void()> reloadStoredSettings, QWidget* parent)
    : QWidget(parent)
    , reloadStoredSettings_(std::move(reloadStoredSettings))
{
    platform::qt::addUnavailableNote(
        this, localizedText("Changing settings is not available in this version."));
    setWindowTitle(localizedText("Settings"));
}

void SettingsTab::tabDidAppear(bool)
{
    if (reloadStoredSettings_)
        reloadStoredSettings_();
}

} // namespace corvane::settings::ui
