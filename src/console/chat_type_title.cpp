/*
 * Finds the title in three steps, where the first hit wins: the fixed types, then the user's
 * channel list, then the plain number.
 */
#include "console/chat_type_title.h"

#include "platform/localized.h"
#include "session/chat_type.h"
#include "settings/shared_settings.h"
#include "text/trimmed_text.h"

#include <array>
#include <utility>

namespace corvane::console {

std::string chatTypeTitle(std::string_view type, const settings::SharedSettings* settings)
{
    namespace t = session::chat_type;
    // The titles are keys for localized, which runs at each call, so the table itself holds no
    // translated text.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> named { {
        { t::serverText, "Server text" },
        { t::typedText, "Your typed lines" },
        { t::shout, "Shouts" },
        { t::sShout, "S-shouts and announcements" },
        { t::tell, "Tells" },
        { t::notify, "Notifications" },
        { t::botTell, "Bot tells" },
        { t::gameList, "Game lists" },
    } };
    for (const auto& [known, title] : named) {
        if (type == known)
            return platform::localized(title);
    }
    if (settings != nullptr) {
        const auto& values = settings->commands();
        const auto& names = settings->channels();
        // The value at row i is named by the title at row i; stopping at the shorter list keeps
        // both indexes valid.
        for (std::size_t i = 0; i < values.size() && i < names.size(); ++i) {
            // Trimming comes first so that a padded " 42" still counts as the bare number and ends
            // as "Channel 42".
            const std::string_view name = text::trimmed(names[i]);
            // A list row that is only the number names nothing more than the number does.
            if (values[i] == type && name != type)
                return std::string(name);
        }
    }
    return platform::localized("Channel") + " " + std::string(type);
}

} // namespace corvane::console
