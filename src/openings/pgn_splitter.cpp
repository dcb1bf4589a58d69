#include "openings/pgn_splitter.h"

#include "openings/pgn_movetext.h"
#include "text/display_text.h"
#include "text/trimmed_text.h"

#include <algorithm>
#include <string>

namespace corvane::openings {

namespace {

    std::string readable(std::string_view bytes)
    {
        std::string scratch;
        return std::string(text::displayText(bytes, scratch));
    }

    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    std::size_t endOfLine(std::string_view text, std::size_t from)
    {
        const std::size_t end = text.find('\n', from);
        return end == std::string_view::npos ? text.size() : end;
    }

    bool endsWord(char c)
    {
        return text::isBlank(c) || c == '[' || c == '{' || c == '(' || c == ')' || c == ';';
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
        explicit Splitter(const PgnGameTaker& take)
            : take_(take)
        {
        }

        // Splits `text`. When `final` is false the text goes on in a later block, so a game
        // still open at its end is left for then: the answer is the offset where the games
        // handed on end (the next call starts there), otherwise the text's size.
        // `startsLine` says whether the text's first character begins a line.
        std::size_t split(std::string_view text, bool final, bool startsLine)
        {
            final_ = final;
            waiting_ = false;
            done_ = 0;
            tags_.clear();
            inMovetext_ = false;
            std::size_t i = 0;
            while (i < text.size() && !stopped_ && !waiting_) {
                const char c = text[i];
                const bool lineStart
                    = i == 0 ? startsLine : (text[i - 1] == '\n' || text[i - 1] == '\r');
                if (c == '%' && lineStart) {
                    i = endOfLine(text, i);
                } else if (!inMovetext_) {
                    i = header(text, i);
                } else {
                    i = movetext(text, i);
                }
            }
            if (final && !stopped_ && (inMovetext_ || !tags_.empty()))
                finish(text, text.size());
            return final || stopped_ ? text.size() : done_;
        }

        bool stopped() const { return stopped_; }

    private:
        std::size_t header(std::string_view text, std::size_t i)
        {
            // A NUL, or the byte-order mark of a file joined to the end of another, stands
            // between games as a blank does: it is no game of its own.
            if (text::isBlank(text[i]) || text[i] == '\0')
                return i + 1;
            if (text.substr(i, kByteOrderMark.size()) == kByteOrderMark)
                return i + kByteOrderMark.size();
            // A comment before a game's first tag speaks of the file, not of a game.
            if (text[i] == '{' && tags_.empty()) {
                const std::size_t close = text.find('}', i);
                return close == std::string_view::npos ? text.size() : close + 1;
            }
            if (text[i] == ';' && tags_.empty())
                return endOfLine(text, i);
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
            std::size_t end = i + 1;
            while (end < text.size() && !endsWord(text[end]))
                ++end;
            // Only "1-0", "0-1", "1/2-1/2" and "*" end a game.
            if (variationDepth_ == 0 && (c == '1' || c == '0' || c == '*')
                && isGameTermination(text.substr(i, end - i)))
                finish(text, end);
            return end;
        }

        // Hands on the game that ends at `end`; a game that reaches the end of a block that is
        // not the last may go on in the next one, and waits for it.
        void finish(std::string_view text, std::size_t end)
        {
            if (!final_ && end >= text.size()) {
                waiting_ = true;
                return;
            }
            std::string movetext;
            if (inMovetext_)
                movetext
                    = readable(text::trimmed(text.substr(movetextStart_, end - movetextStart_)));
            if (!tags_.empty() || !movetext.empty())
                stopped_ = !take_(PgnGame(std::move(tags_), std::move(movetext)));
            tags_.clear();
            inMovetext_ = false;
            done_ = end;
        }

        const PgnGameTaker& take_;
        bool final_ = true;
        bool waiting_ = false;
        bool stopped_ = false;
        std::size_t done_ = 0;
        std::vector<std::string> tags_;
        bool inMovetext_ = false;
        std::size_t movetextStart_ = 0;
        int variationDepth_ = 0;
    };

    std::string_view withoutByteOrderMark(std::string_view text)
    {
        return text.substr(0, kByteOrderMark.size()) == kByteOrderMark
            ? text.substr(kByteOrderMark.size())
            : text;
    }

    // Blocks of a stream are read this large, and larger while one game fills them.
    constexpr std::size_t kBlock = 1 << 20;

} // namespace

void splitPgnGames(
    std::string_view text, std::vector<std::shared_ptr<PgnGame>>& games, std::size_t maxGames)
{
    if (games.size() >= maxGames)
        return;
    splitPgnGames(text, [&](PgnGame&& game) {
        games.push_back(std::make_shared<PgnGame>(std::move(game)));
        return games.size() < maxGames;
    });
}

void splitPgnGames(std::string_view text, const PgnGameTaker& take)
{
    Splitter(take).split(withoutByteOrderMark(text), true, true);
}

void readPgnGames(std::istream& in, const PgnGameTaker& take)
{
    Splitter splitter(take);
    std::string buffer;
    std::size_t block = kBlock;
    bool startsLine = true;
    for (bool first = true;; first = false) {
        const std::size_t held = buffer.size();
        buffer.resize(held + block);
        in.read(buffer.data() + held, static_cast<std::streamsize>(block));
        buffer.resize(held + static_cast<std::size_t>(in.gcount()));
        const bool final = !in;
        if (first)
            buffer.erase(0, buffer.size() - withoutByteOrderMark(buffer).size());
        const std::size_t done = splitter.split(buffer, final, startsLine);
        if (final || splitter.stopped())
            return;
        if (done > 0)
            startsLine = buffer[done - 1] == '\n' || buffer[done - 1] == '\r';
        buffer.erase(0, done);
        // A game longer than a block: read as much again as is held, so that the text is
        // split again only a few times, however long the game.
        block = done == 0 ? std::max(kBlock, buffer.size()) : kBlock;
    }
}

} // namespace corvane::openings
