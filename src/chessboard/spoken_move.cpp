#include "chessboard/spoken_move.h"

#include "platform/localized.h"
#include "text/trimmed_text.h"

#include <array>
#include <utility>

namespace corvane::chessboard {

namespace {

    void replaceAll(std::string& text, std::string_view from, std::string_view to)
    {
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }

    std::string word(std::string_view english)
    {
        return " " + platform::localized(english) + " ";
    }

} // namespace

std::string spokenMove(std::string_view move, const MoveWords& words)
{
    std::string text(move);
    if (words.threeDots)
        replaceAll(text, "..", "...");
    replaceAll(text, "a", word(words.aFile));
    // Only the first piece letter found, in this order, is spoken as a word: a move names one
    // piece.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kPieces { {
        { "K", "King" },
        { "Q", "Queen" },
        { "R", "Rook" },
        { "B", "Bishop" },
        { "N", "Knight" },
    } };
    for (const auto& [letter, name] : kPieces) {
        if (text.find(letter) != std::string::npos) {
            replaceAll(text, letter, word(name));
            break;
        }
    }
    for (const SpokenForm& castle : words.castles) {
        if (text.find(castle.form) != std::string::npos) {
            replaceAll(text, castle.form, word(castle.words));
            break;
        }
    }
    if (words.check)
        replaceAll(text, "+", word("check"));
    replaceAll(text, "x", word("takes"));
    // The words were padded with blanks to stand apart; a reader hears one space between them.
    return text::singleSpaced(text);
}

} // namespace corvane::chessboard
