#include "console/chat_colors.h"

#include "app/chat_type.h"
#include "app/console_management.h"

#include <array>
#include <utility>

namespace corvane::console {

namespace {

    struct DefaultColor {
        std::string_view type;
        double red, green, blue, alpha;
    };

    constexpr std::array<DefaultColor, 16> defaults { {
        { "notify", 1, 0.25, 0, 1 },
        { "server_text", 0.9, 0.9, 0.9, 1 },
        { "tell", 1, 1, 0, 0.8 },
        { "typed_text", 0.1, 0.2, 0.9, 1 },
        { "s-shout", 1, 1, 1, 1 },
        { "shout", 1, 0, 0, 1 },
        { "1", 0.9, 0.5, 0.5, 1 },
        { "2", 0.1, 0.8, 0.4, 1 },
        { "221", 0.4, 0, 0.8, 1 },
        { "97", 0.8, 0.5, 0.4, 1 },
        { "103", 0.7, 0.5, 0.4, 1 },
        { "250", 0.8, 0.5, 0.4, 1 },
        { "283", 0.8, 0.7, 1, 1 },
        { "165", 0.8, 0.7, 1, 1 },
        { "34", 0.7, 0.8, 0.9, 1 },
        { "43", 0.9, 0, 0.4, 1 },
    } };

} // namespace

platform::Color defaultChatColors(std::string_view type)
{
    for (const auto& entry : defaults) {
        if (entry.type == type)
            return platform::Color::fromComponents(entry.red, entry.green, entry.blue, entry.alpha);
    }
    return platform::Color::fromComponents(0.9, 0.5, 0, 1);
}

platform::Color getColor(const app::consoleManagement* manager, std::string_view type)
{
    // A finger block reads like any other server text.
    if (type.starts_with("server_text_finger"))
        type = app::chat_type::serverText;
    if (manager) {
        if (const auto chosen = manager->getColor(type))
            return *chosen;
    }
    return defaultChatColors(type);
}

} // namespace corvane::console
