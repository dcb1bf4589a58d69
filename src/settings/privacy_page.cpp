/*
 * Picks the stored address if it passes the web address test, and the built-in default otherwise.
 */
#include "settings/privacy_page.h"

#include <algorithm>

namespace corvane::settings {

namespace {

    constexpr std::string_view defaultAddress = "https://www.corvane.example/privacy";

    bool isWebAddress(std::string_view text)
    {
        const auto scheme = text.find("://");
        const bool web = (text.starts_with("https://") || text.starts_with("http://"))
            && text.size() > scheme + 3;
        return web && std::none_of(text.begin(), text.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte <= ' ' || byte == 0x7f;
        });
    }

} // namespace

std::string privacyPageAddress(const platform::UserDefaults& defaults)
{
    const auto stored = defaults.value(privacyPageKey);
    if (stored && isWebAddress(*stored))
        return *stored;
    return std::string(defaultAddress);
}

} // namespace corvane::settings
