/*
 * Drives an EngineBridge from outside and compares two traces it leaves: the exact text in the
 * engine's input file and the strings handed to a recording display. Control goes in through the
 * start/stop toggle and the board-change calls. Engine output is imitated by appending to the
 * output file and then ticking a manual timer, which makes the bridge read it. The bridge fetches
 * the line to analyse from the fixture, so a test edits that line before the call. Since
 * startStopAnalysis toggles, a loop that reuses one bridge has to know whether an analysis is
 * running.
 */
#include "openings/engine_bridge.h"

#include "openings/support/engine_bridge_fakes.h"
#include "support/hostile_entries.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace corvane::openings {
namespace {

    using testing::appendText;
    using testing::fileText;
    using testing::moveOf;
    using testing::movesOf;

    // An analysis start writes this block first, then an optional setboard, then the moves and
    // analyze. Whole strings are compared, so the order of the five lines counts too.
    const std::string kStartBatch = "new\nlevel 0 1 1\npost\nhard\nforce\n";

    // BridgeParts is a base, so the engine and timer it holds exist before bridge_ is built on
    // them and outlive it.
    class EngineBridgeTest : public ::testing::Test, protected testing::BridgeParts {
    protected:
        EngineBridgeTest() { bridge_.setDisplay(&display_); }

        testing::RecordingDisplay display_;
        // With an empty first field the line begins at the normal start position and no setboard
        // is written; the second field holds the moves.
        AnalysedLine line_ { {}, movesOf({ "e2e4", "e7e5" }) };
        // Declared last so that it is destroyed first, while display_ and line_ are still alive.
        // The callback reads line_ at the time of the call, so later edits to it are seen.
        EngineBridge bridge_ { engine, timer, AnalysisLabels {}, [this] { return line_; } };
    };

    // Both files get leftovers first. Comparing the whole input text, not just its end, shows that
    // the old quit is gone before the batch is written.
    TEST_F(EngineBridgeTest, TheFirstRequestEmptiesBothFilesStartsTheEngineAndAnalysesTheLine)
    {
        appendText(files.input, "quit\n");
        appendText(files.output, "stale output\n");
        bridge_.startStopAnalysis();

        EXPECT_EQ(launcher.launches, 1);
        EXPECT_EQ(launcher.launchedWith.input, folder.path() / "crafty_in.txt");
        EXPECT_EQ(launcher.launchedWith.output, folder.path() / "crafty_out.txt");
        EXPECT_TRUE(engine.running);
        EXPECT_TRUE(engine.analysisStarted);
        EXPECT_EQ(input(), kStartBatch + "e2e4\ne7e5\nanalyze\n");
        EXPECT_EQ(fileText(files.output), "");
        EXPECT_EQ(display_.shown, (std::vector<std::string> { "Starting Analysis" }));
        EXPECT_TRUE(timer.isActive());
        EXPECT_EQ(timer.interval(), std::chrono::milliseconds(400));
    }

    // The toggle's exit leaves the engine process up, so a later start needs no launch. A stop
    // without a running analysis must add nothing, which the second comparison with afterStop
    // shows.
    TEST_F(EngineBridgeTest, StoppingWritesExitOnceAndTheEngineStays)
    {
        bridge_.startStopAnalysis();
        bridge_.startStopAnalysis();
        const std::string afterStop = input();
        EXPECT_EQ(afterStop, kStartBatch + "e2e4\ne7e5\nanalyze\nexit\n");
        EXPECT_FALSE(engine.analysisStarted);
        EXPECT_TRUE(engine.running);
        EXPECT_FALSE(timer.isActive());
        EXPECT_EQ(display_.stops, 1);

        bridge_.stopAnalysis();
        EXPECT_EQ(input(), afterStop);
    }

