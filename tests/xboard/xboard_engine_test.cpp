/*
 * Drives an XboardEngine through its text protocol and checks the lines it writes and the state it
 * reports. Commands go in through the fixture's send, and output gathers in a shared recorder,
 * which tests read whole or wait on while a search runs. Thinking lines are recognised by the move
 * number that opens their variation, which tells one analysed position from another. Tests that
 * need output from a later command first take the recorder's count and look from that index on.
 */
#include "xboard/xboard_engine.h"

#include "xboard/support/recorded_lines.h"

#include <gtest/gtest.h>

namespace corvane::xboard {
namespace {

    // A thinking line whose variation starts with `start`: four integers, then the moves.
    auto thinkingLineStarting(std::string start)
    {
        // The text is moved into the closure, so the predicate can outlive this call. For "9 35
        // 120 48211 2. Nf3" the four fields end at blanks 1, 4, 8 and 14, and the start is
        // compared at index 15.
        return [start = std::move(start)](const std::string& line) {
            std::size_t at = 0;
            for (int field = 0; field < 4; ++field) {
                const std::size_t blank = line.find(' ', at);
                // A field with no blank after it, or an empty one from a leading or doubled blank,
                // means the line is no thinking line.
                if (blank == std::string::npos || blank == at)
                    return false;
                for (std::size_t i = at; i < blank; ++i) {
                    // The cast matters because isdigit is undefined for a negative char.
                    if (!std::isdigit(static_cast<unsigned char>(line[i])) && line[i] != '-')
                        return false;
                }
                at = blank + 1;
            }
            // A blank was found inside the line, so `at` is at most its length and compare cannot
            // throw. The blank ending "1. " keeps it from matching "1... ".
            return line.compare(at, start.size(), start) == 0;
        };
    }

    class XboardEngineTest : public ::testing::Test {
    protected:
        void send(std::initializer_list<const char*> lines)
        {
            // EXPECT lets the remaining lines go out after a failure. "quit" makes handle return
            // false, so it cannot be sent this way.
            for (const char* line : lines)
                EXPECT_TRUE(engine_.handle(line)) << line;
        }

        // Declared before engine_, which is constructed from it; members are destroyed in reverse
        // order, so the recorder outlasts the engine.
        testing::RecordedLines out_;
        XboardEngine engine_ { out_ };
    };

    TEST_F(XboardEngineTest, AnalyzePostsThinkingLinesOfThePositionUntilExit)
    {
        // One move by each side leaves White to play move 2, hence the "2. " awaited below.
        send({ "new", "level 0 1 1", "post", "hard", "force", "e2e4", "e7e5", "analyze" });
        EXPECT_TRUE(engine_.analysing());
        EXPECT_TRUE(out_.waitFor(thinkingLineStarting("2. ")));

        send({ "exit" });
        EXPECT_FALSE(engine_.analysing());
        // Taken once "exit" has returned: a search still posting after that, or a reply to "post",
        // would raise the count.
        const std::size_t afterExit = out_.count();
        send({ "post" });
        EXPECT_EQ(out_.count(), afterExit);
        // Also shows that the setup commands wrote nothing and that neither earlier position was
        // searched.
        for (const std::string& line : out_.lines())
            EXPECT_TRUE(thinkingLineStarting("2. ")(line)) << line;
    }

    TEST_F(XboardEngineTest, AMoveInAnalyzeModeIsPlayedAndTheAnalysisStartsAgain)
    {
        send({ "new", "force", "analyze" });
        ASSERT_TRUE(out_.waitFor(thinkingLineStarting("1. ")));
        send({ "e2e4" });
        const std::size_t afterMove = out_.count();
        EXPECT_TRUE(engine_.analysing());
        EXPECT_TRUE(out_.waitFor(thinkingLineStarting("1... "), afterMove));
        send({ "exit" });
    }

    TEST_F(XboardEngineTest, SetboardGivesThePositionAndItsMoveNumbers)
    {
        // The rook mates on a8 because Black's own pawns shut the king in; 30 comes from the last
        // FEN field.
        send({ "new", "force", "setboard 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 30", "analyze" });
        EXPECT_TRUE(out_.waitFor(thinkingLineStarting("30. Ra8#")));
        // This FEN stops after the halfmove clock, so numbering is expected to begin at 1, with
        // dots for Black's move.
        send({ "exit", "setboard 6k1/5ppp/8/8/8/8/8/R5K1 b - - 0", "analyze" });
        const std::size_t afterBlack = out_.count();
        EXPECT_TRUE(out_.waitFor(thinkingLineStarting("1... "), afterBlack));
        send({ "exit" });
    }

    TEST_F(XboardEngineTest, APromotionInTheVariationNamesItsPiece)
    {
        send({ "setboard 8/P5k1/8/8/8/8/8/4K3 w - - 0 50", "analyze" });
        EXPECT_TRUE(out_.waitFor(thinkingLineStarting("50. a8=Q")));
        send({ "exit" });
    }

