/*
 * Reads, checks and stores the server endpoints, with one table giving each field's key, default
 * and kind. Typed and stored text go through the same two tests, hostNameRefusal and portNumber,
 * so whatever storeServerAddress accepts is judged the same way when it is read back. Reading
 * replaces a missing or refused value with the field's default, without writing that default to
 * the store. The refusal reasons travel as enum values and become words only in refusalText.
 */
#include "settings/server_address.h"

#include "platform/localized.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <charconv>

namespace corvane::settings {

namespace {

    constexpr std::size_t longestHostName = 253;
    constexpr std::size_t longestLabel = 63;

    // The order must follow ServerAddressField, because serverAddressSetting uses the enumerator's
    // value as the index. The flag at the end marks a port and decides which test applies.
    constexpr std::array<ServerAddressSetting, 6> settings { {
        { "ServerPlainDomain", "daz.example", false },
        { "ServerPlainPort", "5000", true },
        { "ServerMainHost", "main.daz.example", false },
        { "ServerMainPort", "443", true },
        { "ServerSecondaryHost", "secondary.daz.example", false },
        { "ServerSecondaryPort", "5000", true },
    } };

    bool isDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    bool isBlankOrControl(char c)
    {
        // Without the cast, bytes above 0x7f would be negative where char is signed, and would
        // count as control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    }

    // Host names are made of letters, digits and hyphens, in parts between dots.
    bool isHostNameCharacter(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '-'
            || c == '.';
    }

    bool isIpv4Literal(std::string_view text)
    {
        in_addr address {};
        // inet_pton needs a terminated string, which a string_view does not promise, hence the
        // copy. An embedded null would cut the text short there, so hostNameRefusal refuses
        // control characters before it calls this or the IPv6 test.
        return ::inet_pton(AF_INET, std::string(text).c_str(), &address) == 1;
    }

    bool isIpv6Literal(std::string_view text)
    {
        in6_addr address {};
        return ::inet_pton(AF_INET6, std::string(text).c_str(), &address) == 1;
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
        // The two tests answer in opposite senses: portNumber returns a value on success,
        // hostNameRefusal returns one on failure.
        const bool usable = setting.isPort ? portNumber(*stored).has_value()
                                           : !hostNameRefusal(*stored).has_value();
        if (!usable)
            return std::nullopt;
        return stored;
    }

} // namespace

const ServerAddressSetting& serverAddressSetting(ServerAddressField field)
{
    // A value outside the enum makes at() throw instead of reading past the table.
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
    // This has to come before the colon test: "::1" is an address, while "host:5000" is a host
    // with a port glued on.
    if (isIpv6Literal(name))
        return std::nullopt;
    if (name.find(':') != std::string_view::npos)
        return ServerAddressRefusal::HostWithPort;
    if (!std::all_of(name.begin(), name.end(), isHostNameCharacter))
        return ServerAddressRefusal::HostWithOtherCharacter;
    // One final dot names the same host.
    const std::string_view labels = name.ends_with('.') ? name.substr(0, name.size() - 1) : name;
    bool allDigits = true;
    // The bound is inclusive so that an empty last part is seen too. For "a.." the final dot is
    // dropped, leaving "a."; the part at 0 is "a", then start is 2, equal to the size, and the
    // empty part there is refused. A lone "." fails in the same way.
    for (std::size_t start = 0; start <= labels.size();) {
        const std::size_t dot = std::min(labels.find('.', start), labels.size());
        const std::string_view label = labels.substr(start, dot - start);
        // The empty test stands first because front() and back() are undefined on an empty view.
        if (label.empty() || label.size() > longestLabel || label.front() == '-'
            || label.back() == '-')
            return ServerAddressRefusal::HostWithBadPart;
        allDigits = allDigits && std::all_of(label.begin(), label.end(), isDigit);
        start = dot + 1;
    }
    // No top-level domain is all digits: such a name is meant as an address.
    if (allDigits && !isIpv4Literal(labels))
        return ServerAddressRefusal::BadAddress;
    return std::nullopt;
}

std::optional<std::uint16_t> portNumber(std::string_view text)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and takes no plus sign, and ptr must reach the end, so " 80",
    // "+80" and "80a" all fail. A number too large for long long sets ec; 65536 parses and is
    // stopped by the range test. Leading zeros are accepted: "0443" gives 443.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 1 || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::optional<ServerAddressRefusal> storedValueRefusal(
    const platform::UserDefaults& defaults, std::string_view key)
{
    const auto setting = std::find_if(settings.begin(), settings.end(),
        [key](const ServerAddressSetting& s) { return s.key == key; });
    const auto stored = defaults.value(key);
    // A key outside the table gives no refusal, just like a missing value.
    if (setting == settings.end() || !stored)
        return std::nullopt;
    if (setting->isPort)
        return portNumber(*stored) ? std::nullopt : std::optional(ServerAddressRefusal::BadPort);
    return hostNameRefusal(*stored);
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
        // The parsed number is stored, not the typed text, so "0443" is kept as 443.
        defaults.setInteger(setting.key, *port);
    } else {
        if (const auto refusal = hostNameRefusal(value))
            return refusal;
        defaults.setValue(setting.key, value);
    }
    // Reached only after a write; every refusal has returned before this.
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
    case ServerAddressRefusal::HostWithPort:
        return platform::localized(
            "A host name cannot hold a port or a colon: enter the port in its own field.");
    case ServerAddressRefusal::HostWithOtherCharacter:
        return platform::localized("A host name holds only the letters A to Z, digits, hyphens "
                                   "and dots, or is an IP address.");
    case ServerAddressRefusal::HostWithBadPart:
        return platform::localized(
            "A host name is made of parts between single dots, each of 1 to 63 letters, digits "
            "or hyphens, neither beginning nor ending with a hyphen.");
    case ServerAddressRefusal::BadAddress:
        return platform::localized("An IP address is four numbers from 0 to 255 between dots.");
    case ServerAddressRefusal::BadPort:
        // Leaves the switch for the port message below, which also gives the function a return
        // value on every path. With no default label, a compiler can warn when a new enumerator
        // has no case.
        break;
    }
    return platform::localized("A port must be a whole number from 1 to 65535.");
}

} // namespace corvane::settings
