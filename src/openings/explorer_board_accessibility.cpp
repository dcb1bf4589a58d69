#include "openings/explorer_board_accessibility.h"

#include "chessboard/spoken_move.h"
#include "platform/localized.h"
#include "text/visible_text.h"

#include <array>
#include <utility>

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

    // As long as a result written in a file is read.
    constexpr std::size_t kReadableCharacters = 100;

    // A game list entry's result ("1/2" stands for every draw) as it is said.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kResultWords { {
        { "1-0", "White won" },
        { "0-1", "Black won" },
        { "1/2", "drawn" },
        { "*", "not finished" },
    } };

} // namespace

std::string openingElementName(const ExplorerGameState& game)
{
    using platform::localized;
    std::string name;
    // The loaded game's result, in words; what a file holds beyond the four results is read as
    // it stands, on one line and cut to a readable length.
    const std::string& result = game.pgnListing();
    if (game.pgnEntry() >= 0 && !result.empty()) {
        std::string said = text::shortLineText(result, kReadableCharacters);
        for (const auto& [score, words] : kResultWords) {
            if (result == score)
                said = localized(words);
        }
        name = localized("game result ") + said + ", ";
    }
    if (game.openingCode().empty())
        return name + localized("Opening Name: not named");
    return name + localized("Opening Name ") + game.openingCode();
}

std::string spokenMove(std::string_view label)
{
    return chessboard::spokenMove(label, kExplorerWords);
}

} // namespace corvane::openings
