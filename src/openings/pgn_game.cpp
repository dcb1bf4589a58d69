#include "openings/pgn_game.h"

#include "chess/fen.h"
#include "openings/move_notation.h"
#include "openings/pgn_movetext.h"

#include <algorithm>

namespace corvane::openings {

namespace {

    // "[Name " with any blanks after the bracket: the name a tag line starts with.
    bool tagNamed(std::string_view line, std::string_view name)
    {
        if (line.empty() || line.front() != '[')
            return false;
        line.remove_prefix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        return line.size() > name.size() && line.substr(0, name.size()) == name
            && (line[name.size()] == ' ' || line[name.size()] == '\t' || line[name.size()] == '"');
    }

} // namespace

std::string tagLineValue(std::string_view line)
{
    const std::size_t open = line.find('"');
    if (open == std::string_view::npos)
        return {};
    std::string value;
    for (std::size_t i = open + 1; i < line.size(); ++i) {
        if (line[i] == '"')
            return value;
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
            ++i;
        value.push_back(line[i]);
    }
    return {};
}

PgnGame::PgnGame(std::vector<std::string> tags, std::string movetext)
    : tags_(std::move(tags))
    , movetext_(std::move(movetext))
{
}

std::string PgnGame::tagValue(std::string_view name) const
{
    for (const std::string& line : tags_) {
        if (tagNamed(line, name))
            return tagLineValue(line);
    }
    return {};
}

std::string PgnGame::startFen() const
{
    if (tagValue("SetUp") == "0")
        return {};
    return tagValue("FEN");
}

std::optional<ExplorerPosition> PgnGame::startPosition() const
{
    const std::string fen = startFen();
    if (fen.empty())
        return ExplorerPosition();
    const auto parsed = chess::parseFen(fen);
    if (!parsed || !parsed->hand.empty())
        return std::nullopt;
    return ExplorerPosition::fromFen(*parsed);
}

int PgnGame::startPly() const
{
    const std::string fen = startFen();
    const auto parsed = fen.empty() ? std::nullopt : chess::parseFen(fen);
    if (!parsed)
        return 0;
    return 2 * (std::max(parsed->fullmoveNumber, 1) - 1) + (parsed->whiteToMove ? 0 : 1);
}

const std::vector<std::string>& PgnGame::moveTokens()
{
    if (!tokenized_) {
        tokenized_ = true;
        const int ply = startPly();
        tokens_ = pgnMoveTokens(movetext_, ply / 2 + 1, ply % 2 != 0);
    }
    return tokens_;
}

void PgnGame::replay(std::size_t plyLimit)
{
    if (replayed_)
        return;
    replayed_ = true;
    auto position = startPosition();
    if (!position)
        return;
    const std::size_t limit = std::min(plyLimit, kMaxPlies);
    for (const std::string& token : moveTokens()) {
        if (plies_.size() >= limit)
            break;
        const auto move = resolveMoveToken(*position, token);
        if (!move)
            break;
        plies_.push_back(*move);
        blackMoves_.push_back(!position->whiteToMove());
        position->play(*move);
    }
}

int PgnGame::promotionCode(std::size_t ply) const
{
    if (ply >= plies_.size() || plies_[ply].promotion == 0)
        return 0;
    return plies_[ply].promotion + (blackMoves_[ply] ? chess::piece::blackOffset : 0);
}

int PgnGame::fromSquare(std::size_t ply) const
{
    return ply < plies_.size() ? plies_[ply].from : -1;
}

int PgnGame::toSquare(std::size_t ply) const
{
    return ply < plies_.size() ? plies_[ply].to : -1;
}

} // namespace corvane::openings