    // Only the start that launches the engine empties the input; later text is appended, so both
    // batches are expected with exit between them. The line is sent again in full, now with g1f3
    // at its end.
    TEST_F(EngineBridgeTest, ASecondRequestSendsTheSameBatchWithoutASecondEngine)
    {
        bridge_.startStopAnalysis();
        bridge_.startStopAnalysis();
        line_.moves.push_back(moveOf("g1f3"));
        bridge_.startStopAnalysis();
        EXPECT_EQ(launcher.launches, 1);
        EXPECT_EQ(input(),
            kStartBatch + "e2e4\ne7e5\nanalyze\nexit\n" + kStartBatch
                + "e2e4\ne7e5\ng1f3\nanalyze\n");
    }

    // The position goes in unchanged after force and before the moves, because a7a8=Q makes sense
    // only on that board.
    TEST_F(EngineBridgeTest, ALineFromAPositionStartsWithItsBoard)
    {
        line_ = { "4k3/P7/8/8/8/8/8/4K3 w - - 0 40", movesOf({ "a7a8=Q" }) };
        bridge_.startStopAnalysis();
        EXPECT_EQ(
            input(), kStartBatch + "setboard 4k3/P7/8/8/8/8/8/4K3 w - - 0 40\na7a8=Q\nanalyze\n");
    }

    // The check is that the input file does not exist at all, so even creating an empty one would
    // fail.
    TEST_F(EngineBridgeTest, BoardChangesWhileNoAnalysisRunsWriteNothing)
    {
        for (int mode = 0; mode <= 2; ++mode)
            EXPECT_FALSE(bridge_.updateForBoardChange(mode, moveOf("e2e4"))) << mode;
        EXPECT_FALSE(bridge_.updateForPosition("4k3/8/8/8/8/8/8/4K3 w - - 0 1"));
        EXPECT_FALSE(std::filesystem::exists(files.input));
    }

    // No real start happens here: the loop sets engine.analysisStarted itself, and the bridge goes
    // by that flag. Mode 1 appends just the move, while mode 2 and a position end the analysis and
    // send a full batch. A refused update returns false and writes nothing, not even exit.
    TEST_F(EngineBridgeTest, BoardChangesFollowTheAnalysis)
    {
        const std::string restart = "exit\n" + kStartBatch;
        // Returns a closure so that the update runs inside the loop, after the flag is set and the
        // file emptied. Mode and move are copied because the parameters are gone by then.
        const auto change = [this](int mode, std::optional<rules::Move> move = {}) {
            return [this, mode, move] { return bridge_.updateForBoardChange(mode, move); };
        };
        const auto position = [this](std::string fen) {
            return [this, fen] { return bridge_.updateForPosition(fen); };
        };
        // A drop has a target and a piece but no origin. Squares count from a8 = 0 row by row to
        // h1 = 63, so 36 is row 4, column 4, which is e4.
        rules::Move drop;
        drop.to = 36;
        drop.dropped = chess::piece::whiteKnight;
        struct Case {
            const char* name;
            std::function<bool()> update;
            bool written;
            std::string appended;
        };
        // Legality on the board is not asked for: a7a8=N is written although the line e2e4 e7e5
        // allows no such move. The king promotion runs from 12 (e7) to 4 (e8), both good squares,
        // so it is the piece that gets it refused.
        const Case cases[] = {
            { "a move", change(1, moveOf("g1f3")), true, "g1f3\n" },
            { "a promotion", change(1, moveOf("a7a8=N")), true, "a7a8=N\n" },
            { "the line again", change(2), true, restart + "e2e4\ne7e5\nanalyze\n" },
            { "a position", position("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0"),
                true,
                restart
                    + "setboard rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0\n"
                      "analyze\n" },
            { "a move mode without its move", change(1), false, "" },
            { "a drop, which the engine's chess has not", change(1, drop), false, "" },
            { "a promotion to a king", change(1, rules::boardMove(12, 4, chess::piece::whiteKing)),
                false, "" },
            { "a position with a bad castling letter", position("8/8/8/8/8/8/8/K6k w KX - 0"),
                false, "" },
            { "a position with a bad en-passant square", position("8/8/8/8/8/8/8/K6k w - e9 0"),
                false, "" },
            { "a position with a control character", position("8/8/8/8/8/8/8/K6k w - -\r0"), false,
                "" },
            { "an unknown mode", change(3, moveOf("e2e4")), false, "" },
        };
        for (const Case& c : cases) {
            // Set anew for each case, so that none depends on how the one before left the
            // analysis.
            engine.analysisStarted = true;
            xboard::emptyFile(files.input);
            EXPECT_EQ(c.update(), c.written) << c.name;
            EXPECT_EQ(input(), c.appended) << c.name;
        }
    }

