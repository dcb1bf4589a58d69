/*
 * Collects the games a PGN splitter delivers and words them for lists and display. Both reading
 * methods feed take(), which keeps games up to kMaxGames and counts the rest; setGameList()
 * instead puts in a list that was read before. The methods that take an index go through game(),
 * so an index outside the list yields an empty answer. gameEntry() also leaves the two player
 * names behind for the caller, so they belong to the game it was last asked for.
 */
#include "openings/pgn_file.h"

#include "openings/pgn_splitter.h"
#include "text/display_text.h"
#include "text/visible_text.h"

namespace corvane::openings {

namespace {

    bool startsWith(std::string_view text, std::string_view start)
    {
        // substr shortens itself to the text's end, so a text shorter than start compares unequal.
        return text.substr(0, start.size()) == start;
    }

    // A name past the length shown keeps its first characters and "…", so that the cut is
    // seen; bytes that are not UTF-8 are read as Latin-1 first, so that a cut falls between
    // characters and the sign stays readable.
    std::string cut(std::string_view name, std::size_t characters)
    {
        std::string scratch;
        return text::shortLineText(text::displayText(name, scratch), characters);
    }

    std::string withoutLineBreaks(std::string_view text)
    {
        std::string line;
        for (const char c : text) {
            if (c != '\n' && c != '\r')
                line.push_back(c);
        }
        return line;
    }

    // "\n\r", "\r\n" and "\n" each become one blank.
    std::string onOneLine(std::string_view text)
    {
        std::string line;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool pair = i + 1 < text.size()
                && ((text[i] == '\n' && text[i + 1] == '\r')
                    || (text[i] == '\r' && text[i + 1] == '\n'));
            if (pair || text[i] == '\n') {
                line.push_back(' ');
                // Steps over the second character of a pair, so "e4\r\ne5" becomes "e4 e5" with a
                // single blank. Two "\n" in a row are no pair and give two blanks.
                i += pair ? 1 : 0;
            } else {
                line.push_back(text[i]);
            }
        }
        return line;
    }

} // namespace

void PgnFile::spliceIntoGames(std::string_view text)
{
    splitPgnGames(text, [this](PgnGame&& game) { return take(std::move(game)); });
}

void PgnFile::readGames(std::istream& in)
{
    readPgnGames(in, [this](PgnGame&& game) { return take(std::move(game)); });
}

bool PgnFile::take(PgnGame&& game)
{
    // Counts on from gamesRead() and not from the field, so games put in directly through
    // gameList() are included: with 3 such games and a field of 0, the next game makes it 4.
    gamesRead_ = gamesRead() + 1;
    if (games_.size() < kMaxGames)
        games_.push_back(std::make_shared<PgnGame>(std::move(game)));
    // True even for a game that was not kept, since the reading has to go on to the end for the
    // count to be complete.
    return true;
}

void PgnFile::setGameList(std::vector<std::shared_ptr<PgnGame>> games, std::size_t gamesRead)
{
    // The records themselves are shared with the list's source, so tokens and replays worked out
    // through one holder are there for the other.
    games_ = std::move(games);
    gamesRead_ = gamesRead;
}

// Hands out a changeable game from a const method, which lets moveTokens() and replay() fill in a
// record's results on first use. The list keeps ownership; the pointer is good while a list still
// holds the record.
PgnGame* PgnFile::game(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= games_.size())
        return nullptr;
    return games_[static_cast<std::size_t>(index)].get();
}

std::vector<std::string> PgnFile::moveTokens(int index) const
{
    PgnGame* g = game(index);
    return g ? g->moveTokens() : std::vector<std::string> {};
}

void PgnFile::replay(int index, std::size_t plyLimit) const
{
    if (PgnGame* g = game(index))
        g->replay(plyLimit);
}

std::string PgnFile::gameEntry(int index, bool compact)
{
    // Cleared before the index is checked, so a missing game or missing tags do not leave the
    // previous game's names behind.
    whiteName_.clear();
    blackName_.clear();
    const PgnGame* g = game(index);
    if (!g)
        return {};
    constexpr std::size_t length = 20;
    std::string entry;
    for (const std::string& line : g->tags()) {
        const std::string_view name = tagLineName(line);
        if (name == "White") {
            const std::string player = tagLineValue(line);
            // Tags are taken in file order: White starts the entry, Black and the result add to
            // it, as in "Carlsen - Giri 1/2".
            entry = cut(player, length);
            whiteName_ = cut(player, length);
        } else if (name == "Black") {
            const std::string player = tagLineValue(line);
            entry += " - " + cut(player, length);
            blackName_ = cut(player, length);
        } else if (name == "Result") {
            std::string result = tagLineValue(line);
            if (startsWith(result, "1/2"))
                result = "1/2";
            // When not compact, the result replaces the names in the entry, while whiteName_ and
            // blackName_ stay set.
            entry = compact ? entry + " " + result : result;
        }
    }
    return entry;
}

std::string PgnFile::detailEntry(int index) const
{
    const PgnGame* g = game(index);
    if (!g)
        return {};
    std::string entry;
    for (const std::string& line : g->tags()) {
        const std::string_view name = tagLineName(line);
        if (name == "Event")
            entry = tagLineValue(line);
        else if (name == "Date")
            entry += " Date: " + tagLineValue(line);
    }
    return entry;
}

std::string PgnFile::gameText(int index) const
{
    const PgnGame* g = game(index);
    if (!g)
        return {};
    std::string text;
    // A tag left open over several lines is closed up here, so that one tag stays one line and the
    // empty line after the tags remains the divider before the moves.
    for (const std::string& line : g->tags())
        text += withoutLineBreaks(line) + "\n";
    return text + "\n" + onOneLine(g->movetext());
}

} // namespace corvane::openings
