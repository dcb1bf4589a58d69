// What the explorer's screen tests share: databases in a temporary folder (a book that knows 1. e4
// and 1... e5, an ECO table, an empty user database), squares by name, and lines played as
// coordinate moves.
#pragma once

#include "openings/explorer_game_state.h"
#include "openings/opening_databases.h"
#include "openings/pgn_file.h"
#include "openings/support/fixture_databases.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace corvane::openings::testing {

// The keys of the start position and of the position after 1. e4.
inline constexpr const char* kStartKey = "3043588348754113015";
inline constexpr const char* kAfterE4Key = "1403739052813831601";

int square(const char* name);
// The move a coordinate text such as "e2e4" or "e7e8=N" names, read without a position (a move
// from nowhere for anything else).
rules::Move coordinates(const char* text);

// Plays coordinate moves such as "g1f3" or "e7e8=Q"; each must be legal.
void play(ExplorerGameState& game, std::initializer_list<const char*> moves);
// The line's moves as coordinate texts.
std::vector<std::string> lineTexts(const ExplorerGameState& game);

// A PGN text of one game from a FEN.
std::string fenGame(const std::string& fen, const std::string& movetext = "*");

class ExplorerDatabases {
public:
    ExplorerDatabases();

    OpeningDatabases& databases() { return databases_; }
    const std::filesystem::path& folder() const { return folder_.path(); }

private:
    TemporaryFolder folder_;
    OpeningDatabases databases_;
};

} // namespace corvane::openings::testing
