#include "platform/qt/settings_ini.h"

#include "platform/hex_digit.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace corvane::platform::qt {

namespace {

    // A byte order mark inside a key or a value is kept: it is text there, and one that came
    // after an escape would otherwise be lost at the next save.
    QString fromUtf8(std::string_view text)
    {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    }

    std::string toUtf8(const QString& text)
    {
        const QByteArray bytes = text.toUtf8();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }

    bool isBlank(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    // The characters that end a run of plain text in a line.
    bool isSpecial(char c)
    {
        return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
    }

    int octalDigit(char c)
    {
        return c >= '0' && c <= '7' ? c - '0' : -1;
    }

    char hexUpper(unsigned digit)
    {
        return "0123456789ABCDEF"[digit & 0xF];
    }

    struct Line {
        std::string_view text;
        // Where the first "=" outside quotes stands in `text`, or npos.
        std::size_t equals = std::string_view::npos;
    };

    // The next line from `at`, blank lines and ';' comments passed over. A line goes on past its
    // end inside quotes and after a backslash, and ends before a ';' outside quotes.
    std::optional<Line> nextLine(std::string_view data, std::size_t& at)
    {
        std::size_t start = at;
        while (start < data.size() && isBlank(data[start]))
            ++start;
        std::size_t equals = std::string_view::npos;
        bool inQuotes = false;
        std::size_t i = start;
        while (i < data.size()) {
            while (i < data.size() && !isSpecial(data[i]))
                ++i;
            if (i == data.size())
                break;
            const char c = data[i++];
            if (c == '=') {
                if (!inQuotes && equals == std::string_view::npos)
                    equals = i - 1 - start;
            } else if (c == '\n' || c == '\r') {
                if (i == start + 1) {
                    ++start;
                } else if (!inQuotes) {
                    --i;
                    break;
                }
            } else if (c == '\\') {
                if (i < data.size()) {
                    const char escaped = data[i++];
                    // \n, \r, \r\n and \n\r all end a line that a backslash carries on.
                    if (i < data.size()
                        && ((escaped == '\n' && data[i] == '\r')
                            || (escaped == '\r' && data[i] == '\n')))
                        ++i;
                }
            } else if (c == '"') {
                inQuotes = !inQuotes;
            } else if (i == start + 1) {
                // A ';' at the start of a line comments the line out.
                while (i < data.size() && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < data.size() && isBlank(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
        at = i;
        if (i <= start)
            return std::nullopt;
        return Line { data.substr(start, i - start), equals };
    }

    // "%XX" and "%UXXXX" are the character of that number, a backslash a slash.
    QString unescapedKey(std::string_view key)
    {
        const QString decoded = fromUtf8(key);
        QString result;
        qsizetype i = 0;
        while (i < decoded.size()) {
            const QChar c = decoded.at(i);
            if (c == u'\\') {
                result += u'/';
                ++i;
                continue;
            }
            if (c != u'%' || i == decoded.size() - 1) {
                result += c;
                ++i;
                continue;
            }
            const bool wide = decoded.at(i + 1) == u'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            bool ok = first + digits <= decoded.size();
            const ushort code = ok ? decoded.sliced(first, digits).toUShort(&ok, 16) : 0;
            if (!ok) {
                result += u'%';
                ++i;
                continue;
            }
            result += QChar(code);
            i = first + digits;
        }
        return result;
    }

    std::string escapedKey(std::string_view key)
    {
        std::string result;
        for (const QChar c : fromUtf8(key)) {
            const unsigned code = c.unicode();
            if (code == '/') {
                result += '\\';
            } else if ((code < 0x80 && std::isalnum(static_cast<int>(code))) || code == '_'
                || code == '-' || code == '.') {
                result += static_cast<char>(code);
            } else if (code <= 0xFF) {
                result += '%';
                result += hexUpper(code >> 4);
                result += hexUpper(code);
            } else {
                result += "%U";
                for (int shift = 12; shift >= 0; shift -= 4)
                    result += hexUpper(code >> shift);
            }
        }
        return result;
    }

    void chopTrailingBlanks(QString& text, qsizetype limit)
    {
        while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
    }

    struct Unescaped {
        QString text;
        // More than one item, for a comma outside quotes.
        bool isList = false;
    };

    // A value's text as written: blanks around it dropped unless quoted, quotes joined, C
    // escapes ("\n", "\x41", "\101") read, a backslash at a line's end carrying it on, a comma
    // outside quotes starting the next item of a list.
    Unescaped unescapedValue(std::string_view text)
    {
        constexpr std::string_view kNamedEscapes = "abfnrtv\"?'\\";
        constexpr std::string_view kNamedCharacters = "\a\b\f\n\r\t\v\"?'\\";
        Unescaped value;
        QString current;
        bool inQuotes = false;
        bool quoted = false;
        std::size_t i = 0;
        const auto skipBlanks = [&] {
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
                ++i;
        };
        skipBlanks();
        // Blanks at the end are dropped back to here, never those an escape or quotes made.
        qsizetype chopLimit = 0;
        // A text that ends inside an escape keeps its blanks.
        bool chop = true;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\\') {
                if (++i >= text.size() || (text[i] == 'x' && i + 1 >= text.size())) {
                    chop = false;
                    break;
                }
                const char escaped = text[i++];
                int digit = -1;
                unsigned code = 0;
                int base = 0;
                if (const auto named = kNamedEscapes.find(escaped);
                    named != std::string_view::npos) {
                    current += QLatin1Char(kNamedCharacters[named]);
                } else if (escaped == 'x' && (digit = hexDigit(text[i])) >= 0) {
                    base = 16;
                } else if (escaped != 'x' && (digit = octalDigit(escaped)) >= 0) {
                    base = 8;
                    code = static_cast<unsigned>(digit);
                } else if ((escaped == '\n' || escaped == '\r') && i < text.size()
                    && (text[i] == '\n' || text[i] == '\r') && text[i] != escaped) {
                    // \n, \r, \r\n and \n\r all end a line that a backslash carries on.
                    ++i;
                }
                if (base != 0) {
                    while (i < text.size()
                        && (digit = base == 16 ? hexDigit(text[i]) : octalDigit(text[i])) >= 0) {
                        code = code * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
                        ++i;
                    }
                    current += QChar(static_cast<char16_t>(code));
                    if (i >= text.size())
                        chop = false;
                }
                // Any other escaped character is dropped.
                chopLimit = current.size();
            } else if (c == '"') {
                ++i;
                quoted = true;
                inQuotes = !inQuotes;
                if (!inQuotes) {
                    skipBlanks();
                    chopLimit = current.size();
                }
            } else if (c == ',' && !inQuotes) {
                if (!quoted)
                    chopTrailingBlanks(current, chopLimit);
                value.isList = true;
                current.clear();
                quoted = false;
                ++i;
                skipBlanks();
                chopLimit = 0;
            } else {
                std::size_t end = i + 1;
                while (
                    end < text.size() && text[end] != '\\' && text[end] != '"' && text[end] != ',')
                    ++end;
                current += fromUtf8(text.substr(i, end - i));
                i = end;
            }
        }
        if (chop && !quoted)
            chopTrailingBlanks(current, chopLimit);
        value.text = std::move(current);
        return value;
    }

    // The value a stored text reads as: none for "@Invalid()", empty for a list or a typed value.
    std::optional<std::string> storedValue(std::string_view text)
    {
        const Unescaped value = unescapedValue(text);
        if (value.isList)
            return std::string();
        const QString& s = value.text;
        if (!s.startsWith(u'@'))
            return toUtf8(s);
        if (s.endsWith(u')')) {
            if (s.startsWith(QLatin1String("@ByteArray(")))
                return toUtf8(QString::fromUtf8(s.sliced(11).chopped(1).toLatin1()));
            if (s.startsWith(QLatin1String("@String(")))
                return toUtf8(s.sliced(8).chopped(1));
            if (s == QLatin1String("@Invalid()"))
                return std::nullopt;
            for (const char* typed : { "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(" })
                if (s.startsWith(QLatin1String(typed)))
                    return std::string();
        }
        if (s.startsWith(QLatin1String("@@")))
            return toUtf8(s.sliced(1));
        return toUtf8(s);
    }

    std::string storedText(std::string_view value)
    {
        std::string stored(value);
        // QSettings marks text that holds a NUL, and doubles a leading "@" that would read as a
        // mark.
        if (value.find('\0') != std::string_view::npos)
            stored = "@String(" + stored + ")";
        else if (value.starts_with('@'))
            stored.insert(stored.begin(), '@');

        std::string text;
        bool needsQuotes = false;
        // After a numeric escape a hex digit would be read as part of it, so it is escaped too.
        bool escapeHexDigit = false;
        for (const char c : stored) {
            if (c == ';' || c == ',' || c == '=')
                needsQuotes = true;
            const auto code = static_cast<unsigned char>(c);
            if (escapeHexDigit && hexDigit(c) >= 0) {
                text += "\\x" + QByteArray::number(code, 16).toStdString();
                continue;
            }
            escapeHexDigit = false;
            constexpr std::string_view kEscaped = "\a\b\f\n\r\t\v";
            constexpr std::string_view kEscapes = "abfnrtv";
            if (c == '\0') {
                text += "\\0";
                escapeHexDigit = true;
            } else if (const auto named = kEscaped.find(c); named != std::string_view::npos) {
                text += '\\';
                text += kEscapes[named];
            } else if (c == '"' || c == '\\') {
                text += '\\';
                text += c;
            } else if (code <= 0x1F) {
                text += "\\x" + QByteArray::number(code, 16).toStdString();
                escapeHexDigit = true;
            } else {
                text += c;
            }
        }
        if (needsQuotes || (!text.empty() && (text.front() == ' ' || text.back() == ' ')))
            text = '"' + text + '"';
        return text;
    }

    // As QSettings takes a key: the empty parts between slashes are dropped ("/a//b/" is "a/b").
    std::string normalizedKey(std::string_view key)
    {
        std::string normalized;
        for (std::size_t start = 0; start <= key.size();) {
            const std::size_t end = std::min(key.find('/', start), key.size());
            if (end > start) {
                if (!normalized.empty())
                    normalized += '/';
                normalized += key.substr(start, end - start);
            }
            start = end + 1;
        }
        return normalized;
    }

} // namespace

SettingsIniValues readSettingsIni(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    SettingsIniValues values;
    QString section;
    std::size_t at = 0;
    while (const std::optional<Line> line = nextLine(text, at)) {
        if (line->text.front() == '[') {
            const std::size_t close = line->text.find(']');
            const QByteArray name = QByteArray(line->text.data() + 1,
                static_cast<qsizetype>(
                    (close == std::string_view::npos ? line->text.size() : close) - 1))
                                        .trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + u'/';
            else
                section = unescapedKey(std::string_view(name.constData(), name.size())) + u'/';
            continue;
        }
        if (line->equals == std::string_view::npos)
            continue;
        std::string_view key = line->text.substr(0, line->equals);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t'))
            key.remove_suffix(1);
        std::string name = normalizedKey(toUtf8(section + unescapedKey(key)));
        if (name.empty())
            continue;
        if (auto value = storedValue(line->text.substr(line->equals + 1)))
            values.insert_or_assign(std::move(name), std::move(*value));
        else
            values.erase(name);
    }
    return values;
}

std::string settingsIniText(const SettingsIniValues& values)
{
    // [General] first, then each section by name; a section's keys by name.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> sections;
    for (const auto& [name, value] : values) {
        const std::string key = normalizedKey(name);
        if (key.empty())
            continue;
        const std::size_t slash = key.find('/');
        if (slash == std::string::npos)
            sections[""].emplace_back(key, value);
        else
            sections[key.substr(0, slash)].emplace_back(key.substr(slash + 1), value);
    }
    std::string text;
    for (const auto& [name, keys] : sections) {
        if (!text.empty())
            text += '\n';
        const std::string escaped = escapedKey(name);
        if (escaped.empty())
            text += "[General]\n";
        else if (QByteArray::fromStdString(escaped).compare("general", Qt::CaseInsensitive) == 0)
            // Marked so as not to read as [General], in its own letters, which come back as
            // written.
            text += "[%" + escaped + "]\n";
        else
            text += '[' + escaped + "]\n";
        for (const auto& [key, value] : keys)
            text += escapedKey(key) + '=' + storedText(value) + '\n';
    }
    return text;
}

} // namespace corvane::platform::qt
