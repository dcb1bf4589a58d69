/*
 * Cuts an XML document into tokens, one for each call of next(), by moving pos_ forward through
 * the text. At a "<" markup() picks the reader for what follows, and anything else is read as text
 * up to the next "<". Constructs to be skipped yield no token, so next() goes on to the one after.
 * The first failure is stored and ends the reading for good. Whether end tags match their start
 * tags is left to the caller. The tokenizer holds only a view, so the document must outlive it,
 * while tokens own their strings.
 */
#include "seeks/feed_xml_tokenizer.h"

#include <cstdint>

namespace corvane::seeks {

namespace {

    bool isBlank(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    bool isNameStart(char c)
    {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters; they are let through
        // undecoded, so names in other scripts work.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'
            || u >= 0x80;
    }

    bool isNameCharacter(char c)
    {
        return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    }

    void appendUtf8(std::uint32_t code, std::string& out)
    {
        // The lead byte tells the length and each further byte carries six bits: 0xe9 becomes 0xc3
        // 0xa9, and 0x20ac becomes 0xe2 0x82 0xac.
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xc0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xe0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
        } else {
            out.push_back(static_cast<char>(0xf0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
        }
    }

    // "#65" or "#x41": a character XML allows, none for anything else (NUL, surrogates, past
    // the last code point, too many digits).
    bool characterReference(std::string_view body, std::uint32_t& code)
    {
        // The body must start with "#", which the caller checks. For "#" or "#x" alone no digits
        // remain and the reference is refused.
        const bool hex = body.size() > 1 && body[1] == 'x';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        // Eight hex digits just fill 32 bits, so the sum below cannot overflow before its range is
        // checked. Leading zeros count as digits too.
        if (digits.empty() || digits.size() > 8)
            return false;
        code = 0;
        for (char c : digits) {
            int value = -1;
            if (c >= '0' && c <= '9')
                value = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                value = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                value = c - 'A' + 10;
            if (value < 0)
                return false;
            // For "#x41": 0 * 16 + 4 = 4, then 4 * 16 + 1 = 65, the letter A.
            code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
        }
        const bool control = code < 0x20 && code != 0x9 && code != 0xa && code != 0xd;
        return !control && code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff) && code != 0xfffe
            && code != 0xffff;
    }

} // namespace

// The view points into the token and must not outlive it. If a name is repeated, the first one
// counts; an absent attribute looks the same as an empty one.
std::string_view attributeValue(const XmlToken& token, std::string_view name)
{
    for (const auto& attribute : token.attributes) {
        if (attribute.name == name)
            return attribute.value;
    }
    return {};
}

XmlToken XmlTokenizer::next()
{
    while (!failed_ && pos_ < doc_.size()) {
        if (doc_[pos_] != '<')
            return text();
        // An empty result means something was skipped, with pos_ now past it; a failure comes back
        // as an Error token and is returned like any other.
        if (auto token = markup())
            return std::move(*token);
    }
    // Reached on calls after a failure: the stored message is given again and pos_ is no longer
    // used.
    if (failed_)
        return { XmlToken::Kind::Error, {}, {}, false, failure_ };
    return {};
}

XmlToken XmlTokenizer::fail(std::string why)
{
    failed_ = true;
    failure_ = std::move(why);
    return { XmlToken::Kind::Error, {}, {}, false, failure_ };
}

void XmlTokenizer::skipBlanks()
{
    while (pos_ < doc_.size() && isBlank(doc_[pos_]))
        ++pos_;
}

// Returns an empty view and leaves pos_ alone when no name starts here; callers treat that as
// malformed.
std::string_view XmlTokenizer::readName()
{
    const std::size_t start = pos_;
    if (pos_ < doc_.size() && isNameStart(doc_[pos_])) {
        while (pos_ < doc_.size() && isNameCharacter(doc_[pos_]))
            ++pos_;
    }
    return doc_.substr(start, pos_ - start);
}

bool XmlTokenizer::decodeInto(std::string_view raw, std::string& out)
{
    std::size_t i = 0;
    while (i < raw.size()) {
        const std::size_t amp = raw.find('&', i);
        // Without a further "&" the count is huge, and substr() cuts it to what is left, so the
        // whole tail is copied.
        out.append(raw.substr(i, amp - i));
        if (amp == std::string_view::npos)
            return true;
        const std::size_t semicolon = raw.find(';', amp);
        // The longest reference accepted below, "#x" with eight digits, puts the semicolon 11
        // places after the "&", so this limit turns down nothing valid.
        if (semicolon == std::string_view::npos || semicolon - amp > 12)
            return false;
        const std::string_view body = raw.substr(amp + 1, semicolon - amp - 1);
        std::uint32_t code = 0;
        if (body == "lt")
            out.push_back('<');
        else if (body == "gt")
            out.push_back('>');
        else if (body == "amp")
            out.push_back('&');
        else if (body == "quot")
            out.push_back('"');
        else if (body == "apos")
            out.push_back('\'');
        else if (body.starts_with("#") && characterReference(body, code))
            appendUtf8(code, out);
        else
            return false; // declared or unknown entities are never expanded
        // Goes on after the semicolon, so decoded text is not decoded again: "&amp;lt;" gives
        // "&lt;" and not "<".
        i = semicolon + 1;
    }
    return true;
}

XmlToken XmlTokenizer::text()
{
    const std::size_t end = doc_.find('<', pos_);
    const std::string_view raw = doc_.substr(pos_, end - pos_);
    // next() calls this only at a character other than "<", so at least one character is consumed.
    // A comment or CDATA section splits the text, so one element's text can come in several
    // tokens.
    pos_ = end == std::string_view::npos ? doc_.size() : end;
    XmlToken token;
    token.kind = XmlToken::Kind::Text;
    if (!decodeInto(raw, token.text))
        return fail("bad entity or character reference");
    return token;
}

std::optional<XmlToken> XmlTokenizer::skipPast(std::string_view closer, const char* what)
{
    // The caller has already moved past the opener, so its characters cannot serve as part of the
    // closer.
    const std::size_t end = doc_.find(closer, pos_);
    if (end == std::string_view::npos)
        return fail(std::string("unclosed ") + what);
    pos_ = end + closer.size();
    return std::nullopt;
}

// "<!DOCTYPE rss [ ... ]>": skipped whole, declarations in the brackets included.
std::optional<XmlToken> XmlTokenizer::skipDoctype()
{
    // A ">" in quotes, or one ending a declaration inside the brackets, must not end the whole
    // declaration, so both states are tracked.
    char quote = 0;
    bool inSubset = false;
    for (; pos_ < doc_.size(); ++pos_) {
        const char c = doc_[pos_];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            inSubset = true;
        } else if (c == ']') {
            inSubset = false;
        } else if (c == '>' && !inSubset) {
            ++pos_;
            return std::nullopt;
        }
    }
    return fail("unclosed document type declaration");
}

std::optional<XmlToken> XmlTokenizer::markup()
{
    const std::string_view rest = doc_.substr(pos_);
    // These forms must be tested before startTag(), which needs a name right after "<" and so
    // refuses any other "<!" as malformed.
    if (rest.starts_with("<!--")) {
        pos_ += 4;
        return skipPast("-->", "comment");
    }
    if (rest.starts_with("<![CDATA[")) {
        pos_ += 9;
        const std::size_t end = doc_.find("]]>", pos_);
        if (end == std::string_view::npos)
            return fail("unclosed CDATA section");
        XmlToken token;
        token.kind = XmlToken::Kind::Text;
        // Copied without decodeInto(), since references mean nothing in CDATA: "&amp;" stays five
        // characters.
        token.text = std::string(doc_.substr(pos_, end - pos_));
        pos_ = end + 3;
        return token;
    }
    if (rest.starts_with("<!DOCTYPE")) {
        pos_ += 9;
        return skipDoctype();
    }
    if (rest.starts_with("<?")) {
        pos_ += 2;
        return skipPast("?>", "processing instruction");
    }
    if (rest.starts_with("</"))
        return endTag();
    return startTag();
}

XmlToken XmlTokenizer::endTag()
{
    pos_ += 2;
    XmlToken token;
    token.kind = XmlToken::Kind::EndElement;
    token.name = std::string(readName());
    skipBlanks();
    // Blanks are allowed after the name but not before it, where readName() finds nothing.
    if (token.name.empty() || pos_ >= doc_.size() || doc_[pos_] != '>')
        return fail("malformed end tag");
    ++pos_;
    return token;
}

XmlToken XmlTokenizer::startTag()
{
    ++pos_;
    XmlToken token;
    token.kind = XmlToken::Kind::StartElement;
    token.name = std::string(readName());
    if (token.name.empty())
        return fail("malformed start tag");
    while (true) {
        const std::size_t before = pos_;
        skipBlanks();
        // Checked only once both tag endings are ruled out, since a tag may close directly after
        // its name or last value.
        const bool separated = pos_ > before;
        if (pos_ >= doc_.size())
            return fail("unclosed start tag");
        if (doc_[pos_] == '>') {
            ++pos_;
            return token;
        }
        if (doc_.substr(pos_).starts_with("/>")) {
            pos_ += 2;
            token.selfClosing = true;
            return token;
        }
        // Attributes are separated from the name and from each other by blanks.
        XmlAttribute attribute { std::string(readName()), {} };
        if (!separated || attribute.name.empty())
            return fail("malformed attribute");
        skipBlanks();
        if (pos_ >= doc_.size() || doc_[pos_] != '=')
            return fail("attribute without a value");
        ++pos_;
        skipBlanks();
        if (pos_ >= doc_.size() || (doc_[pos_] != '"' && doc_[pos_] != '\''))
            return fail("attribute value without quotes");
        const char quote = doc_[pos_++];
        // The value runs to the same quote that opened it, so it may hold the other kind, and a
        // ">" as well.
        const std::size_t end = doc_.find(quote, pos_);
        if (end == std::string_view::npos)
            return fail("unclosed attribute value");
        const std::string_view raw = doc_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (raw.find('<') != std::string_view::npos || !decodeInto(raw, attribute.value))
            return fail("bad attribute value");
        token.attributes.push_back(std::move(attribute));
    }
}

} // namespace corvane::seeks
