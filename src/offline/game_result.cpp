/*
 * Turns the single stored outcome of a game into the words people read and the score a PGN
 * carries. Both functions are plain switches without a default label, so a compiler that warns
 * about unhandled enumerators points at both when an outcome is added.
 */
#include "offline/game_result.h"

namespace corvane::offline {

std::string_view resultText(GameResult result)
{
    switch (result) {
    case GameResult::None:
        return {};
    case GameResult::PlayerWins:
        return "Player Wins";
    case GameResult::QuorixWins:
        return "Quorix Wins";
    case GameResult::Player2Wins:
        return "Player2 Wins";
    case GameResult::PlayerResigns:
        return "Player Resigns";
    case GameResult::Player2Resigns:
        return "Player2 Resigns";
    case GameResult::Stalemate:
        return "Stalemate";
    case GameResult::DrawByRepetition:
        return "Draw/Rep";
    case GameResult::DrawByFiftyMoves:
        return "Draw/50";
    case GameResult::DrawByMaterial:
        return "Draw/Material";
    }
    return {};
}

std::string_view pgnResult(GameResult result, bool playerWhite)
{
    // Outcomes are named from the human's side but PGN scores go by colour, so playerWhite decides
    // which way a win is written: PlayerResigns with a White human gives "0-1".
    switch (result) {
    case GameResult::None:
        return "*";
    case GameResult::PlayerWins:
    case GameResult::Player2Resigns:
        return playerWhite ? "1-0" : "0-1";
    case GameResult::QuorixWins:
    case GameResult::Player2Wins:
    case GameResult::PlayerResigns:
        return playerWhite ? "0-1" : "1-0";
    case GameResult::Stalemate:
    case GameResult::DrawByRepetition:
    case GameResult::DrawByFiftyMoves:
    case GameResult::DrawByMaterial:
        return "1/2-1/2";
    }
    return "*";
}

} // namespace corvane::offline
