// One game of Debian's stockfish against itself, as the openings tools play them: the first moves
// of an opening line, then the engine at a fixed number of nodes per move for each side. The game
// ends by the rules (mate, stalemate, fifty moves, material, threefold repetition) or by
// adjudication: a side ahead by 9 pawns for 6 plies in a row wins, a level game after ply 160
// (within 0.15 pawns for 16 plies) or one of 400 plies is a draw.
#pragma once

#include "uci_engine.h"

#include <cstddef>
#include <string>
#include <vector>

namespace corvane::tools {

struct EngineGame {
    // The recorded plies in SAN.
    std::vector<std::string> san;
    // "1-0", "0-1", "1/2-1/2", or "*" when the engine stopped answering or played an illegal move.
    std::string result = "*";
};

struct EngineGameSetUp {
    // Coordinate moves (e2e4, e1g1, e7e8q) played before the engine takes over.
    std::vector<std::string> opening;
    std::size_t bookPlies = 0;
    long whiteNodes = 1000;
    long blackNodes = 1000;
    // Plies written to `san`; the game goes on to its end all the same.
    std::size_t recordedPlies = 400;
};

// The opening lines of a file with one line of coordinate moves per text line (the Quorix
// engine's bigbook.txt); text lines that do not start with a file letter are notes.
std::vector<std::vector<std::string>> readOpeningLines(const std::string& path);

// Starts the game with "ucinewgame".
EngineGame playEngineGame(UciEngine& engine, const EngineGameSetUp& setUp);

// The movetext of a game: "1. e4 e5 2. Nf3" in lines of at most 79 characters, the result last,
// and a line feed after it.
std::string movetextLines(const std::vector<std::string>& san, const std::string& result);

} // namespace corvane::tools
