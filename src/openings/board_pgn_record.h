// "Save Board to PGN": the line up to the ply on view as one PGN record appended to
// "openings-user-games.pgn" in the documents folder. The record has seven tag lines (the
// opening's name, cut to 20 characters, stands for both players), an empty line, and the moves
// in SAN with their check marks, in lines under 80 columns: "1. e4 e5 2. Nf3 *", as other
// programs read PGN. Tag values are escaped as PGN asks; a line whose start differs from the
// standard start in any field (a PGN game's own position, castling rights, an en-passant square,
// the clocks) also gets its SetUp and FEN tags, so that the record replays as it was saved.
#pragma once

#include "openings/explorer_game_state.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane::openings {

inline constexpr std::string_view kUserGamesFileName = "openings-user-games.pgn";

// `date` as PGN writes it ("2024.05.17").
std::string boardPgnRecord(const ExplorerGameState& game, std::string_view date);

enum class BoardSave { NothingOnView, Saved, Failed };

// Appends the record and a CR LF, to a regular file only, never through a link; nothing while
// the start of the line is on view. A failure gives `failure`, when given, the sentence for the
// user.
BoardSave saveBoardToPgn(const ExplorerGameState& game, const std::filesystem::path& documents,
    std::string_view date, std::string* failure = nullptr);

// The FEN of a position `ply` plies after move 1 began.
std::string explorerFen(const ExplorerPosition& position, int64_t ply);

// What "About Save Board" shows.
std::string aboutSaveBoardText();

} // namespace corvane::openings
