// A menu item's text as given: a menu takes a lone "&" for the mark of a keyboard mnemonic, so
// titles such as "Watch & Broadcast" or text from the server have theirs doubled.
#pragma once

#include <QString>

namespace corvane::platform::qt {

inline QString menuText(QString title)
{
    return title.replace('&', QStringLiteral("&&"));
}

} // namespace corvane::platform::qt
