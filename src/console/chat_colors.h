// The chat colours: the colour chosen for each chat type and channel (408 slots, opaque black
// meaning "none chosen") with their storage in the user defaults ("#RRGGBBAA" text under the
// chat type), the split set of chat types shown in the Channels tab's top console, and the
// console font. A chat type without a chosen colour shows its built-in default; finger blocks
// are coloured as server text.
#pragma once

#include "platform/color.h"
#include "platform/user_defaults.h"
#include "session/chat_type.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::console {

// The console font as the window layer builds it.
struct ConsoleFont {
    std::string family;
    double pointSize = 0;
};

class ChatColors {
public:
    using ColorSlots = std::array<platform::Color, 408>;
    explicit ChatColors(platform::UserDefaults& defaults);

    // Slot numbers: 1 to 399 are channels, the named chat types sit at 400 to 406.
    static constexpr int max() { return 408; }
    static constexpr int lineNumber() { return 400; }
    static constexpr int typedNumber() { return 401; }
    static constexpr int qtellNumber() { return 402; }
    static constexpr int shoutNumber() { return 403; }
    static constexpr int sshoutNumber() { return 404; }
    static constexpr int tellNumber() { return 405; }
    static constexpr int notifyNumber() { return 406; }

    // Cuts the text at every single blank, empty pieces included, into the new split set.
    void setSplit_Channels(std::string_view text);
    const std::vector<std::string>& splitChannels() const { return splitChannels_; }
    const session::SplitChannelDictionary& splitChannelDictionary() const
    {
        return splitChannelDictionary_;
    }
    bool isSplitChannel(std::string_view type) const;

    // The chosen colour of a chat type, none when none is chosen; game-list rows get black.
    std::optional<platform::Color> getColor(std::string_view type) const;
    // Six hexadecimal digits, optionally after "0x"; anything else gives the fallback orange.
    static platform::Color colorWithHexString(std::string_view text);
    static std::string getColorTypeFromNumber(int slot);
    ColorSlots& channelColorsArray() { return channelColorsArray_; }
    const ColorSlots& channelColorsArray() const { return channelColorsArray_; }

    // The chosen colours of every slot from the user defaults, and back.
    void loadColors();
    void saveColors();
    void saveAColor(const platform::Color& color, std::string_view key);
    std::optional<platform::Color> getAColor(std::string_view key) const;

    const std::optional<ConsoleFont>& consoleFont() const { return consoleFont_; }
    void setConsoleFont(ConsoleFont font) { consoleFont_ = std::move(font); }

private:
    platform::UserDefaults& defaults_;
    std::vector<std::string> splitChannels_;
    session::SplitChannelDictionary splitChannelDictionary_;
    ColorSlots channelColorsArray_;
    std::optional<ConsoleFont> consoleFont_;
};

// The built-in colour of each chat type and of ten channels; every other type is orange.
platform::Color defaultChatColors(std::string_view type);

// The chosen colour, else the default; `colors` may be null.
platform::Color getColor(const ChatColors* colors, std::string_view type);

} // namespace corvane::console
