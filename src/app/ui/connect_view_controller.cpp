/*
 * Shows just a note that connecting is unavailable; the window title set here is what
 * AppDelegate::addTab uses as the tab's text.
 */
#include "app/ui/connect_view_controller.h"

#include "platform/qt/localized_text.h"
#include "platform/qt/unavailable_note.h"

namespace corvane::app::ui {

using platform::qt::localizedText;

ConnectViewController::ConnectViewController(QWidget* parent)
    : QWidget(parent)
{
    platform::qt::addUnavailableNote(
        this, localizedText("Connecting to the server is not available in this version."));
    setWindowTitle(localizedText("Re-Connect"));
}

} // namespace corvane::app::ui
