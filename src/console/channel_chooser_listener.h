// What the channel chooser tells its owner, the Channels tab: the chosen value ("shout" or a
// channel number; empty only closes the chooser), or that the user cancelled.
#pragma once

#include <string>

namespace corvane::console {

class ChannelChooserListener {
public:
    virtual ~ChannelChooserListener() = default;
    virtual void removeChannelsList(const std::string& channel) = 0;
    virtual void removeChannelsListCancel() = 0;
};

} // namespace corvane::console
