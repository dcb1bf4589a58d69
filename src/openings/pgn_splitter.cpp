#include "openings/pgn_splitter.h"

#include "openings/pgn_movetext.h"
#include "text/display_text.h"
#include "text/trimmed_text.h"

#include <string>

namespace corvane::openings {

namespace {

    std::string readable(std::string_view bytes)
    {
        std::string scratch;
        return std::string(text::displayText(bytes, scratch));
    }

    std::size_t endOfLine(std::string_view text, std::size_t from)
    {
        const std::size_t end = text.find('\n', from);
        return end == std::string_view::npos ? text.size() : end;
    }

    // The index of the "]" that closes the tag opened at `open`. A "]" inside a quoted value does
    // not close it; a quote still open at a line end was never closed, and the last "]" of that
    // line closes the tag.
    std::size_t tagEnd(std::string_view text, std::size_t open)
    {
        bool quoted = false;
        std::size_t quotedBracket = std::string_view::npos;
        for (std::size_t i = open + 1; i < text.size(); ++i) {
            const char c = text[i];
            if (quoted && c == '\\' && i + 1 < text.size() && text[i + 1] != '\n') {
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == '\n' && quoted) {
                if (quotedBracket != std::string_view::npos)
                    return quotedBracket;
                quoted = false;
            } else if (c == ']') {
                if (!quoted)
                    return i;
                quotedBracket = i;
            }
        }
        return quotedBracket != std::string_view::npos ? quotedBracket : text.size() - 1;
    }

    class Splitter {
    public:
        Splitter(std::vector<std::shared_ptr<PgnGame>>& games, std::size_t maxGames)
            : games_(games)
            , maxGames_(maxGames)
        {
        }

        void split(std::string_view text)
        {
            if (text.substr(0, 3) == "\xEF\xBB\xBF")
                text.remove_prefix(3);
            std::size_t i = 0;
            while (i < text.size() && games_.size() < maxGames_) {
                const char c = text[i];
                const bool lineStart = i == 0 || text[i - 1] == '\n' || text[i - 1] == '\r';
                if (c == '%' && lineStart) {
                    i = endOfLine(text, i);
                } else if (!inMovetext_) {
                    i = header(text, i);
                } else {
                    i = movetext(text, i);
                }
            }
            if ((inMovetext_ || !tags_.empty()) && games_.size() < maxGames_)
                finish(text, text.size());
        }

    private:
        std::size_t header(std::string_view text, std::size_t i)
        {
            if (text::isBlank(text[i]))
                return i + 1;
            // A comment before a game's first tag speaks of the file, not of a game.
            if (text[i] == '{' && tags_.empty()) {
                const std::size_t close = text.find('}', i);
                return close == std::string_view::npos ? text.size() : close + 1;
            }
            if (text[i] == '[') {
                const std::size_t end = tagEnd(text, i);
                tags_.push_back(readable(text.substr(i, end + 1 - i)));
                return end + 1;
            }
            inMovetext_ = true;
            movetextStart_ = i;
            variationDepth_ = 0;
            return i;
        }

        std::size_t movetext(std::string_view text, std::size_t i)
        {
            const char c = text[i];
            if (c == '{') {
                const std::size_t close = text.find('}', i);
                return close == std::string_view::npos ? text.size() : close + 1;
            }
            if (c == ';')
                return endOfLine(text, i);
            if (c == '[') {
                finish(text, i);
                return i;
            }
            if (c == '(' || c == ')') {
                variationDepth_ += c == '(' ? 1 : (variationDepth_ > 0 ? -1 : 0);
                return i + 1;
            }
            if (text::isBlank(c))
                return i + 1;
            std::size_t end = i;
            while (end < text.size() && !text::isBlank(text[end]) && text[end] != '['
                && text[end] != '{' && text[end] != '(' && text[end] != ')' && text[end] != ';')
                ++end;
            if (variationDepth_ == 0 && isGameTermination(text.substr(i, end - i)))
                finish(text, end);
            return end;
        }

        void finish(std::string_view text, std::size_t end)
        {
            std::string movetext;
            if (inMovetext_)
                movetext
                    = readable(text::trimmed(text.substr(movetextStart_, end - movetextStart_)));
            if (!tags_.empty() || !movetext.empty())
                games_.push_back(std::make_shared<PgnGame>(std::move(tags_), std::move(movetext)));
            tags_.clear();
            inMovetext_ = false;
        }

        std::vector<std::shared_ptr<PgnGame>>& games_;
        const std::size_t maxGames_;
        std::vector<std::string> tags_;
        bool inMovetext_ = false;
        std::size_t movetextStart_ = 0;
        int variationDepth_ = 0;
    };

} // namespace

void splitPgnGames(
    std::string_view text, std::vector<std::shared_ptr<PgnGame>>& games, std::size_t maxGames)
{
    Splitter(games, maxGames).split(text);
}

} // namespace corvane::openings
