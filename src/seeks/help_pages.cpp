/*
 * Chooses the help page to open and decides what a clicked link may do, by tests on the link's
 * text alone.
 */
#include "seeks/help_pages.h"

#include "seeks/site_link.h"

#include <algorithm>

namespace corvane::seeks {

namespace {

    bool isOwnPagePath(std::string_view link)
    {
        // The part from "#" on is cut off first, so "page.html#top" is judged as "page.html".
        const std::string_view path = link.substr(0, link.find('#'));
        if (!path.ends_with(".html") || path.starts_with("/"))
            return false;
        // With no ":" or "/" in the allowed set, a path can hold neither a scheme nor a folder.
        return std::all_of(path.begin(), path.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                || c == '-' || c == '_' || c == '.';
        }) && path.find("..") == std::string_view::npos;
    }

} // namespace

std::string helpPageFile(int kind, bool guest)
{
    // Only Board is told apart; any other number gets a console page.
    if (kind == static_cast<int>(HelpKind::Board))
        return "corvane-board-help-index.html";
    return guest ? "corvane-console-help-index-guest.html"
                 : "corvane-console-help-index-member.html";
}

HelpLinkAction helpLinkAction(std::string_view link, std::string_view siteHost)
{
    if (link.starts_with("#"))
        return HelpLinkAction::SamePage;
    if (isOwnPagePath(link))
        return HelpLinkAction::OwnPage;
    if (isSiteLink(link, siteHost))
        return HelpLinkAction::Browser;
    return HelpLinkAction::Refused;
}

} // namespace corvane::seeks
