// Game records for the board tests, set up as the server's lines leave them.
#pragma once

#include "session/game_state.h"

#include <memory>
#include <string>

namespace corvane::board::testing {

// The start position: "<12>" line with White to move, White at the bottom.
inline const std::string kStartLine
    = "<12> rnbqkbnr pppppppp -------- -------- -------- -------- PPPPPPPP RNBQKBNR W -1 1 1 1 1 "
      "0 7 WhiteUser BlackUser 1 5 0 39 39 300 300 1 none (0:00) none 0\n";

// White pawn on e7 with e8 free, Black pawn on d2 with d1 free: promotions either way.
inline const std::string kPromotionLine
    = "<12> rnbq-knr ppppPppp -------- -------- -------- -------- PPPpPPPP RNB-KBNR W -1 0 0 0 0 "
      "0 7 WhiteUser BlackUser 1 5 0 39 39 300 300 20 none (0:00) none 0\n";

// After 1. e4 e5 2. Nf3 Nc6 3. Bb5, Black to move.
inline const std::string kRuyLopezLine
    = "<12> r-bqkbnr pppp-ppp --n----- -B--p--- ----P--- -----N-- PPPP-PPP RNBQK--R B -1 1 1 1 1 "
      "3 7 WhiteUser BlackUser -1 5 0 39 39 300 300 3 B/f1-b5 (0:02) Bb5 0\n";

// A record after the start line, with the given relation and orientation ("0" or "1").
std::shared_ptr<session::GameState> gameAt(
    const std::string& line, const std::string& relation, const std::string& flip);

// The start position with a player name, titles and ratings filled in.
std::shared_ptr<session::GameState> startGame(
    const std::string& relation = "1", const std::string& flip = "0");

} // namespace corvane::board::testing
