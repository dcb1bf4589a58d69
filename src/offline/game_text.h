// The texts the offline game makes of itself for the outside: the PGN of a finished game and
// its appending to the saved-games file, the spoken form of the last move, the clock text of a
// number of seconds and the names of the levels.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane::offline {

class OfflineGame;

inline constexpr std::string_view kSavedGamesFile = "zivududoza-quorixchess-saved.pgn";

// "Easy" ... "Difficult" for levels 1 to 7, "40 moves 3 min" ... "40 moves 60 min" for 8 to 14;
// levels outside 1..14 are read as the nearest one.
std::string_view levelName(int level);

// The PGN text of the game as other programs read it: tags (Event, Site, Date, Round, White,
// Black, Result, SetUp and FEN for Chess960, Variant for all but chess), an empty line, the
// plies in SAN with move numbers and check marks in lines under 80 columns, the result's text
// ("Player Wins") as a comment and the result. `date` is "yyyy.MM.dd".
std::string pgnText(const OfflineGame& game, std::string_view date);

// Appends the PGN of a game of two or more plies and a CR LF to the saved-games file in
// `documents`, creating it; only a regular file, never through a link. False when nothing was
// written (too short, or the file failed; then `failure`, when given, gets the sentence for the
// user).
bool saveToPgn(const OfflineGame& game, const std::filesystem::path& documents,
    std::string* failure = nullptr);

// What the play screen says once a finished game is saved: "Game saved as
// zivududoza-quorixchess-saved.pgn in /home/ann/Documents."
std::string savedGameSentence(const std::filesystem::path& documents);

// The words a screen reader says for a last-move text: "12.. Nxa4" gives
// "12 ... Knight  takes  A File 4" (spacing as the replacements leave it).
std::string spokenLastMove(std::string_view lastMove);

// "m:ss" of a whole number of seconds given as text; "-m:ss" below zero; no hour field.
std::string clockText(std::string_view seconds);

} // namespace corvane::offline
