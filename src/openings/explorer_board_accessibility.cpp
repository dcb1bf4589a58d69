#include "openings/explorer_board_accessibility.h"

#include "chessboard/square_names.h"
#include "platform/localized.h"
#include "text/trimmed_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvane::openings {

namespace {

    using platform::localized;

    using chessboard::AccessibleElement;
    using chessboard::ElementRole;

    void replaceAll(std::string& text, std::string_view from, std::string_view to)
    {
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }

    std::string openingElementName(const ExplorerGameState& game)
    {
        std::string name;
        if (game.pgnEntry() >= 0)
            name = localized("game result ") + game.pgnListing();
        if (game.openingCode().empty())
            return name + localized("Opening Name: not named");
        return name + localized(" Opening Name ") + game.openingCode();
    }

} // namespace

std::vector<AccessibleElement> explorerAccessibleElements(
    const ExplorerBoardScene& scene, const ExplorerGameState& game, int from, bool announceEmpty)
{
    std::vector<AccessibleElement> elements;
    elements.reserve(kExplorerElementCount);
    for (const ExplorerSceneLabel* label :
        { &scene.whiteName, &scene.materialCount, &scene.blackName })
        elements.push_back({ ElementRole::Text, label->text, label->rect,
            label->shown && !label->text.empty(), 0 });
    const bool flipped = game.userFlip();
    for (int i = 0; i < 64; ++i) {
        const ExplorerSceneSquare& square = scene.squares[static_cast<std::size_t>(i)];
        const bool legalTarget = from >= 0 && game.isLegalMove(from, square.boardSquare);
        elements.push_back({ ElementRole::Square,
            chessboard::squareDescription({ i, square.piece, flipped, square.boardSquare == from,
                legalTarget, announceEmpty }),
            square.rect, true, i });
    }
    for (int arrow = 1; arrow <= 4; ++arrow)
        elements.push_back({ ElementRole::Arrow, chessboard::arrowAction(arrow),
            explorerArrowFrame(scene.geometry, arrow), true, arrow });
    const platform::ViewRect strip = scene.geometry.openingStrip;
    elements.push_back({ ElementRole::Text, openingElementName(game),
        { strip.x, strip.y, static_cast<double>(static_cast<int>(strip.width) / 3), strip.height },
        true, 0 });
    return elements;
}

std::string spokenMove(std::string_view label)
{
    std::string text(label);
    replaceAll(text, "..", "...");
    replaceAll(text, "a", " hey ");
    // Only the first piece letter found is spoken as a word: a move names one piece.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kPieces { {
        { "K", " King " },
        { "Q", " Queen " },
        { "R", " Rook " },
        { "B", " Bishop " },
        { "N", " Knight  " },
    } };
    for (const auto& [letter, word] : kPieces) {
        if (text.find(letter) != std::string::npos) {
            replaceAll(text, letter, word);
            break;
        }
    }
    constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kCastlings { {
        { "o-o-o", " Queen side castle " },
        { "O-O-O", " Queen side Castle " },
        { "0-0-0", " Queen side castle " },
        { "o-o", " King side castle " },
        { "O-O", " King side castle " },
        { "0-0", " King side castle " },
    } };
    for (const auto& [form, words] : kCastlings) {
        if (text.find(form) != std::string::npos) {
            replaceAll(text, form, words);
            break;
        }
    }
    replaceAll(text, "+", " check ");
    replaceAll(text, "x", " takes ");
    // The words were padded with blanks to stand apart; a reader hears one space between them.
    return text::singleSpaced(text);
}

} // namespace corvane::openings
