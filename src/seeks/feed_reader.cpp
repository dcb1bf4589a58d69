/*
 * Turns the token stream of a feed into records. readFeed() pulls tokens and hands them to a
 * FeedBuilder, which keeps a stack of open elements, to check nesting, and the record being
 * filled. Text goes to the innermost open element and is filed in the record when that element
 * ends. Reading stops at the first error or at the record limit, and what was gathered until then
 * is still returned.
 */
#include "seeks/feed_reader.h"

#include "seeks/feed_xml_tokenizer.h"
#include "text/trimmed_text.h"

#include <algorithm>
#include <optional>

namespace corvane::seeks {

namespace {

    bool isItem(std::string_view name)
    {
        return name == "item" || name == "entry";
    }

    bool isKept(std::string_view name)
    {
        static constexpr std::string_view kept[] = { "title", "link:preview", "description",
            "link:full", "img", "authors", "dc:creator", "content:encoded" };
        return std::find(std::begin(kept), std::end(kept), name) != std::end(kept);
    }

    bool isMedia(std::string_view name)
    {
        return name == "media:thumbnail" || name == "media:content";
    }

    // Appends at most up to the cap, never cutting a UTF-8 character in two.
    void appendCapped(std::string& to, std::string_view text)
    {
        if (to.size() >= kMaxFeedTextBytes)
            return;
        std::size_t take = std::min(text.size(), kMaxFeedTextBytes - to.size());
        if (take < text.size()) {
            // text[take] is the first byte left out. While it is a continuation byte (10xxxxxx)
            // the cut would split a character, so it moves back to that character's first byte.
            while (take > 0 && (static_cast<unsigned char>(text[take]) & 0xc0) == 0x80)
                --take;
        }
        to.append(text.substr(0, take));
    }

    struct OpenElement {
        std::string name;
        // Collects text: a kept element or a media element inside an item.
        bool collects = false;
        std::string text;
    };

    class FeedBuilder {
    public:
        bool start(const XmlToken& token)
        {
            if (open_.size() >= kMaxFeedDepth)
                return false;
            if (isItem(token.name)) {
                // An item that starts before the last one has ended closes that record first, so
                // the fields of the two do not mix.
                finishRecord();
                current_ = FeedRecord {};
            }
            OpenElement element { token.name, false, {} };
            if (current_ && isMedia(token.name)) {
                element.collects = true;
                appendCapped(element.text, attributeValue(token, "url"));
            } else {
                element.collects = current_ && isKept(token.name);
            }
            open_.push_back(std::move(element));
            // A self-closing tag is followed by no end token, so it is ended here, which also
            // files a media element's "url".
            return !token.selfClosing || end(token.name);
        }

        bool end(std::string_view name)
        {
            if (open_.empty() || open_.back().name != name)
                return false;
            OpenElement element = std::move(open_.back());
            open_.pop_back();
            if (isItem(name)) {
                finishRecord();
            } else if (current_ && element.collects) {
                const std::string_view text = text::trimmed(element.text);
                // A repeated element replaces the earlier value, but a blank one leaves it alone.
                if (!text.empty())
                    (*current_)[element.name] = std::string(text);
            }
            return true;
        }

        void text(std::string_view text)
        {
            // Only the innermost element counts: a title with "a", a nested unkept element and
            // then "c" gives "ac".
            if (!open_.empty() && open_.back().collects)
                appendCapped(open_.back().text, text);
        }

        bool full() const { return records_.size() >= kMaxFeedRecords; }
        bool closed() const { return open_.empty(); }

        std::vector<FeedRecord> finish()
        {
            finishRecord();
            return std::move(records_);
        }

    private:
        void finishRecord()
        {
            // If the start of a further item completed the 500th record, that further item is
            // dropped here.
            if (current_ && !full())
                records_.push_back(std::move(*current_));
            current_.reset();
        }

        std::vector<OpenElement> open_;
        std::optional<FeedRecord> current_;
        std::vector<FeedRecord> records_;
    };

} // namespace

FeedParse readFeed(std::string_view document)
{
    XmlTokenizer tokenizer(document);
    FeedBuilder builder;
    bool sawElement = false;
    bool wellFormed = true;
    for (XmlToken token = tokenizer.next(); wellFormed && !builder.full();
         token = tokenizer.next()) {
        if (token.kind == XmlToken::Kind::End)
            break;
        switch (token.kind) {
        case XmlToken::Kind::StartElement:
            sawElement = true;
            wellFormed = builder.start(token);
            break;
        case XmlToken::Kind::EndElement:
            wellFormed = builder.end(token.name);
            break;
        case XmlToken::Kind::Text:
            builder.text(token.text);
            break;
        default:
            wellFormed = false;
            break;
        }
    }
    FeedParse parse;
    // Must run before finish(), which moves out the records that full() counts. The End token
    // comes even with elements still open, hence closed(); without sawElement an empty document
    // would pass as complete. Reaching 500 records counts as incomplete, because reading stops
    // there.
    parse.complete = wellFormed && sawElement && builder.closed() && !builder.full();
    parse.records = builder.finish();
    return parse;
}

} // namespace corvane::seeks
