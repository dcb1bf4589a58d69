/*
 * Checks two choices made for help: which page file to open, and what to do with a link on such a
 * page. The page depends on a kind number and, for the console help, on guest status. A link
 * either stays on the page, opens another local page, goes to the browser or is refused.
 */
#include "seeks/help_pages.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    TEST(HelpPages, PageByKindAndGuest)
    {
        // Kind 1 ignores the guest flag. The other kinds tried here, even the unknown 7, fall back
        // to the console page.
        EXPECT_EQ(helpPageFile(1, true), "corvane-board-help-index.html");
        EXPECT_EQ(helpPageFile(1, false), "corvane-board-help-index.html");
        EXPECT_EQ(helpPageFile(0, true), "corvane-console-help-index-guest.html");
        EXPECT_EQ(helpPageFile(2, false), "corvane-console-help-index-member.html");
        EXPECT_EQ(helpPageFile(7, false), "corvane-console-help-index-member.html");
    }

    TEST(HelpPages, WhereALinkLeads)
    {
        struct Case {
            const char* name;
            std::string_view link;
            HelpLinkAction action;
        };
        // A local page must be a bare file name, with or without a place after "#"; ending in
        // .html is not enough, as "../secret.html" and "//evil.test/x.html" show. The browser
        // takes http as well as https, but only for the given host. The mail link names that host
        // and is still refused for its scheme.
        const Case cases[] = {
            { "place on the page", "#seeks", HelpLinkAction::SamePage },
            { "our page", "corvane-help-seeks.html", HelpLinkAction::OwnPage },
            { "our page at a place", "corvane-help-seeks.html#graph", HelpLinkAction::OwnPage },
            { "up the folder", "../secret.html", HelpLinkAction::Refused },
            { "absolute path", "/etc/x.html", HelpLinkAction::Refused },
            { "no page", "notes.txt", HelpLinkAction::Refused },
            { "the site", "https://www.daz.example/help/tournaments", HelpLinkAction::Browser },
            { "the site over http", "http://www.daz.example/", HelpLinkAction::Browser },
            { "another site", "https://evil.test/", HelpLinkAction::Refused },
            { "protocol-relative", "//evil.test/x.html", HelpLinkAction::Refused },
            { "javascript", "javascript:alert(1)", HelpLinkAction::Refused },
            { "a file", "file:///etc/passwd", HelpLinkAction::Refused },
            { "mail", "mailto:someone@www.daz.example", HelpLinkAction::Refused },
        };
        for (const Case& c : cases)
            EXPECT_EQ(helpLinkAction(c.link, "www.daz.example"), c.action) << c.name;
    }

} // namespace
} // namespace corvane::seeks
