#include "openings/explorer_board_accessibility.h"

#include "chessboard/spoken_move.h"
#include "platform/localized.h"

#include <array>

namespace corvane::openings {

namespace {

    using chessboard::SpokenForm;

    constexpr std::array<SpokenForm, 6> kCastles { {
        { "o-o-o", "Queen side castle" },
        { "O-O-O", "Queen side Castle" },
        { "0-0-0", "Queen side castle" },
        { "o-o", "King side castle" },
        { "O-O", "King side castle" },
        { "0-0", "King side castle" },
    } };

    constexpr chessboard::MoveWords kExplorerWords { true, "hey", kCastles, true };

} // namespace

std::string openingElementName(const ExplorerGameState& game)
{
    using platform::localized;
    std::string name;
    if (game.pgnEntry() >= 0)
        name = localized("game result ") + game.pgnListing();
    if (game.openingCode().empty())
        return name + localized("Opening Name: not named");
    return name + localized(" Opening Name ") + game.openingCode();
}

std::string spokenMove(std::string_view label)
{
    return chessboard::spokenMove(label, kExplorerWords);
}

} // namespace corvane::openings
