// The six sample PGN files that the PGN browser's "Get PGN" copies into the documents folder from
// the resources' "openings/samples" folder. Each holds engine games of one family of openings,
// made by tools/openings/make_sample_pgn_files.cpp; a file is named after what it holds.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::openings {

struct SamplePgnFile {
    std::string_view fileName;
    // The family's name, as the games' Event and Opening tags write it.
    std::string_view family;
    // The first moves (coordinate moves) of the family's lines; a line of the family begins
    // with one of them.
    std::array<std::string_view, 5> firstMoves;
};

inline constexpr std::array<SamplePgnFile, 6> kSamplePgnFiles { {
    { "sample-open-games.pgn", "Open Games", { "e2e4 e7e5" } },
    { "sample-sicilian-defence.pgn", "Sicilian Defence", { "e2e4 c7c5" } },
    { "sample-french-and-caro-kann.pgn", "French and Caro-Kann Defences",
        { "e2e4 e7e6", "e2e4 c7c6" } },
    { "sample-queens-gambit.pgn", "Queen's Gambit", { "d2d4 d7d5 c2c4" } },
    { "sample-indian-defences.pgn", "Indian Defences", { "d2d4 g8f6 c2c4" } },
    { "sample-flank-openings.pgn", "Flank Openings", { "c2c4", "g1f3", "g2g3", "b2b3", "f2f4" } },
} };

// The folder of the samples inside the resources folder.
std::filesystem::path samplePgnFolder(const std::filesystem::path& resources);

// Copies every sample whose name the documents folder does not hold yet (a link of that name
// counts as held, and is left alone); a sample that cannot be copied is skipped, and `failure`,
// when given, gets the sentence for the user of the first one. The paths copied, in table order.
std::vector<std::filesystem::path> installSamplePgnFiles(const std::filesystem::path& resources,
    const std::filesystem::path& documents, std::string* failure = nullptr);

} // namespace corvane::openings