    TEST_F(XboardEngineTest, RefusedMovesAndBoardsAreReportedAndChangeNothing)
    {
        send({ "new", "e2e5", "setboard 8/8/8/8 w - - 0 1", "xboard", "protover 2" });
        // Comparing the whole list also requires "xboard" and "protover 2" to go unanswered.
        EXPECT_EQ(out_.lines(),
            (std::vector<std::string> {
                "Illegal move: e2e5", "tellusererror Illegal position: not a position" }));
        EXPECT_EQ(engine_.position().fenText(),
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    }

    // The bridge's batch for a position the engine refuses ends in "analyze": the start left by
    // "new" must not be searched in its place, nor the position analysed before.
    TEST_F(XboardEngineTest, AfterARefusedBoardNothingIsSearchedUntilAPositionIsAccepted)
    {
        send({ "new", "force", "e2e4", "analyze" });
        ASSERT_TRUE(out_.waitFor(thinkingLineStarting("1... ")));
        send({ "setboard 4k3/8/8/8/8/8/8/3KK3 w - - 0 1" });
        EXPECT_FALSE(engine_.searching()) << "the search of the position before goes on";
        send({ "exit", "new", "level 0 1 1", "post", "hard", "force",
            "setboard 4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "analyze" });
        // Analyze mode and a running search are separate states: the mode is on here although
        // there is no position to search.
        EXPECT_TRUE(engine_.analysing());
        EXPECT_FALSE(engine_.searching()) << "the start left by new is searched";
        const std::size_t beforeMove = out_.count();
        // Legal from the start position, so its refusal shows that the start is not standing in
        // for the refused board.
        send({ "e2e4" });
        EXPECT_FALSE(engine_.searching()) << "a move is played on the start";
        EXPECT_EQ(out_.lines().at(beforeMove), "Illegal move: e2e4");

        // Sent while still in analyze mode, so acceptance alone must start the search, without
        // another "analyze".
        send({ "setboard 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 30" });
        EXPECT_TRUE(engine_.searching()) << "the accepted position is analysed";
        EXPECT_TRUE(out_.waitFor(thinkingLineStarting("30. Ra8#"), beforeMove));
        send({ "exit", "setboard 4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "new", "analyze" });
        EXPECT_TRUE(engine_.searching()) << "new gives the start position";
        send({ "exit" });
    }

    TEST_F(XboardEngineTest, ImpossiblePositionsAreRefusedWithTheReason)
    {
        // The last row has exactly 16 white men and so passes the limit of the row before: 15
        // queens are 14 beyond the original one, but just 8 pawns are gone.
        const std::pair<const char*, const char*> rows[] = {
            { "setboard 4k3/8/8/8/8/8/8/3KK3 w - - 0 1",
                "tellusererror Illegal position: White has more than one king" },
            { "setboard 4k3/8/8/8/8/8/8/4R1K1 w - - 0 1",
                "tellusererror Illegal position: Black is in check with White to move" },
            { "setboard qqqqqqqk/qqqqqqqq/qqqqqqqq/qqqqqqqq/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/KQQQQQQQ w "
              "- - 0 1",
                "tellusererror Illegal position: White has more than 16 men" },
            { "setboard qqqqqqqk/qqqqqqqq/8/8/8/8/QQQQQQQQ/KQQQQQQQ w - - 0 1",
                "tellusererror Illegal position: White has more promoted men than pawns gone" },
        };
        for (const auto& [line, answer] : rows) {
            const std::size_t before = out_.count();
            send({ line });
            // ASSERT stops the test before back() is called on a list that may be empty.
            ASSERT_EQ(out_.count(), before + 1) << line;
            EXPECT_EQ(out_.lines().back(), answer);
            EXPECT_EQ(engine_.position().fenText(),
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1")
                << "the start stays";
        }
    }

    // A board full of queens, which no game reaches, is refused before any search; eighteen
    // queens, which a game can reach, give every capture a long exchange, and the analysis still
    // ends at "exit"; the start is then analysed at once.
    TEST_F(XboardEngineTest, AnalysisOfAQueenPackedPositionEndsAtExit)
    {
        send({ "new", "force",
            "setboard qqqqqqqk/qqqqqqqq/qqqqqqqq/qqqqqqqq/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/KQQQQQQQ w - "
            "- 0 1",
            "analyze", "exit" });
        // Nine queens a side are the original and eight promoted, exactly what eight missing pawns
        // allow.
        send({ "setboard kqqqqqqq/qq6/8/8/8/8/QQ6/KQQQQQQQ w - - 0 1", "analyze" });
        EXPECT_TRUE(engine_.analysing());
        send({ "exit", "new", "analyze" });
        // The queen position is also White's move 1, so its lines open with "1. " too; counting
        // from here keeps them from satisfying the wait.
        const std::size_t afterStart = out_.count();
        EXPECT_TRUE(out_.waitFor(thinkingLineStarting("1. "), afterStart));
        send({ "exit" });
        EXPECT_FALSE(engine_.analysing());
    }

    TEST_F(XboardEngineTest, AMatedSideHasNothingToPostAndStillLeavesAnalyzeMode)
    {
        // Black is mated on the back rank and has no move to begin a variation with.
        send({ "setboard R5k1/5ppp/8/8/8/8/8/6K1 b - - 1 30", "analyze", "exit" });
        EXPECT_FALSE(engine_.analysing());
        EXPECT_TRUE(out_.lines().empty());
    }

    TEST_F(XboardEngineTest, NewLeavesAnalyzeModeAndQuitEndsTheDialogue)
    {
        send({ "force", "d2d4", "analyze" });
        send({ "new" });
        EXPECT_FALSE(engine_.analysing());
        EXPECT_EQ(engine_.position().fenText(),
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        send({ "analyze" });
        // Called directly because "quit" must return false, and it is sent during analysis to show
        // that it ends that as well.
        EXPECT_FALSE(engine_.handle("quit"));
        EXPECT_FALSE(engine_.analysing());
    }

} // namespace
} // namespace corvane::xboard
