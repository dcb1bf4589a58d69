/*
 * Lists the chat types that can be given a colour and maps a listed row back to its slot in the
 * ChatColors array. The row's text is the link between the two, so it must stay the exact chat
 * type and not a title.
 */
#include "console/chat_color_choices.h"

#include "console/chat_colors.h"
#include "session/chat_log.h"
#include "session/chat_type.h"

#include <algorithm>
#include <array>

namespace corvane::console {

namespace ct = session::chat_type;
using Manager = console::ChatColors;

namespace {

    constexpr std::array<std::string_view, 7> fixedChoices { ct::serverText, ct::typedText,
        ct::shout, ct::sShout, ct::tell, ct::notify, ct::botTell };

    // Channels are numbered 1 to 399; a larger number from the log names no slot.
    constexpr int lastChannel = 399;

} // namespace

std::vector<std::string> chatColorChoices(const session::ChatLog& log)
{
    std::vector<std::string> choices(fixedChoices.begin(), fixedChoices.end());
    const auto fixedCount = choices.size();
    // Walking back from the last entry puts the latest channel first: a log of 5, 12, 5 gives 5,
    // then 12.
    for (int i = log.total() - 1; i >= 0; --i) {
        const auto& type = log.getTypeAt(i);
        if (session::chatTypeNumber(type) < 1)
            continue;
        if (std::find(choices.begin() + fixedCount, choices.end(), type) == choices.end())
            choices.push_back(type);
    }
    return choices;
}

std::optional<int> colorSlotFor(std::string_view choice)
{
    const int channel = session::chatTypeNumber(choice);
    // Without the upper limit channel 401 would take the slot of the typed text.
    if (channel >= 1)
        return channel <= lastChannel ? std::optional<int>(channel) : std::nullopt;
    // This walk relies on the named slots being consecutive, from lineNumber to notifyNumber.
    for (int slot = Manager::lineNumber(); slot <= Manager::notifyNumber(); ++slot) {
        if (Manager::getColorTypeFromNumber(slot) == choice)
            return slot;
    }
    return std::nullopt;
}

void storeChosenColor(Manager& manager, std::string_view choice, const platform::Color& color)
{
    // saveColors writes every slot, so outdated ones in memory would overwrite newer stored
    // colours.
    manager.loadColors();
    if (const auto slot = colorSlotFor(choice))
        manager.channelColorsArray()[static_cast<std::size_t>(*slot)] = color;
    manager.saveColors();
}

} // namespace corvane::console
