/*
 * Holds one game as its raw tag lines and movetext and works out the rest when asked. The tag
 * functions pick names and values from the lines; from these come the variant and the start
 * position. replay() joins both halves: it plays the move tokens from that position and fills
 * plies_ and blackMoves_, which the square and promotion methods read. Until replay() has run,
 * those methods answer as if the game had no moves.
 */
#include "openings/pgn_game.h"

#include "chess/variant.h"
#include "openings/move_notation.h"
#include "openings/pgn_movetext.h"
#include "text/trimmed_text.h"

#include <algorithm>

namespace corvane::openings {

namespace {

    bool isTagBlank(char c)
    {
        return c == ' ' || c == '\t';
    }

    // Games this program saved before it wrote a Variant tag name their variant only in their
    // event: "Quorix " + the menu name + " " + the level ("Quorix Atomic Easy").
    chess::Variant savedVariant(std::string_view event)
    {
        constexpr std::string_view quorix = "Quorix ";
        if (event.substr(0, quorix.size()) != quorix)
            return chess::Variant::Chess;
        event.remove_prefix(quorix.size());
        for (const chess::VariantInfo& info : chess::kVariants) {
            // The blank after the name must be there, so a name counts only as a whole: "Quorix
            // Atomic Easy" matches "Atomic", while "Quorix Atomic" without a level is taken as
            // chess. The size test keeps the index within the event.
            if (event.size() > info.name.size() && event.substr(0, info.name.size()) == info.name
                && event[info.name.size()] == ' ')
                return info.variant;
        }
        return chess::Variant::Chess;
    }

} // namespace

// The result is a view into line and lasts no longer than its text. [White "Carlsen"] gives White;
// [White], with no value to follow, gives nothing.
std::string_view tagLineName(std::string_view line)
{
    if (line.empty() || line.front() != '[')
        return {};
    std::size_t start = 1;
    while (start < line.size() && isTagBlank(line[start]))
        ++start;
    std::size_t end = start;
    while (end < line.size() && !isTagBlank(line[end]) && line[end] != '"' && line[end] != ']'
        && line[end] != '\n' && line[end] != '\r')
        ++end;
    // A name runs up to a blank or to its value's quote.
    if (end == line.size() || line[end] == ']')
        return {};
    return line.substr(start, end - start);
}

std::string tagLineValue(std::string_view line)
{
    const std::size_t open = line.find('"');
    if (open == std::string_view::npos)
        return {};
    std::string value;
    for (std::size_t i = open + 1; i < line.size(); ++i) {
        if (line[i] == '"')
            return value;
        // A backslash is dropped only before a quote or another backslash, and the character after
        // it is taken as it is, so an escaped quote does not end the value. Other backslashes
        // stay.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
            ++i;
        value.push_back(line[i]);
    }
    // Without a closing quote the text gathered so far is given up, and the tag counts as having
    // no value.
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
        // The first tag of that name decides, even when its value is empty; a repeated one is not
        // looked at.
        if (tagLineName(line) == name)
            return tagLineValue(line);
    }
    return {};
}

std::string PgnGame::variant() const
{
    // Some programs pad the name inside its quotes: [Variant " Standard "].
    const std::string value = tagValue("Variant");
    // Only a view, which is why value is a local of its own and has to outlive it.
    const std::string_view name = text::trimmed(value);
    if (name.empty())
        return std::string(chess::pgnVariantName(savedVariant(tagValue("Event"))));
    // A name that is not known is returned as written and so is not empty, which makes
    // startPosition() refuse the game instead of playing it by chess rules.
    const auto known = chess::variantFromPgnName(name);
    if (!known)
        return std::string(name);
    return std::string(chess::pgnVariantName(*known));
}

std::string PgnGame::startFen() const
{
    // SetUp "0" says that the game begins from the usual position, so a FEN tag beside it is
    // ignored.
    if (tagValue("SetUp") == "0")
        return {};
    const std::string fen = tagValue("FEN");
    return fen.empty() ? tagValue("Fen") : fen;
}

std::optional<ExplorerPosition> PgnGame::startPosition() const
{
    // Any variant name rules out a position here, so replay() leaves such a game without plies.
    if (!variant().empty())
        return std::nullopt;
    const std::string fen = startFen();
    if (fen.empty())
        return ExplorerPosition();
    return ExplorerPosition::fromFen(fen);
}

std::string PgnGame::startProblem() const
{
    if (!variant().empty())
        return {};
    const std::string fen = startFen();
    return fen.empty() ? std::string() : ExplorerPosition::fenProblem(fen);
}

int64_t PgnGame::startPly() const
{
    const auto start = startPosition();
    if (!start)
        return 0;
    // Counts the half-moves before the first one given: a FEN with Black to move at move 12 gives
    // 2 * 11 + 1 = 23, the usual start gives 0.
    return 2 * (start->rules().fullmoveNumber - 1) + (start->whiteToMove() ? 0 : 1);
}

const std::vector<std::string>& PgnGame::moveTokens()
{
    // A flag and not a test for empty tokens_, so that movetext without moves is not split again
    // at each call.
    if (!tokenized_) {
        tokenized_ = true;
        tokens_ = pgnMoveTokens(movetext_);
    }
    return tokens_;
}

void PgnGame::replay(std::size_t plyLimit)
{
    if (replayed_)
        return;
    // Set before the work, so a game that cannot be set up is not tried again. The first call's
    // plyLimit holds for good; a later call with a larger one adds nothing.
    replayed_ = true;
    auto position = startPosition();
    if (!position)
        return;
    const std::size_t limit = std::min(plyLimit, kMaxPlies);
    plies_.reserve(std::min(limit, moveTokens().size()));
    blackMoves_.reserve(plies_.capacity());
    for (const std::string& token : moveTokens()) {
        if (plies_.size() >= limit)
            break;
        // The token is read against the position reached so far, so the first one that does not
        // resolve ends the replay; the plies before it are kept.
        const auto move = resolveMoveToken(*position, token);
        if (!move)
            break;
        plies_.push_back(*move);
        // Has to be noted before playLegal(), which passes the turn to the other side. Both lists
        // grow together, so one ply index fits both.
        blackMoves_.push_back(!position->whiteToMove());
        position->playLegal(*move);
    }
}

int PgnGame::promotionCode(std::size_t ply) const
{
    if (ply >= plies_.size() || plies_[ply].promotion == 0)
        return 0;
    // The stored promotion piece carries no colour; a Black move adds the offset that turns it
    // into the black piece's code.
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
