// The engine bridge and the real stand-in engine together, in a temporary documents folder:
// the bridge's batches reach the engine through the command file, and the engine's thinking
// lines come back through the output file into the panel's text. Waits are bounded; the poll
// timer is ticked by the test instead of every 0.4 seconds.
#include "openings/analysis_move_now.h"
#include "openings/engine_bridge.h"
#include "openings/engine_bridge_board_tab.h"
#include "openings/support/engine_bridge_fakes.h"
#include "openings/support/fixture_databases.h"
#include "rules/move_generation.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"
#include "xboard/stand_in_engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace corvane::openings {
namespace {

    using namespace std::chrono_literals;
    using openings::testing::fileText;

    constexpr auto kBound = 30s;

    class AnalysisSessionTest : public ::testing::Test {
    protected:
        AnalysisSessionTest() { bridge_.setDisplay(&display_); }

        // Ticks the poll until the panel's latest text matches, for at most kBound.
        bool waitForShown(const std::function<bool(const std::string&)>& match,
            openings::testing::ManualTimer& timer)
        {
            const auto deadline = std::chrono::steady_clock::now() + kBound;
            while (std::chrono::steady_clock::now() < deadline) {
                timer.tick();
                if (!display_.shown.empty() && match(display_.shown.back()))
                    return true;
                std::this_thread::sleep_for(20ms);
            }
            ADD_FAILURE() << "last shown: "
                          << (display_.shown.empty() ? "nothing" : display_.shown.back());
            return false;
        }

        static bool thinkingFrom(const std::string& shown, const std::string& variation)
        {
            return shown.rfind("Depth: ", 0) == 0
                && shown.find("\n" + variation) != std::string::npos;
        }

        openings::testing::TemporaryFolder folder_;
        xboard::EngineFiles files_ = xboard::EngineFiles::inFolder(folder_.path());
        openings::testing::ManualTimer timer_;
        openings::testing::RecordingDisplay display_;
        openings::AnalysedLine line_ { {}, openings::testing::movesOf({ "e2e4", "e7e5" }) };
        // Declared before the bridges, so the engine outlives their last "exit".
        xboard::StandInLauncher launcher_;
        openings::AnalysisEngine engine_ { files_, launcher_ };
        openings::EngineBridge bridge_ { engine_, timer_, openings::AnalysisLabels {},
            [this] { return line_; } };
    };

    TEST_F(AnalysisSessionTest, TheExplorersLineIsAnalysedFollowedAndStopped)
    {
        bridge_.startStopAnalysis();
        EXPECT_EQ(
            fileText(files_.input), "new\nlevel 0 1 1\npost\nhard\nforce\ne2e4\ne7e5\nanalyze\n");
        ASSERT_TRUE(waitForShown([](auto& s) { return thinkingFrom(s, "2. "); }, timer_));

        // Move Now reads the shown variation after the line: its first move is White's second.
        const auto choice = openings::moveNowChoice(display_.shown.back(), line_);
        ASSERT_TRUE(choice);
        rules::AnalysisPosition afterLine;
        afterLine.play("e2e4");
        afterLine.play("e7e5");
        EXPECT_TRUE(rules::isLegal(afterLine.position(), choice->move))
            << rules::coordinateText(choice->move);

        line_.moves.push_back(openings::testing::moveOf("g1f3"));
        EXPECT_TRUE(bridge_.updateForBoardChange(1, line_.moves.back()));
        ASSERT_TRUE(waitForShown([](auto& s) { return thinkingFrom(s, "2... "); }, timer_));

        bridge_.startStopAnalysis();
        const std::string input = fileText(files_.input);
        EXPECT_EQ(input.substr(input.size() - 10), "g1f3\nexit\n");
    }

