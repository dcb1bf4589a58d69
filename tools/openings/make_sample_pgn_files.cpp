// Makes the six sample PGN files of the PGN browser: for each family of openings in the table of
// src/openings/sample_pgn_files.h, games of Debian's stockfish against itself, each started from
// an ECO line of that family (the lines of pgn-extract's eco.pgn) and played to its end at a few
// tens of thousands of nodes per move. Each game has the seven standard tags (the event names its
// ECO line), the ECO code and opening name, the nodes per move of either side and the number of
// plies. The games follow from the seed alone. Not run by the build: its output is committed in
// resources/openings/samples.
//
//   openings-make-sample-pgn-files [--games N] [--nodes N] [--threads N] [--seed N]
//       [--date YYYY.MM.DD] [--eco FILE] [--engine PROGRAM] --out FOLDER
#include "eco_lines.h"
#include "engine_game.h"
#include "engine_match_options.h"
#include "openings/sample_pgn_files.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using corvane::openings::SamplePgnFile;

struct Options : corvane::tools::EngineMatchOptions {
    Options()
    {
        games = 10;
        nodes = 20000;
        seed = 1921;
    }
    std::string date = "2025.06.01";
    std::string eco = "/usr/share/pgn-extract/eco.pgn";
};

using corvane::tools::EcoLine;
using Lines = std::vector<EcoLine>;

bool beginsWith(const std::vector<std::string>& line, std::string_view firstMoves)
{
    std::size_t ply = 0;
    std::size_t start = 0;
    while (start < firstMoves.size()) {
        std::size_t end = firstMoves.find(' ', start);
        if (end == std::string_view::npos)
            end = firstMoves.size();
        if (ply >= line.size() || line[ply] != firstMoves.substr(start, end - start))
            return false;
        ++ply;
        start = end + 1;
    }
    return ply > 0;
}

Lines familyLines(const Lines& all, const SamplePgnFile& sample)
{
    Lines lines;
    for (const auto& line : all) {
        for (const std::string_view first : sample.firstMoves) {
            if (!first.empty() && beginsWith(line.moves, first)) {
                lines.push_back(line);
                break;
            }
        }
    }
    return lines;
}

std::string tag(const std::string& name, const std::string& value)
{
    return "[" + name + " \"" + value + "\"]\n";
}

// The games of one file; each game's opening line and node counts follow from the seed, the
// file's place in the table and the game's number.
std::string sampleFile(const Options& options, std::size_t fileIndex, const Lines& lines)
{
    const SamplePgnFile& sample = corvane::openings::kSamplePgnFiles[fileIndex];
    corvane::tools::UciEngine engine(options.engine);
    if (!engine.started())
        return {};
    engine.send("setoption name Threads value 1");
    engine.send("setoption name Hash value 32");
    engine.ready();
    std::string text;
    for (int number = 1; number <= options.games; ++number) {
        std::mt19937_64 random(
            options.seed * 1000003ull + fileIndex * 1009ull + static_cast<unsigned long>(number));
        const EcoLine& line = lines[random() % lines.size()];
        corvane::tools::EngineGameSetUp setUp;
        setUp.opening = line.moves;
        setUp.bookPlies = line.moves.size();
        setUp.whiteNodes = options.nodes + static_cast<long>(random() % options.nodes);
        setUp.blackNodes = options.nodes + static_cast<long>(random() % options.nodes);
        const corvane::tools::EngineGame game = corvane::tools::playEngineGame(engine, setUp);
        if (game.result == "*")
            return {};
        text += tag("Event", line.code + " " + line.name) + tag("Site", "Corvane Chess samples")
            + tag("Date", options.date) + tag("Round", std::to_string(number))
            + tag("White", engine.name()) + tag("Black", engine.name()) + tag("Result", game.result)
            + tag("ECO", line.code) + tag("Opening", line.name)
            + tag("WhiteNodes", std::to_string(setUp.whiteNodes))
            + tag("BlackNodes", std::to_string(setUp.blackNodes))
            + tag("PlyCount", std::to_string(game.san.size())) + "\n"
            + corvane::tools::movetextLines(game.san, game.result) + "\n";
        std::cerr << sample.fileName << ": game " << number << " " << game.result << " after "
                  << game.san.size() << " plies\n";
    }
    return text;
}

std::optional<Options> parseArguments(int argc, char** argv)
{
    Options options;
    if (!corvane::tools::readEngineMatchOptions(
            argc, argv, options, { { "--date", &options.date }, { "--eco", &options.eco } }))
        return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = parseArguments(argc, argv);
    if (!options) {
        std::cerr << "usage: openings-make-sample-pgn-files [--games N] [--nodes N] [--threads N] "
                     "[--seed N] [--date YYYY.MM.DD] [--eco FILE] [--engine PROGRAM] "
                     "--out FOLDER\n";
        return 2;
    }
    const auto all = corvane::tools::readEcoLines(options->eco);
    if (!all) {
        std::cerr << "cannot read " << options->eco << " (Debian package pgn-extract)\n";
        return 1;
    }
    const auto& samples = corvane::openings::kSamplePgnFiles;
    std::vector<Lines> lines;
    for (const SamplePgnFile& sample : samples) {
        lines.push_back(familyLines(*all, sample));
        if (lines.back().empty()) {
            std::cerr << "no opening lines of " << sample.family << " in " << options->eco << "\n";
            return 1;
        }
    }

    // Each worker takes the next file; the output does not depend on the number of workers.
    std::vector<std::string> texts(samples.size());
    std::atomic<std::size_t> next { 0 };
    std::vector<std::thread> workers;
    for (int w = 0; w < options->threads; ++w) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < samples.size(); i = next++)
                texts[i] = sampleFile(*options, i, lines[i]);
        });
    }
    for (std::thread& worker : workers)
        worker.join();

    std::filesystem::create_directories(options->out);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (texts[i].empty()) {
            std::cerr << "cannot run the engine " << options->engine
                      << " (Debian package stockfish)\n";
            return 1;
        }
        const std::filesystem::path path
            = std::filesystem::path(options->out) / samples[i].fileName;
        std::ofstream out(path, std::ios::binary);
        out << texts[i];
        if (!out) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
    }
    std::cerr << "wrote " << samples.size() << " files to " << options->out << "\n";
    return 0;
}
