// A small pull tokenizer for the XML of a web feed: start and end tags with their attributes,
// text with the five predefined entities and character references decoded, and CDATA sections
// as text. Comments, processing instructions and the document type declaration are skipped;
// entities that a document declares are never expanded, and a reference to one is an error, so
// no input grows beyond its own size. Plain C++ and total: every input ends in End or Error.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::seeks {

struct XmlAttribute {
    std::string name;
    std::string value;
};

struct XmlToken {
    enum class Kind { StartElement, EndElement, Text, End, Error };
    Kind kind = Kind::End;
    // Qualified name as written ("media:thumbnail"), for start and end tags.
    std::string name;
    std::vector<XmlAttribute> attributes;
    // "<img/>": a start tag that is its own end.
    bool selfClosing = false;
    // Decoded character data, for Text; what went wrong, for Error.
    std::string text;
};

class XmlTokenizer {
public:
    explicit XmlTokenizer(std::string_view document)
        : doc_(document)
    {
    }

    // After End or Error every further call gives the same again.
    XmlToken next();

private:
    // None after skipping a comment, a processing instruction or the document type.
    std::optional<XmlToken> markup();
    XmlToken startTag();
    XmlToken endTag();
    XmlToken text();
    std::optional<XmlToken> skipPast(std::string_view closer, const char* what);
    std::optional<XmlToken> skipDoctype();
    XmlToken fail(std::string why);
    std::string_view readName();
    void skipBlanks();
    bool decodeInto(std::string_view raw, std::string& out);

    std::string_view doc_;
    std::size_t pos_ = 0;
    bool failed_ = false;
    std::string failure_;
};

// The value of the named attribute, empty when the token has none of that name.
std::string_view attributeValue(const XmlToken& token, std::string_view name);

} // namespace corvane::seeks
