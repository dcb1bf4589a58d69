/*
 * Turns a queued entry into what its panel shows, with plain functions that keep no state. Text,
 * accessible name, waiting count and frames are worked out separately. getChallenger is shared
 * with PopupQueue, which reads the same name when it answers or withdraws a challenge, so a panel
 * marked unanswerable is also one that answer() refuses.
 */
#include "console/popup_panel.h"

#include "platform/localized.h"
#include "text/visible_text.h"

#include <algorithm>

namespace corvane::console {

PopupPanelContent popupPanelContent(const PopupData& entry)
{
    PopupPanelContent content;
    content.text = entry.message + std::string(popupFooter);
    content.acceptTitle = platform::localized(entry.type == PopupData::challenge ? "Accept" : "Ok");
    content.declineTitle = platform::localized("Decline");
    content.showsDecline = entry.type != PopupData::popup;
    content.answerable
        = entry.type != PopupData::challenge || !getChallenger(entry.message).empty();
    return content;
}

std::string popupAccessibleName(const PopupData& entry)
{
    std::string name;
    std::string_view rest = entry.message;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Without a newline end is npos, and end + 1 would wrap to 0 and keep the loop on the same
        // text for good, so rest is emptied instead.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty())
            continue;
        if (!name.empty())
            name += ", ";
        name += text::oneLineText(line);
    }
    return name;
}

std::string waitingText(std::size_t waiting)
{
    if (waiting == 0)
        return {};
    return std::to_string(waiting) + " " + platform::localized("more waiting");
}

std::string getChallenger(std::string_view message)
{
    const auto firstSpace = message.find(' ');
    if (firstSpace == std::string_view::npos)
        return {};
    const auto start = firstSpace + 1;
    const auto end = message.find(' ', start);
    if (end == std::string_view::npos)
        return {};
    // Two blanks in a row make end equal start, which gives an empty name as well.
    return std::string(message.substr(start, end - start));
}

platform::ViewRect getPopupFrame(double viewWidth, double viewHeight)
{
    // The top edge stops moving at 300, which views taller than 1200 reach.
    return { 0.15 * viewWidth, std::min(0.25 * viewHeight, 300.0), 0.7 * viewWidth,
        0.4 * viewHeight };
}

PopupPartFrames popupPartFrames(double width, double height)
{
    // For width 100 the lower parts span 0 to 33, 34 to 64 and 65 to 98, so none overlap.
    const platform::ViewRect button { 0, 0.75 * height, 0.33 * width, 0.2 * height };
    return { { 0, 0, width, 0.7 * height }, button,
        { 0.65 * width, button.y, button.width, button.height },
        { 0.34 * width, button.y, 0.3 * width, button.height } };
}

} // namespace corvane::console
