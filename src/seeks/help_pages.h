// The help viewer's pages and links. The pages are our own HTML files in the resources' help
// folder; the Board page for the Board tab, the guest or member console page otherwise. A link
// on a page leads to another of our pages, to a place on the same page, out to the browser when
// it is an http or https address on the site, or nowhere: remote pages are never shown inside.
#pragma once

#include <string>
#include <string_view>

namespace corvane::seeks {

enum class HelpKind { Console = 0, Board = 1, Settings = 2 };

// The file name, "corvane-board-help-index.html" and the like.
std::string helpPageFile(int kind, bool guest);

enum class HelpLinkAction { SamePage, OwnPage, Browser, Refused };

// `link` as written in the page. An own page is a relative address of a file ending ".html"
// with no way up the folder ("..") and no scheme; the viewer still checks that it lies inside the
// help folder.
HelpLinkAction helpLinkAction(std::string_view link, std::string_view siteHost);

} // namespace corvane::seeks
