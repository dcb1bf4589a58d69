/*
 * Checks which addresses count as links to the configured site, how addresses on that site are
 * built, and how an address is shortened for display. A link needs http or https and a host that
 * is the site or lies under it; the secure form also needs https. A site setting that isn't a
 * plain host name allows nothing and builds nothing.
 */
#include "seeks/site_link.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    constexpr std::string_view site = "www.daz.example";

    TEST(SiteLink, OnlyWebAddressesOnTheSiteAreAllowed)
    {
        struct Case {
            const char* name;
            std::string_view url;
            bool link;
            bool secure;
        };
        const Case cases[] = {
            { "the site", "https://www.daz.example/help/tournaments", true, true },
            { "plain http", "http://www.daz.example/x", true, false },
            { "no path", "https://www.daz.example", true, true },
            { "letter case and port", "HTTPS://WWW.Daz.Example:8443/x?y#z", true, true },
            { "a host under the site", "https://media.www.daz.example/t.jpg", true, true },
            { "the domain above the site", "https://daz.example/x", false, false },
            { "a name ending like the site", "https://evilwww.daz.example/x", false, false },
            { "the site as a prefix", "https://www.daz.example.evil.test/x", false, false },
            { "a user name in front", "https://www.daz.example@evil.test/x", false, false },
            { "a backslash", "https://evil.test\\@www.daz.example/", false, false },
            { "a blank", "https://www.daz.example/a b", false, false },
            { "a control character", "https://www.daz.example/\x01", false, false },
            { "javascript", "javascript:alert(1)//www.daz.example", false, false },
            { "a file", "file:///etc/passwd", false, false },
            { "no slashes", "https:www.daz.example", false, false },
            { "an empty port", "https://www.daz.example:/x", false, false },
            { "a dot at the end", "https://www.daz.example./x", false, false },
            { "empty", "", false, false },
        };
        for (const Case& c : cases) {
            EXPECT_EQ(isSiteLink(c.url, site), c.link) << c.name;
            EXPECT_EQ(isSecureSiteLink(c.url, site), c.secure) << c.name;
        }
    }

    TEST(SiteLink, NothingIsAllowedWithoutAUsableSiteHost)
    {
        EXPECT_FALSE(isSiteLink("https://www.daz.example/", ""));
        EXPECT_FALSE(isSiteLink("https://a/", "a/b"));
        EXPECT_EQ(siteAddress("", "/videos/feed"), "");
        // Joined as plain text, this setting would push the path behind the question mark and
        // leave evil.test as the host.
        EXPECT_EQ(siteAddress("evil.test/x?", "/videos/feed"), "");
        EXPECT_EQ(
            siteAddress("WWW.daz.example", "/videos/feed"), "https://www.daz.example/videos/feed");
    }

    TEST(SiteLink, RedactedAddressKeepsOnlySchemeAndHost)
    {
        // Path and query are both dropped, since either can carry a token. An address of another
        // scheme is replaced whole, so a local path doesn't show.
        EXPECT_EQ(redactedAddress("https://www.daz.example/videos/full/secret-token.mp4?k=1"),
            "https://www.daz.example/...");
        EXPECT_EQ(redactedAddress("file:///home/me"), "(not a web address)");
    }

} // namespace
} // namespace corvane::seeks
