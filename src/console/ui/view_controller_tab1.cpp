/*
 * Fills the tab with a note and keeps the tab's title in the widget's window title.
 */
#include "console/ui/view_controller_tab1.h"

#include "platform/qt/localized_text.h"
#include "platform/qt/unavailable_note.h"

namespace corvane::console::ui {

using platform::qt::localizedText;

ViewControllerTab1::ViewControllerTab1(QWidget* parent)
    : QWidget(parent)
{
    platform::qt::addUnavailableNote(
        this, localizedText("Channel and split chat consoles are not available in this version."));
    // No settings have been handed over during construction, so the title starts in channel-list
    // mode and changes only through a later updateTitle call.
    updateTitle(true);
}

QString ViewControllerTab1::tabTitle(bool useChannelsList)
{
    return useChannelsList ? localizedText("Channels") : QStringLiteral("Split Chat");
}

void ViewControllerTab1::updateTitle(bool useChannelsList)
{
    setWindowTitle(tabTitle(useChannelsList));
}

} // namespace corvane::console::ui
