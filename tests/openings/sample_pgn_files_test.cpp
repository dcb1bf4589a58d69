/*
 * Checks the sample PGN files in the resource folder for their content: complete tags, games
 * playable to the last move, openings that fit the file, and line length. The first test loads
 * them through PgnFileCache into a PgnFile and replays them. The second reads the raw lines, since
 * their length is a matter of the text and not of the games.
 */
#include "openings/sample_pgn_files.h"

#include "openings/explorer_game_state.h"
#include "openings/pgn_file_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace corvane::openings {
namespace {

    // Every game of every sample has the seven standard tags and replays to its end, from a
    // line of the family the file is named after.
    TEST(SamplePgnFilesTest, GamesReplayWhole)
    {
        for (const SamplePgnFile& sample : kSamplePgnFiles) {
            PgnFile file;
            PgnFileCache cache;
            cache.open(file, samplePgnFolder(CORVANE_RESOURCES) / sample.fileName);
            ASSERT_GE(file.gameCount(), 5u) << sample.fileName;
            for (int i = 0; i < static_cast<int>(file.gameCount()); ++i) {
                PgnGame& game = *file.game(i);
                for (const char* tag :
                    { "Event", "Site", "Date", "Round", "White", "Black", "Result" })
                    EXPECT_FALSE(game.tagValue(tag).empty())
                        << sample.fileName << " " << i << " " << tag;
                // Counted from the text, whereas replay stops at the first move it cannot play.
                // Equal counts therefore mean that no token was illegal, ambiguous or past
                // kMaxPlies.
                const std::size_t tokens = game.moveTokens().size();
                game.replay(PgnGame::kMaxPlies);
                EXPECT_EQ(game.plies().size(), tokens) << sample.fileName << " game " << i;
                bool inFamily = false;
                for (const std::string_view first : sample.firstMoves) {
                    // Built only as far as the comparison needs. Against e2e4 e7e5, which has 9
                    // characters, the line has 4 after one ply and 9 after two, and the loop ends.
                    std::string line;
                    for (std::size_t ply = 0;
                         ply < game.plies().size() && line.size() < first.size(); ++ply) {
                        const rules::Move& move = game.plies()[ply];
                        line += (line.empty() ? "" : " ") + chess::squareName(move.from)
                            + chess::squareName(move.to);
                    }
                    // An empty entry in firstMoves is skipped, since rfind finds an empty text at
                    // 0 and would let any game pass. One matching line is enough.
                    inFamily = inFamily || (!first.empty() && line.rfind(first, 0) == 0);
                }
                EXPECT_TRUE(inFamily) << sample.fileName << " game " << i;
            }
        }
    }

    // The samples keep PGN's export format: no line is longer than 79 characters.
    TEST(SamplePgnFilesTest, LinesFitTheExportFormat)
    {
        for (const SamplePgnFile& sample : kSamplePgnFiles) {
            std::ifstream in(samplePgnFolder(CORVANE_RESOURCES) / sample.fileName);
            std::string line;
            // getline takes the line feed away, so it is not part of the 79, and size counts
            // bytes, not letters.
            for (int number = 1; std::getline(in, line); ++number)
                EXPECT_LE(line.size(), 79u) << sample.fileName << " line " << number;
        }
    }

} // namespace
} // namespace corvane::openings
