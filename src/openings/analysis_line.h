// What the analysis panel shows for one line of the engine's output. A thinking line, whose
// first four words are integers (depth, score in centipawns, time, nodes) and which has at least
// one more, shows "Depth: <depth>      Score: <score>" over its variation; the score is in pawns
// with two decimals and "+" when positive. A line ending with "analyze complete." changes
// nothing; any other line shows "Starting Analysis". Runs of blanks (spaces, tabs, a carriage
// return) separate the words like one blank.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::openings {

// The texts the panel writes; the Board tab shows them in the user's language, the explorer as
// they stand.
struct AnalysisLabels {
    std::string depth = "Depth: ";
    std::string score = "Score: ";
    std::string starting = "Starting Analysis";
    // What the panel says of a position that has no move left to analyse.
    std::string checkmate = "Checkmate";
    std::string stalemate = "Stalemate";

    static AnalysisLabels localized();
};

// The panel's whole new text for the line, or none when the panel keeps what it shows.
std::optional<std::string> analysisText(std::string_view line, const AnalysisLabels& labels);

// The engine's reason when the line refuses what it was handed ("tellusererror Illegal
// position: …" gives "Illegal position: …"); none for any other line.
std::optional<std::string> engineRefusal(std::string_view line);

// A word counts as an integer when the number it starts with (after blanks and a sign) is not
// 0, or when it is exactly "0".
bool isInteger(std::string_view word);

} // namespace corvane::openings
