// One game of a PGN file: its tag lines as written ("[White \"Name\"]", UTF-8), its movetext,
// and, on demand, its move tokens and their replay into legal moves. The replay starts from the
// game's [FEN] position when it has one (unless [SetUp "0"] says otherwise), else from the
// standard start; it stops at the first token that is not a legal move there, at the caller's
// ply limit, or after kMaxPlies. Tokens and replay are made once and kept. A game of another
// variant is not replayed: its moves are not moves of chess. Its [Variant] tag names it; games
// this program saved before it wrote that tag name it in their event ("Quorix Atomic Easy").
#pragma once

#include "openings/explorer_position.h"
#include "rules/move.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::openings {

class PgnGame {
public:
    static constexpr std::size_t kMaxPlies = 799;

    PgnGame() = default;
    PgnGame(std::vector<std::string> tags, std::string movetext);

    const std::vector<std::string>& tags() const { return tags_; }
    const std::string& movetext() const { return movetext_; }

    // The value of the first tag of that name, unescaped; empty when there is none.
    std::string tagValue(std::string_view name) const;

    // The variant the game is of, by the name other programs give it ("Crazyhouse", "Chess960",
    // "Three-check" also for a tag "Three checks"), blanks around the name inside the quotes
    // aside; a tag of a variant this program does not know comes back as written. Empty for
    // normal chess (no tag, or "Standard", "Chess", "Normal", "From Position"). Without a tag,
    // the variant of an event "Quorix <variant> <level>".
    std::string variant() const;

    // The position the game starts from; none for another variant's game and when its FEN
    // cannot be played.
    std::optional<ExplorerPosition> startPosition() const;
    // Why a game of chess has no start position, in words (ExplorerPosition::fenProblem); empty
    // when it has one and for another variant's game.
    std::string startProblem() const;
    // The FEN the game starts from ([FEN], or [Fen] as older saved games write it); empty for
    // the standard start.
    std::string startFen() const;
    // The plies before the start position, counted from move 1 (0 for the standard start, 39
    // for Black's 20th move); 0 when the game has no start position.
    int64_t startPly() const;

    const std::vector<std::string>& moveTokens();

    // Replays at most `plyLimit` tokens, the first time only.
    void replay(std::size_t plyLimit);
    bool replayed() const { return replayed_; }
    const std::vector<rules::Move>& plies() const { return plies_; }
    // The piece a recorded ply promoted to, in the mover's colour (a black knight is 8), or 0.
    int promotionCode(std::size_t ply) const;
    int fromSquare(std::size_t ply) const;
    int toSquare(std::size_t ply) const;

private:
    std::vector<std::string> tags_;
    std::string movetext_;
    bool tokenized_ = false;
    std::vector<std::string> tokens_;
    bool replayed_ = false;
    std::vector<rules::Move> plies_;
    std::vector<bool> blackMoves_;
};

// The value of a tag line: the text between its first two double quotes, with \" and \\ read as
// one character each; empty when there is none.
std::string tagLineValue(std::string_view line);

// The name of a tag line, blanks after the "[" skipped ("White" for [ White "Name" ]); empty
// when the line is not a tag.
std::string_view tagLineName(std::string_view line);

} // namespace corvane::openings