    // A link, a FIFO or a folder in place of either engine file: the engine is not started, the
    // panel says which file failed, and nothing elsewhere is touched (a FIFO never stalls).
    TEST_F(EngineBridgeTest, EngineFilesThatAreNotRegularFilesAreRefusedAndShown)
    {
        using corvane::testing::hostileName;
        // One file at a time is replaced while the other is merely absent, so the panel's message
        // can be tied to one path.
        for (const auto* file : { &files.input, &files.output }) {
            for (const corvane::testing::Hostile kind : corvane::testing::kHostileEntries) {
                // Both names are freed first, since a link or FIFO cannot be created over an
                // existing one.
                std::filesystem::remove(files.input);
                std::filesystem::remove(files.output);
                corvane::testing::HostileEntry entry(*file, kind);
                // Emptied so that back() below can only be a message of this round.
                display_.shown.clear();
                ::testing::internal::CaptureStderr();
                // The toggle acts as a start in each round, because the refusal before it left
                // analysisStarted false.
                bridge_.startStopAnalysis();
                ::testing::internal::GetCapturedStderr();
                // The count is not reset between rounds, so 0 covers all rounds so far.
                EXPECT_EQ(launcher.launches, 0) << hostileName(kind);
                EXPECT_FALSE(engine.running) << hostileName(kind);
                EXPECT_FALSE(engine.analysisStarted) << hostileName(kind);
                ASSERT_FALSE(display_.shown.empty()) << hostileName(kind);
                EXPECT_NE(display_.shown.back().find(file->string()), std::string::npos)
                    << display_.shown.back();
                EXPECT_TRUE(entry.untouched()) << hostileName(kind);
            }
        }
    }

    // A file swapped for a link or a FIFO while an analysis runs: the next write or poll is
    // refused, the analysis stops and the panel says so.
    TEST_F(EngineBridgeTest, AFileSwappedDuringAnAnalysisStopsItWithTheReason)
    {
        using corvane::testing::Hostile;
        // Each file is paired with the call that touches it next: a move is written to the input,
        // a tick reads the output.
        const std::pair<const std::filesystem::path*, std::function<void()>> swaps[] = {
            { &files.input, [&] { bridge_.updateForBoardChange(1, moveOf("g1f3")); } },
            { &files.output, [&] { timer.tick(); } },
        };
        for (const auto& [file, next] : swaps) {
            for (const Hostile kind : { Hostile::LinkToFile, Hostile::Fifo }) {
                // The refusal in the round before stopped the analysis, so it is started again.
                // The check keeps the toggle from turning a running one off.
                if (!engine.analysisStarted)
                    bridge_.startStopAnalysis();
                ASSERT_TRUE(engine.analysisStarted);
                std::filesystem::remove(*file);
                corvane::testing::HostileEntry entry(*file, kind);
                ::testing::internal::CaptureStderr();
                next();
                ::testing::internal::GetCapturedStderr();
                EXPECT_FALSE(engine.analysisStarted) << file->filename();
                EXPECT_FALSE(timer.isActive());
                EXPECT_NE(display_.shown.back().find(file->string()), std::string::npos)
                    << display_.shown.back();
                EXPECT_TRUE(entry.untouched()) << corvane::testing::hostileName(kind);
                // The next start needs a regular file here again, or it would be refused before
                // the swap under test.
                std::filesystem::remove(*file);
                xboard::emptyFile(*file);
            }
        }
    }

