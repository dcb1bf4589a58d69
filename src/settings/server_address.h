// The server's addresses as the user sets them: three endpoints (the plain domain, the main host
// that "Alternate" chooses and the secondary host that a name beginning with "#" chooses), each a
// host name and a port under its own stored key. A stored value counts only when it passes the
// test a typed value must pass; otherwise the placeholder default under "example" stands. Every
// read goes to the user defaults, so a change applies at the next connect.
#pragma once

#include "platform/user_defaults.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::settings {

enum class ServerAddressField {
    PlainDomain,
    PlainPort,
    MainHost,
    MainPort,
    SecondaryHost,
    SecondaryPort,
};

struct ServerAddressSetting {
    std::string_view key;
    std::string_view defaultValue;
    bool isPort;
};

const ServerAddressSetting& serverAddressSetting(ServerAddressField field);

// Why a typed value was refused.
enum class ServerAddressRefusal {
    EmptyHost,
    HostWithBlankOrControl,
    HostTooLong,
    HostWithPort, // "host:5000"
    HostWithOtherCharacter, // a slash, a percent sign, anything but letters, digits, "-" and "."
    HostWithBadPart, // "..", "-flag", a part of more than 63 characters
    BadAddress, // all numbers but no IPv4 address, such as "1.2.3.256"
    BadPort,
};

// A host name goes to the resolver as it stands, so it must be a host name (parts of letters,
// digits and hyphens between dots, not beginning or ending with a hyphen, one final dot
// allowed) or an IPv4 or IPv6 address; anything else (a path, a port glued on, an option,
// format text, characters beyond ASCII) is refused with its reason.
std::optional<ServerAddressRefusal> hostNameRefusal(std::string_view name);
// The whole text is a port from 1 to 65535.
std::optional<std::uint16_t> portNumber(std::string_view text);

// Why the value stored under `key` (one of the address settings) is not used; nothing when it
// is usable or missing.
std::optional<ServerAddressRefusal> storedValueRefusal(
    const platform::UserDefaults& defaults, std::string_view key);

// What the next connect uses: the host name or the port as text (as an edit field shows it),
// and a port field's number.
std::string serverAddressText(const platform::UserDefaults& defaults, ServerAddressField field);
std::uint16_t serverPort(const platform::UserDefaults& defaults, ServerAddressField portField);

// Stores a typed value, without the blanks around it, when it is usable; otherwise stores
// nothing, so the value in use stays, and says why.
std::optional<ServerAddressRefusal> storeServerAddress(
    platform::UserDefaults& defaults, ServerAddressField field, std::string_view typed);

// The refusal in words for the user.
std::string refusalText(ServerAddressRefusal refusal);

} // namespace corvane::settings