    // The Board tab's host beside the explorer's, sharing its engine and display, showing an
    // observed game of chess.
    struct BoardTabHost {
        BoardTabHost(openings::AnalysisEngine& engine, openings::AnalysisDisplay& display)
            : bridge(engine, timer, openings::AnalysisLabels {}, {})
        {
            bridge.setDisplay(&display);
            game->setRelation(session::Relation::Observing);
            game->setVariant({ chess::Variant::Chess, true });
            game->setHasBoardLine(true);
            boardTab.setGame(game);
            boardTab.setPanelShown(true);
        }

        // The game reaches the position of a FEN (without an en-passant square), which goes
        // to the engine as a server update would send it.
        void show(const std::string& fen)
        {
            const auto position = rules::readFen(fen);
            ASSERT_TRUE(position) << fen;
            game->setPosition(*position);
            boardTab.updateEngineWithPosition();
            dispatcher.runAll();
        }

        openings::testing::ManualTimer timer;
        openings::testing::QueuedDispatcher dispatcher;
        openings::EngineBridge bridge;
        openings::BoardTabBridge boardTab { bridge, dispatcher };
        std::shared_ptr<session::GameState> game = std::make_shared<session::GameState>();
    };

    TEST_F(AnalysisSessionTest, TheBoardTabSharesTheEngineAndSendsItsPosition)
    {
        bridge_.startStopAnalysis();
        ASSERT_TRUE(waitForShown([](auto& s) { return thinkingFrom(s, "2. "); }, timer_));
        bridge_.startStopAnalysis();

        BoardTabHost host(engine_, display_);
        ASSERT_TRUE(host.boardTab.engineButtonOffered());
        host.bridge.startStopAnalysis();
        host.show("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b k - 4 11");
        EXPECT_NE(fileText(files_.input)
                      .find("setboard rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b k - 4 11\n"
                            "analyze\n"),
            std::string::npos);
        // The variation is numbered from the game's own move.
        EXPECT_TRUE(waitForShown([](auto& s) { return thinkingFrom(s, "11... "); }, host.timer));
        host.bridge.startStopAnalysis();
    }

    TEST_F(AnalysisSessionTest, AtMateTheBoardTabsPanelSaysSoUntilTheNextPosition)
    {
        BoardTabHost host(engine_, display_);
        host.bridge.startStopAnalysis();
        host.show("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 30");
        ASSERT_TRUE(waitForShown([](auto& s) { return thinkingFrom(s, "30. Ra8#"); }, host.timer));

        host.show("R5k1/5ppp/8/8/8/8/8/6K1 b - - 1 30");
        EXPECT_EQ(display_.shown.back(), "Checkmate");
        for (int poll = 0; poll < 25; ++poll) {
            host.timer.tick();
            std::this_thread::sleep_for(20ms);
        }
        EXPECT_EQ(display_.shown.back(), "Checkmate");

        host.show("7k/5Q2/6K1/8/8/8/8/8 b - - 0 60");
        EXPECT_EQ(display_.shown.back(), "Stalemate");

        // The engine analyses the next position of the game.
        host.show("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 41");
        EXPECT_TRUE(waitForShown([](auto& s) { return thinkingFrom(s, "41. Ra8#"); }, host.timer));
        host.bridge.startStopAnalysis();
    }

    TEST(StandInEngine, EndsAtQuitAndWaitsAtTheEndOfItsFileUntilThen)
    {
        openings::testing::TemporaryFolder folder;
        const auto files = xboard::EngineFiles::inFolder(folder.path());
        xboard::emptyFile(files.input);
        xboard::StandInEngine engine(files);
        xboard::appendLines(files.input, { "new", "force", "e2e4" });
        openings::testing::appendText(files.input, "e7e");
        std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(engine.running());
        openings::testing::appendText(files.input, "5\nquit\n");
        const auto deadline = std::chrono::steady_clock::now() + kBound;
        while (engine.running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        EXPECT_FALSE(engine.running());
        EXPECT_EQ(fileText(files.output), "");
    }

} // namespace
} // namespace corvane::openings