    // The input is emptied after the start so that exit stands alone in the comparison. Mode 0
    // needs no move and returns true, like the other updates that write something.
    TEST_F(EngineBridgeTest, ModeZeroStopsTheAnalysis)
    {
        bridge_.startStopAnalysis();
        xboard::emptyFile(files.input);
        EXPECT_TRUE(bridge_.updateForBoardChange(0));
        EXPECT_EQ(input(), "exit\n");
        EXPECT_FALSE(engine.analysisStarted);
    }

    // The unfit move comes after two good ones, and still nothing is sent, so the engine never
    // gets a shortened line. The move is e2 to e4 (52 to 36) with a king as promotion piece.
    TEST_F(EngineBridgeTest, ALineWithAMoveUnfitForTheEngineIsNotAnalysed)
    {
        line_.moves.push_back(rules::boardMove(52, 36, chess::piece::whiteKing));
        bridge_.startStopAnalysis();
        EXPECT_FALSE(engine.analysisStarted);
        EXPECT_EQ(input(), "");
        EXPECT_EQ(display_.stops, 1);
    }

    // A line counts once its line feed has arrived. The first tick finds "2 15 0 8" without one
    // and shows depth 1; the next text completes it to "2 15 0 80 1. e4 e5". The second number is
    // in hundredths, so 15 becomes +0.15, and the two after it are not shown. The closing "analyze
    // complete." leaves the panel as it is.
    TEST_F(EngineBridgeTest, ThePollShowsEachCompletedLineAndKeepsAHalfLine)
    {
        bridge_.startStopAnalysis();
        appendText(files.output, "1 10 0 20 1. e4\n2 15 0 8");
        timer.tick();
        EXPECT_EQ(display_.shown.back(), "Depth: 1      Score: +0.10\n1. e4 ");
        appendText(files.output, "0 1. e4 e5\nanalyze complete.\n");
        timer.tick();
        EXPECT_EQ(display_.shown.back(), "Depth: 2      Score: +0.15\n1. e4 e5 ");
    }

    // In the first half nothing is polled between start and stop, so the placeholder is still up
    // and gives way to an empty text. In the second half a thinking line has replaced it, and that
    // stays readable after the stop.
    TEST_F(EngineBridgeTest, AStopClearsStartingAnalysisButKeepsTheLastThinkingLine)
    {
        bridge_.startStopAnalysis();
        bridge_.startStopAnalysis();
        EXPECT_EQ(display_.shown, (std::vector<std::string> { "Starting Analysis", "" }));

        bridge_.startStopAnalysis();
        appendText(files.output, "1 10 0 20 1. e4\n");
        timer.tick();
        bridge_.startStopAnalysis();
        EXPECT_EQ(display_.shown.back(), "Depth: 1      Score: +0.10\n1. e4 ");
    }

    // The first tick has already read one line. A read position left over from that analysis must
    // not hide the line written after the restart.
    TEST_F(EngineBridgeTest, ANewAnalysisReadsTheOutputFromItsStart)
    {
        bridge_.startStopAnalysis();
        appendText(files.output, "1 10 0 20 1. e4\n");
        timer.tick();
        bridge_.startStopAnalysis();
        bridge_.startStopAnalysis();
        appendText(files.output, "3 -5 0 40 1. d4\n");
        timer.tick();
        // The sign needs care when the whole part is zero: -5 hundredths is -0.05, but -5 / 100 in
        // whole numbers is 0 and has lost its minus.
        EXPECT_EQ(display_.shown.back(), "Depth: 3      Score: -0.05\n1. d4 ");
    }

