// What one popup panel shows and where its parts go: the entry's message with the fixed footer
// sentence, "Accept" (challenge) or "Ok" (other kinds), and "Decline" except for a plain
// message. Every panel of a tab takes the same frame, so the newest covers the older ones.
#pragma once

#include "console/popup_data.h"
#include "platform/view_rect.h"

#include <string>
#include <string_view>

namespace corvane::console {

// Appended to every panel's message as it stands (never translated).
inline constexpr std::string_view popupFooter
    = "\nTo not see popups set 'Challenge Popups' to off "
      "on Settings tab. This will also dismiss any popups";

struct PopupPanelContent {
    std::string text;
    std::string acceptTitle;
    std::string declineTitle;
    bool showsDecline = false;
    // A challenge can be answered only when its challenger's name was found.
    bool answerable = true;
};

PopupPanelContent popupPanelContent(const PopupData& entry);

// The challenger of a challenge message: the second blank-separated word, which must be
// followed by a blank ("Challenge: bob (1500) ..." gives "bob"); empty otherwise.
std::string getChallenger(std::string_view message);

// The panel's frame on a tab view of the given size.
platform::ViewRect getPopupFrame(double viewWidth, double viewHeight);

struct PopupPartFrames {
    platform::ViewRect text;
    platform::ViewRect accept;
    platform::ViewRect decline;
};
// The text over the top 0.7 of the panel; the two buttons side by side below it.
PopupPartFrames popupPartFrames(double width, double height);

} // namespace corvane::console
