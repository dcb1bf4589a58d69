// How an offline game ended, as one value: who won and how, or how it was drawn, named from the
// human's side ("Player") as the play screen names the sides. The texts shown and spoken
// ("Player Wins", "Draw/Rep") and the PGN result ("1-0") are made from it where they leave the
// game.
#pragma once

#include <string_view>

namespace corvane::offline {

enum class GameResult {
    // The game goes on.
    None,
    PlayerWins,
    QuorixWins,
    Player2Wins,
    PlayerResigns,
    Player2Resigns,
    Stalemate,
    DrawByRepetition,
    DrawByFiftyMoves,
    DrawByMaterial,
};

// "Player Wins", "Quorix Wins", "Player2 Wins", "Player Resigns", "Player2 Resigns", "Stalemate",
// "Draw/Rep", "Draw/50", "Draw/Material"; empty for a game that goes on.
std::string_view resultText(GameResult result);

// The PGN result for the human's colour: "1-0", "0-1" or "1/2-1/2"; "*" for a game that goes on.
std::string_view pgnResult(GameResult result, bool playerWhite);

} // namespace corvane::offline
