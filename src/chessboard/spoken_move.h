// A move as a screen reader speaks it after it is played ("12.. Bxa6+" becomes "12... Bishop
// takes A File 6 check"): the first piece letter found becomes its name, the first castling form
// found becomes its words, "x" becomes "takes". Where the boards' wordings differ (the a-file's
// word, Black's three dots, the castling forms and "check") each board passes its own word table;
// the words go through the localized lookup and stand one blank apart.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corvane::chessboard {

struct SpokenForm {
    std::string_view form;
    std::string_view words;
};

struct MoveWords {
    // "1.." (Black's move number) is spoken "1...".
    bool threeDots = false;
    // The word every "a" becomes.
    std::string_view aFile;
    // The castling forms, tried in this order; the first found is spoken.
    std::span<const SpokenForm> castles;
    // "+" is spoken "check".
    bool check = false;
};

std::string spokenMove(std::string_view move, const MoveWords& words);

} // namespace corvane::chessboard
