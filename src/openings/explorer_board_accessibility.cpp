#include "openings/explorer_board_accessibility.h"

#include "chess/fen.h"
#include "platform/localized.h"
#include "text/trimmed_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvane::openings {

namespace {

    using platform::localized;

    std::string pieceName(int32_t code)
    {
        constexpr const char* kNames[] = { "Pawn", "Knight", "Bishop", "Rook", "Queen", "King" };
        const int32_t white
            = code > chess::piece::blackOffset ? code - chess::piece::blackOffset : code;
        return localized(kNames[white - 1]);
    }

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

std::string explorerSquareName(const ExplorerGameState& game, int displaySquare, int from)
{
    const int boardSquare = game.userFlip() ? 63 - displaySquare : displaySquare;
    const std::string square = chess::squareName(boardSquare);
    const int32_t code = game.board()[static_cast<std::size_t>(boardSquare)];
    std::string name;
    if (code >= chess::piece::whitePawn && code <= chess::piece::whiteKing)
        name = square + " " + localized("White") + " " + pieceName(code);
    else if (code >= chess::piece::blackPawn && code <= chess::piece::blackKing)
        name = square + " " + localized("Black") + " " + pieceName(code);
    else
        name = square + " " + localized("empty");
    if (from < 0)
        return name;
    if (boardSquare == from)
        name += localized(" selected from square");
    if (game.isLegalMove(from, boardSquare))
        name += localized(" legal square to move");
    return name;
}

std::vector<ExplorerElement> explorerAccessibleElements(
    const ExplorerBoardScene& scene, const ExplorerGameState& game, int from)
{
    std::vector<ExplorerElement> elements;
    elements.reserve(kExplorerElementCount);
    for (const ExplorerSceneLabel* label :
        { &scene.whiteName, &scene.materialCount, &scene.blackName })
        elements.push_back({ ExplorerElementRole::Label, label->text, label->rect,
            label->shown && !label->text.empty(), 0 });
    for (int i = 0; i < 64; ++i)
        elements.push_back({ ExplorerElementRole::Square, explorerSquareName(game, i, from),
            scene.squares[static_cast<std::size_t>(i)].rect, true, i });
    constexpr std::array<const char*, 4> kArrows { "Backward All", "Backward One", "Forward One",
        "Forward All" };
    for (int arrow = 1; arrow <= 4; ++arrow)
        elements.push_back(
            { ExplorerElementRole::Arrow, localized(kArrows[static_cast<std::size_t>(arrow - 1)]),
                explorerArrowFrame(scene.geometry, arrow), true, arrow });
    const platform::ViewRect strip = scene.geometry.openingStrip;
    elements.push_back({ ExplorerElementRole::OpeningName, openingElementName(game),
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
