// The games of one PGN text and what the PGN browser and the explorer ask of them: the list
// entry and detail line of a game, its text for display, its move tokens and their replay. At
// most kMaxGames games are kept; those after them are counted and let go, so the list can say
// how many it leaves out. Game records are shared, so a cache of read files can hand the same
// records, with their tokens and replay, to the next reader of that file.
#pragma once

#include "openings/pgn_game.h"

#include <algorithm>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::openings {

class PgnFile {
public:
    static constexpr std::size_t kMaxGames = 5001;

    // Appends the games of `text`.
    void spliceIntoGames(std::string_view text);
    // Appends the games of a stream, reading it to its end to count the games not kept.
    void readGames(std::istream& in);

    std::vector<std::shared_ptr<PgnGame>>& gameList() { return games_; }
    const std::vector<std::shared_ptr<PgnGame>>& gameList() const { return games_; }
    std::size_t gameCount() const { return games_.size(); }
    // The games of the texts read, kept or not; never fewer than gameCount().
    std::size_t gamesRead() const { return std::max(gamesRead_, games_.size()); }
    // A list taken from elsewhere (a cache), with the number of games it was read from.
    void setGameList(std::vector<std::shared_ptr<PgnGame>> games, std::size_t gamesRead);
    // None outside the list.
    PgnGame* game(int index) const;

    // The game's move tokens as written; empty outside the list.
    std::vector<std::string> moveTokens(int index) const;
    // Replays the game's tokens into legal moves, at most `plyLimit` of them, once.
    void replay(int index, std::size_t plyLimit) const;

    // The game's line in the game list: compact, White's and Black's names as shown (bytes that
    // are not UTF-8 read as Latin-1), each cut to 20 characters and "…" when longer, " - "
    // between them and the result after a blank ("1/2" for a draw); not compact, only the result.
    // Sets whiteName and blackName, as shown, for the board's labels.
    std::string gameEntry(int index, bool compact);
    // The game's event, then " Date: " and its date.
    std::string detailEntry(int index) const;
    // Every tag line on a line of its own, an empty line, and the movetext on one line.
    std::string gameText(int index) const;

    const std::string& whiteName() const { return whiteName_; }
    const std::string& blackName() const { return blackName_; }

private:
    // Keeps a game while there is room, counts it always.
    bool take(PgnGame&& game);

    std::vector<std::shared_ptr<PgnGame>> games_;
    std::size_t gamesRead_ = 0;
    std::string whiteName_;
    std::string blackName_;
};

} // namespace corvane::openings
