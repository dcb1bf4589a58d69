// A menu item's or a button's text as given: Qt takes a lone "&" for the mark of a keyboard
// mnemonic, so titles such as "Watch & Broadcast" or text from the server have theirs doubled; and
// the same title as a reader says it, without those marks.
#pragma once

#include <QString>

namespace corvane::platform::qt {

inline QString menuText(QString title)
{
    return title.replace('&', QStringLiteral("&&"));
}

// "&&" is an ampersand; a lone "&" only marks the mnemonic that follows it (one at the end stays).
inline QString withoutMnemonicMarks(const QString& title)
{
    QString name;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] == QLatin1Char('&') && i + 1 < title.size())
            ++i;
        name += title[i];
    }
    return name;
}

} // namespace corvane::platform::qt
