/*
 * A placeholder tab that holds a note in place of controls and reloads the stored settings
 * whenever it appears.
 */
#include "settings/ui/settings_view_controller.h"

#include "platform/qt/localized_text.h"
#include "platform/qt/unavailable_note.h"

namespace corvane::settings::ui {

using platform::qt::localizedText;

SettingsViewController::SettingsViewController(QWidget* parent)
    : QWidget(parent)
{
    platform::qt::addUnavailableNote(
        this, localizedText("Changing settings is not available in this version."));
    setWindowTitle(localizedText("Settings"));
}

void SettingsViewController::tabDidAppear(bool)
{
    // Null until setConsoleManager is called; the tab then appears without reloading.
    if (consoleManager_)
        consoleManager_->loadAllSettings();
}

} // namespace corvane::settings::ui
