// What one popup panel shows and where its parts go: the entry's message with the fixed footer
// sentence, "Accept" (challenge) or "Ok" (other kinds), "Decline" except for a plain message,
// and between the buttons how many older entries wait without a panel. Every panel of a tab
// takes the same frame, so the newest covers the older ones.
#pragma once

#include "console/popup_data.h"
#include "platform/view_rect.h"

#include <cstddef>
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

// What a screen reader reads as the panel's name: the message's lines (a suggestion's text and
// its command) joined by ", ", without the line end a challenge's line arrives with; a line
// break, control character or noncharacter inside a line reads as its visible stand-in.
std::string popupAccessibleName(const PopupData& entry);

// "3 more waiting" for entries queued beneath the panels; empty when none wait.
std::string waitingText(std::size_t waiting);

// The challenger of a challenge message: the second blank-separated word, which must be
// followed by a blank ("Challenge: bob (1500) ..." gives "bob"); empty otherwise.
std::string getChallenger(std::string_view message);

// The panel's frame on a tab view of the given size.
platform::ViewRect getPopupFrame(double viewWidth, double viewHeight);

struct PopupPartFrames {
    platform::ViewRect text;
    platform::ViewRect accept;
    platform::ViewRect decline;
    platform::ViewRect waiting;
};
// The text over the top 0.7 of the panel; the two buttons side by side below it, the count of
// waiting entries between them.
PopupPartFrames popupPartFrames(double width, double height);

} // namespace corvane::console
