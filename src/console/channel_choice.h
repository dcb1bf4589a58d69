// Choosing what the Channels tab follows: one channel ("0" to "399") or the shouts ("shout").
// A choice makes that channel the send prefix and the top console's set (it, notices and
// tells), and joins it on the server unless the user already joined it in this session.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::settings {
class SharedSettings;
}

namespace corvane::console {

// What the chooser's number box gives: "0" as typed exactly; otherwise the text's leading
// decimal number when it lies from 1 to 399 ("12abc" gives "12"); none for anything else.
std::optional<std::string> goBoxChannel(std::string_view typed);

// Appends a channel entered in the number box as one more row of the chooser's list.
void addCustomChannel(settings::SharedSettings& settings, const std::string& channel);

// The value of a chooser row; none for the two instruction rows and rows past the list.
std::optional<std::string> channelForRow(const settings::SharedSettings& settings, std::size_t row);

// "shout" or a channel number written plainly, 0 to 399.
bool isChoosableChannel(std::string_view channel);

struct ChannelChoice {
    // Sent in order, each as one line.
    std::vector<std::string> commands;
    std::string prefix;
    // For console::ChatColors::setSplit_Channels.
    std::string splitSet;
};

ChannelChoice chooseChannel(std::string_view channel, bool joinedThisSession);

} // namespace corvane::console