    // Each case starts after 1. f3 e5 2. g4 with a thinking line on the panel and reaches an ended
    // position by its own route. The verdict must replace that line and withstand a later one. The
    // analysis still counts as running, so the next updateForPosition starts on the new board and
    // lines are shown again.
    TEST_F(EngineBridgeTest, AtMateOrStalemateThePanelSaysSoAndShowsNoLineOfThePositionBefore)
    {
        const std::vector<rules::Move> foolsMate = movesOf({ "f2f3", "e7e5", "g2g4", "d8h4" });
        struct Case {
            const char* name;
            std::function<void()> reach;
            std::string said;
        };
        // The stalemate has the black king on h8 not in check, while the queen on f7 and the king
        // on g6 cover g8, g7 and h7.
        const Case cases[] = {
            { "a mating move", [this] { bridge_.updateForBoardChange(1, moveOf("d8h4")); },
                "Checkmate" },
            { "the line again, ending in mate",
                [this, &foolsMate] {
                    line_.moves = foolsMate;
                    bridge_.updateForBoardChange(2);
                },
                "Checkmate" },
            { "a position where White is mated",
                [this] {
                    bridge_.updateForPosition(
                        "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3");
                },
                "Checkmate" },
            { "a stalemate",
                [this] { bridge_.updateForPosition("7k/5Q2/6K1/8/8/8/8/8 b - - 0 60"); },
                "Stalemate" },
            { "an analysis that starts at mate",
                [this, &foolsMate] {
                    bridge_.stopAnalysis();
                    line_.moves = foolsMate;
                    bridge_.startAnalysis();
                },
                "Checkmate" },
        };
        for (const Case& c : cases) {
            // Two cases replace line_ with the mating line, so it is set back to three moves each
            // time.
            line_ = { {}, movesOf({ "f2f3", "e7e5", "g2g4" }) };
            bridge_.startStopAnalysis();
            appendText(files.output, "1 -900 0 20 2. ... Qh4#\n");
            timer.tick();
            c.reach();
            EXPECT_EQ(display_.shown.back(), c.said) << c.name;
            EXPECT_TRUE(bridge_.positionOver()) << c.name;
            // What the engine wrote of the position before still comes in.
            appendText(files.output, "2 -900 0 30 2. ... Qh4#\n");
            timer.tick();
            EXPECT_EQ(display_.shown.back(), c.said) << c.name;

            bridge_.updateForPosition("4k3/8/8/8/8/8/8/4K2R w K - 0 70");
            EXPECT_FALSE(bridge_.positionOver()) << c.name;
            appendText(files.output, "3 500 0 40 70. Rh8#\n");
            timer.tick();
            // The 500 hundredths read as +5.00. The move text is passed on as written: Rh8# is no
            // mate on this board, since the king on e8 can step to the seventh rank.
            EXPECT_EQ(display_.shown.back(), "Depth: 3      Score: +5.00\n70. Rh8# ") << c.name;
            // The next round begins with the toggle, which would stop instead of start if this
            // analysis still ran.
            bridge_.stopAnalysis();
        }
    }

