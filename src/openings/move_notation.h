// The texts of an explorer move: the coordinate text of the move lists (e2e4, e7e8=Q, e1g1 for
// castling) and standard algebraic notation (SAN: e4, Nbd2, exd5, O-O, e8=Q+), both ways, all
// through the rules core. A move text is read only into a legal move of the position, so a
// text can never put a piece outside the board or make an illegal move.
#pragma once

#include "openings/explorer_position.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::openings {

// The coordinate text of an explorer move as the rules core writes it: "e2e4", with "=N", "=B",
// "=R" or "=Q" after a promotion piece.
std::string coordinateText(const ExplorerMove& move);

// The squares and promotion piece of a coordinate text as the rules core reads it ("e7e8=Q");
// legality is the caller's business.
std::optional<ExplorerMove> parseCoordinateText(std::string_view text);

// The promotion suffix of a piece code of either colour ("=Q" for 5 or 11), empty for none.
std::string promotionSuffix(int pieceCode);

// SAN of a legal move of `position`, with "+" or "#" when it checks or mates.
std::string sanText(const ExplorerPosition& position, const ExplorerMove& move);

// The legal move that a token of a PGN movetext names, or none (rules/san_reader.h says what is
// read); the promotion piece is kept only where the token names one.
std::optional<ExplorerMove> resolveMoveToken(
    const ExplorerPosition& position, std::string_view token);

// The move a token names both ways: as the rules core plays it and as the explorer records it.
struct TokenMove {
    rules::Move legal;
    ExplorerMove recorded;
};
std::optional<TokenMove> readMoveToken(const ExplorerPosition& position, std::string_view token);

} // namespace corvane::openings
