// Splits the text of a PGN file into games. A game is a run of tag lines in brackets (any tag
// may come first) followed by its movetext; the movetext ends at the next tag line, at a game
// termination marker outside variations, or at the end of the text, so a file that ends in the
// middle of a game still gives that game. Brackets inside brace or ";" comments and "%" escape
// lines belong to them and split nothing; a comment before a game's first tag is the file's
// and is dropped. Movetext without tags is a game of its own. Each game's bytes are read as
// UTF-8 when they are valid UTF-8, else as Latin-1; a byte-order mark at the start is skipped,
// and so are a byte-order mark or a NUL between games.
// A stream is read a block at a time, so no more of its text is held than the game being read.
#pragma once

#include "openings/pgn_game.h"

#include <cstddef>
#include <functional>
#include <istream>
#include <memory>
#include <string_view>
#include <vector>

namespace corvane::openings {

// Takes one game; false stops the reading.
using PgnGameTaker = std::function<bool(PgnGame&& game)>;

// Appends the games of `text` to `games` until it holds `maxGames` games.
void splitPgnGames(
    std::string_view text, std::vector<std::shared_ptr<PgnGame>>& games, std::size_t maxGames);

// Hands the games of `text` to `take` in text order, until the end or until `take` says stop.
void splitPgnGames(std::string_view text, const PgnGameTaker& take);

// Hands the games of `in` to `take` in file order, until the end or until `take` says stop.
void readPgnGames(std::istream& in, const PgnGameTaker& take);

} // namespace corvane::openings