    // Whatever the panel shows of a position (a verdict, a thinking line, the engine's refusal)
    // goes when the position shown changes: a running analysis starts on the new one, and
    // without one (or with a stop that comes with the change) the panel is left empty. Only what
    // failed with the files stays, since it is about them, not about a position.
    TEST_F(EngineBridgeTest, APositionChangeLeavesNothingShownOfThePositionBefore)
    {
        const std::vector<rules::Move> foolsMate = movesOf({ "f2f3", "e7e5", "g2g4", "d8h4" });
        struct Row {
            const char* name;
            std::vector<rules::Move> line; // the analysis starts here
            std::string engineLine; // what the engine writes before the change, if anything
            bool stopFirst; // the analysis is stopped with its button before the change
            std::string shownBefore;
            std::function<bool(EngineBridge&)> change;
            std::string shownAfter;
            bool runsAfter;
        };
        const auto change = [](int mode, std::optional<rules::Move> move = {}) {
            return [mode, move](
                       EngineBridge& bridge) { return bridge.updateForBoardChange(mode, move); };
        };
        // The first three rows expect Checkmate without engine text, so the verdict comes from the
        // line itself at the start. The tellusererror row expects the message without that leading
        // word.
        const Row rows[] = {
            { "at mate, the line back to the start", foolsMate, "", false, "Checkmate", change(2),
                "Starting Analysis", true },
            { "at mate, a stop that comes with a new position", foolsMate, "", false, "Checkmate",
                change(0), "", false },
            { "at mate stopped, one step forward", foolsMate, "", true, "Checkmate",
                change(1, moveOf("e2e4")), "", false },
            { "a line stopped, the line back one", movesOf({ "e2e4" }), "3 20 0 40 1. ... e5", true,
                "Depth: 3      Score: +0.20\n1. ... e5 ", change(2), "", false },
            { "a refusal stopped, a position", movesOf({ "e2e4" }),
                "tellusererror Illegal position: too many kings", true,
                "Illegal position: too many kings",
                [](EngineBridge& bridge) {
                    return bridge.updateForPosition("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
                },
                "", false },
        };
        for (const Row& row : rows) {
            line_ = { {}, row.line };
            // Text left by an earlier row could otherwise be polled in this one.
            xboard::emptyFile(files.output);
            bridge_.startAnalysis();
            if (!row.engineLine.empty()) {
                appendText(files.output, row.engineLine + "\n");
                timer.tick();
            }
            if (row.stopFirst)
                bridge_.stopAnalysis();
            ASSERT_EQ(display_.shown.back(), row.shownBefore) << row.name;
            // The board is now back at the start position, and change(2) fetches this empty line.
            line_ = { {}, {} };
            const std::string before = input();
            // In these rows an update returns true just when an analysis is running to receive it,
            // which is the opposite of stopFirst.
            EXPECT_EQ(row.change(bridge_), !row.stopFirst) << row.name;
            if (row.stopFirst) {
                EXPECT_EQ(input(), before) << row.name << ": nothing written";
            }
            EXPECT_EQ(display_.shown.back(), row.shownAfter) << row.name;
            EXPECT_EQ(engine.analysisStarted, row.runsAfter) << row.name;
            // Only a running analysis must have dropped the verdict; for rows that end stopped,
            // positionOver is left open.
            EXPECT_FALSE(bridge_.positionOver() && row.runsAfter) << row.name;
            bridge_.stopAnalysis();
        }

        // What failed with the files is not about a position: it stays.
        bridge_.startAnalysis();
        // The tick meets the FIFO and stops the analysis with a message. The move after it finds
        // no analysis and returns false, and unlike a verdict the message must survive that
        // change.
        std::filesystem::remove(files.output);
        corvane::testing::HostileEntry entry(files.output, corvane::testing::Hostile::Fifo);
        ::testing::internal::CaptureStderr();
        timer.tick();
        ::testing::internal::GetCapturedStderr();
        const std::string failure = display_.shown.back();
        ASSERT_NE(failure.find(files.output.string()), std::string::npos) << failure;
        EXPECT_FALSE(bridge_.updateForBoardChange(1, moveOf("e2e4")));
        EXPECT_EQ(display_.shown.back(), failure);
    }

    // The line callback is empty, so no moves stand between force and analyze, and no display is
    // set. The exit comes from the destructor of other at the closing brace.
    TEST_F(EngineBridgeTest, AHostThatGoesWhileItsAnalysisRunsLeavesTheEngineIdle)
    {
        {
            // Hides the fixture's timer. Declared before the bridge, it is destroyed after it and
            // still exists when the destructor ends the analysis.
            testing::ManualTimer timer;
            EngineBridge other(engine, timer, AnalysisLabels {}, {});
            other.startStopAnalysis();
        }
        EXPECT_FALSE(engine.analysisStarted);
        EXPECT_EQ(input(), kStartBatch + "analyze\nexit\n");
    }

} // namespace
} // namespace corvane::openings
