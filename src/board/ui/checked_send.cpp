/*
 * Passes one optional command line to the sender and puts the network alert over the given widget
 * when sending fails.
 */
#include "board/ui/checked_send.h"

#include "platform/qt/alert.h"
#include "platform/qt/localized_text.h"

namespace corvane::board::ui {

using platform::qt::localizedText;

bool sendChecked(
    protocol::CommandSender& sender, const std::optional<std::string>& line, QWidget* tab)
{
    if (!line)
        return false;
    // Both failures return false, but only a refused line has already shown the alert.
    if (sender.send(*line))
        return true;
    showNetworkAlert(tab);
    return false;
}

void showNetworkAlert(QWidget* tab)
{
    platform::qt::showAlert(tab, localizedText("Check Network Status."),
        localizedText("This application requires internet.  Check that you are connected."));
}

} // namespace corvane::board::ui
