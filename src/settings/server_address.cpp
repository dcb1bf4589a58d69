#include "settings/server_address.h"

#include "platform/localized.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace corvane::settings {

namespace {

    constexpr std::size_t longestHostName = 253;

    constexpr std::array<ServerAddressSetting, 6> settings { {
        { "ServerPlainDomain", "daz.example", false },
        { "ServerPlainPort", "5000", true },
        { "ServerMainHost", "main.daz.example", false },
        { "ServerMainPort", "443", true },
        { "ServerSecondaryHost", "secondary.daz.example", false },
        { "ServerSecondaryPort", "5000", true },
    } };

    bool isBlankOrControl(char c)
    {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    }

    std::string_view withoutSurroundingBlanks(std::string_view text)
    {
        while (!text.empty() && isBlankOrControl(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && isBlankOrControl(text.back()))
            text.remove_suffix(1);
        return text;
    }

    std::optional<std::string> usableStoredValue(
        const platform::UserDefaults& defaults, const ServerAddressSetting& setting)
    {
        auto stored = defaults.value(setting.key);
        if (!stored)
            return std::nullopt;
        const bool usable = setting.isPort ? portNumber(*stored).has_value()
                                           : !hostNameRefusal(*stored).has_value();
        if (!usable)
            return std::nullopt;
        return stored;
    }

} // namespace

const ServerAddressSetting& serverAddressSetting(ServerAddressField field)
{
    return settings.at(static_cast<std::size_t>(field));
}

std::optional<ServerAddressRefusal> hostNameRefusal(std::string_view name)
{
    if (name.empty())
        return ServerAddressRefusal::EmptyHost;
    if (std::any_of(name.begin(), name.end(), isBlankOrControl))
        return ServerAddressRefusal::HostWithBlankOrControl;
    if (name.size() > longestHostName)
        return ServerAddressRefusal::HostTooLong;
    return std::nullopt;
}

std::optional<std::uint16_t> portNumber(std::string_view text)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 1 || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::string serverAddressText(const platform::UserDefaults& defaults, ServerAddressField field)
{
    const auto& setting = serverAddressSetting(field);
    return usableStoredValue(defaults, setting).value_or(std::string(setting.defaultValue));
}

std::uint16_t serverPort(const platform::UserDefaults& defaults, ServerAddressField portField)
{
    // A port field's text is a usable stored port or its default, both valid.
    return portNumber(serverAddressText(defaults, portField)).value_or(0);
}

std::optional<ServerAddressRefusal> storeServerAddress(
    platform::UserDefaults& defaults, ServerAddressField field, std::string_view typed)
{
    const auto& setting = serverAddressSetting(field);
    const std::string_view value = withoutSurroundingBlanks(typed);
    if (setting.isPort) {
        const auto port = portNumber(value);
        if (!port)
            return ServerAddressRefusal::BadPort;
        defaults.setInteger(setting.key, *port);
    } else {
        if (const auto refusal = hostNameRefusal(value))
            return refusal;
        defaults.setValue(setting.key, value);
    }
    defaults.synchronize();
    return std::nullopt;
}

std::string refusalText(ServerAddressRefusal refusal)
{
    switch (refusal) {
    case ServerAddressRefusal::EmptyHost:
        return platform::localized("A host name cannot be empty.");
    case ServerAddressRefusal::HostWithBlankOrControl:
        return platform::localized("A host name cannot contain blanks or control characters.");
    case ServerAddressRefusal::HostTooLong:
        return platform::localized("A host name cannot be longer than 253 characters.");
    case ServerAddressRefusal::BadPort:
        break;
    }
    return platform::localized("A port must be a whole number from 1 to 65535.");
}

} // namespace corvane::settings
