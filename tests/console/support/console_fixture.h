// A chat log, a settings object and the chat colours wired the way the application wires
// them, with chat unlocked, for tests of the console's rows and menus.
#pragma once

#include "console/chat_colors.h"
#include "platform/user_defaults.h"
#include "session/chat_log.h"
#include "session/session_state.h"
#include "settings/shared_settings.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::console::test {

struct ConsoleFixture {
    ConsoleFixture() { settings.setAgreedToEula(true); }

    void add(const std::vector<std::pair<std::string, std::string>>& entries)
    {
        for (const auto& [text, type] : entries)
            log.addChat(text, type);
    }

    // The colour a new manager reads back from the store for a chat type, as after a restart.
    std::optional<platform::Color> storedColor(std::string_view type)
    {
        ChatColors reloaded(defaults);
        reloaded.loadColors();
        return reloaded.getColor(type);
    }

    platform::MemoryUserDefaults defaults;
    settings::SharedSettings settings;
    session::SessionState sessionState;
    console::ChatColors manager { defaults };
    session::ChatLog log;
};

} // namespace corvane::console::test
