/*
 * Drives the analysis panel in both its forms against an engine made of two files in a temporary
 * folder. The tests read the input file to see which commands were sent, and append lines to the
 * output file to play the engine's part; the panel picks those up by polling, so the Qt event loop
 * must run before its text changes. Work the Board tab's form puts on the main queue waits until
 * the test runs the dispatcher. The explorer's form instead asks hooks for its line and hands them
 * the move to play.
 */
#include "openings/ui/analysis_panel.h"

#include "openings/support/engine_bridge_fakes.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace corvane::openings::ui {
namespace {

    using testing::appendText;
    using testing::fileText;

    // The commands expected at each start of an analysis. A restart repeats them after exit, in
    // the same file, so the tests compare the accumulated text and not just the latest batch.
    const std::string kStartBatch = "new\nlevel 0 1 1\npost\nhard\nforce\n";

    // Holds the engine, the queue and the games that both forms of the panel use. The engine is
    // never really run: launcher_ counts launches and the tests write its output.
    class AnalysisPanelTest : public ::testing::Test {
    protected:
        AnalysisServices services() { return { &engine_, &dispatcher_ }; }

        std::unique_ptr<AnalysisPanel> explorerPanel()
        {
            // The hooks read the fixture's members at each call, so a test can change line_ after
            // the panel is made and then tell the panel of the change. The panel must not outlive
            // the fixture.
            ExplorerAnalysisHooks hooks;
            hooks.line = [this] { return line_; };
            hooks.moveNow = [this](const rules::Move& move) {
                played_.push_back(rules::coordinateText(move));
            };
            std::unique_ptr<AnalysisPanel> panel(
                makeExplorerAnalysisPanel(services(), nullptr, std::move(hooks)));
            panel->resize(600, 300);
            panel->show();
            return panel;
        }

        // The Board tab's panel, made with `made`, while the tab shows `shown`, open as game 5.
        std::unique_ptr<AnalysisPanel> boardPanel(
            std::shared_ptr<session::GameState> shown, std::shared_ptr<session::GameState> made)
        {
            // The shown game and the one the panel is made with can differ, which lets a test
            // prove that the panel follows the registry and not the game it was given.
            registry_.setShownGame(shown);
            registry_.setOpenGames({ { "5", shown } });
            AnalysisServices withGames = services();
            withGames.openGames = &registry_;
            std::unique_ptr<AnalysisPanel> panel(
                makeBoardAnalysisPanel(withGames, nullptr, std::move(made)));
            panel->resize(400, 200);
            panel->show();
            return panel;
        }

        std::string input() const { return fileText(files().input); }
        xboard::EngineFiles files() const
        {
            return xboard::EngineFiles::inFolder(folder_.path().toStdString());
        }

        // The engine writes the line; the panel shows it at its next poll.
        void showEngineLine(AnalysisPanel& panel, const std::string& line)
        {
            // The wait is for any change of text, so the line must lead to a text other than the
            // present one; a line the panel ignores, or one that repeats the text, fails here
            // after five seconds.
            const QString before = panel.textView()->toPlainText();
            appendText(files().output, line + "\n");
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return panel.textView()->toPlainText() != before; }, 5000))
                << line;
        }

        static void press(QPushButton* button)
        {
            // Pressing through the accessibility action takes the way a screen reader takes, and
            // also lets a test try a hidden button that no mouse could reach.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            ASSERT_TRUE(accessible && accessible->actionInterface());
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            // The press is animated: the button is down for a moment and takes no second press.
            EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }, 2000));
        }

        // The order of these members matters: engine_ is built from folder_'s path and from
        // launcher_, so both must be declared before it.
        QTemporaryDir folder_;
        testing::CountingLauncher launcher_;
        AnalysisEngine engine_ { xboard::EngineFiles::inFolder(folder_.path().toStdString()),
            launcher_ };
        testing::QueuedDispatcher dispatcher_;
        AnalysedLine line_;
        std::vector<std::string> played_;
        session::OpenGamesRegistry registry_;
    };

    TEST_F(AnalysisPanelTest, TheExplorersFormHasItsTitleButtonsAndText)
    {
        const auto panel = explorerPanel();
        EXPECT_FALSE(panel->useWithDAZBoard());
        EXPECT_EQ(panel->analysisLabel()->text(), "Analysis Engine");
        EXPECT_EQ(panel->analysisButton()->text(), "Stop Analysis");
        EXPECT_EQ(panel->moveButton()->text(), "Move Now");
        EXPECT_EQ(panel->analysisLabel()->geometry(), QRect(7, 0, 105, 44));
        // a = 600 - 105 - 10 = 485; the move button takes half of what is left beside the label.
        EXPECT_EQ(panel->moveButton()->geometry(), QRect(112, 0, 105 + (485 - 210) / 2, 44));
        // The integer division gives 275 / 2 = 137, so the move button is 242 wide and ends at
        // 354, well left of this one. The text starts 46 down and takes the rest of the height,
        // 300 - 46 = 254.
        EXPECT_EQ(panel->analysisButton()->geometry(), QRect(485, 0, 105, 44));
        EXPECT_EQ(panel->textView()->geometry(), QRect(0, 46, 600, 254));
        EXPECT_TRUE(panel->textView()->isReadOnly());
        EXPECT_EQ(panel->textView()->font().pointSize(), 20);
    }

    TEST_F(AnalysisPanelTest, TheAnalysisButtonStopsAndRestartsTheAnalysis)
    {
        line_.moves = testing::movesOf({ "d2d4" });
        const auto panel = explorerPanel();
        panel->startStopAnalysis();
        EXPECT_EQ(panel->textView()->toPlainText(), "Starting Analysis");
        // The move of the line stands between the start batch and analyze, so the engine is at the
        // right position before it begins to think.
        EXPECT_EQ(input(), kStartBatch + "d2d4\nanalyze\n");

        press(panel->analysisButton());
        EXPECT_EQ(panel->analysisButton()->text(), "Start Analysis");
        EXPECT_TRUE(panel->moveButton()->isHidden());
        // Stopping adds exit to the same file and leaves what was written before in place.
        EXPECT_EQ(input(), kStartBatch + "d2d4\nanalyze\nexit\n");

        press(panel->analysisButton());
        EXPECT_EQ(panel->analysisButton()->text(), "Stop Analysis");
        EXPECT_TRUE(panel->moveButton()->isHidden()) << "no variation to play yet";
        // The second start talks to the engine already launched, so the count stays at one.
        EXPECT_EQ(launcher_.launches, 1);
    }

    // An engine file that is a folder (or a link, or a read-only folder's file) shows what failed
    // and where in the panel's text, and the panel offers to start again.
    TEST_F(AnalysisPanelTest, AnEngineFileThatCannotBeWrittenIsShownInThePanel)
    {
        // A folder under the input file's name makes the write fail without touching any
        // permissions.
        std::filesystem::create_directory(files().input);
        const auto panel = explorerPanel();
        ::testing::internal::CaptureStderr();
        // What the failure prints to stderr is captured and dropped; the checks are on the panel's
        // text.
        panel->startStopAnalysis();
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(panel->textView()->toPlainText().toStdString(),
            "Could not write " + files().input.string() + ": it is a folder.");
        EXPECT_EQ(panel->analysisButton()->text(), "Start Analysis");
        // The failed write comes before any launch, so no engine is left running without its
        // commands.
        EXPECT_EQ(launcher_.launches, 0);
    }

    TEST_F(AnalysisPanelTest, TheKeyboardReachesBothButtonsAndTheText)
    {
        const auto panel = explorerPanel();
        panel->startStopAnalysis();
        panel->moveButton()->setFocus();
        // The focus chain does not depend on visibility, so the order can be checked while the
        // move button is hidden for want of a variation.
        EXPECT_EQ(panel->moveButton()->nextInFocusChain(), panel->analysisButton());
        EXPECT_EQ(panel->analysisButton()->nextInFocusChain(), panel->textView());
        QTest::keyClick(panel->analysisButton(), Qt::Key_Space);
        EXPECT_EQ(panel->analysisButton()->text(), "Start Analysis");
        // Each key must toggle by itself: Space has stopped the analysis and Return starts it
        // again.
        QTest::keyClick(panel->analysisButton(), Qt::Key_Return);
        EXPECT_EQ(panel->analysisButton()->text(), "Stop Analysis");
    }

    TEST_F(AnalysisPanelTest, ThinkingLinesReplaceTheText)
    {
        const auto panel = explorerPanel();
        panel->startStopAnalysis();
        // The fields are depth, score in hundredths of a pawn, time, nodes and then the variation.
        // A score of 35 becomes +0.35, time and nodes are not shown, and the runs of spaces shrink
        // to one.
        appendText(files().output, "12   35   120   456789   e4   e5   Nf3\n");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return panel->textView()->toPlainText().startsWith("Depth: 12"); }, 5000));
        EXPECT_EQ(panel->textView()->toPlainText(), "Depth: 12      Score: +0.35\ne4 e5 Nf3 ");
    }

    TEST_F(AnalysisPanelTest, MoveNowStopsTheAnalysisAndPlaysTheVariationsFirstMove)
    {
        // After three half moves it is Black's turn, so the variation must be read from that
        // position: Nc6 is then the knight from b8.
        line_.moves = testing::movesOf({ "e2e4", "e7e5", "g1f3" });
        const auto panel = explorerPanel();
        panel->startStopAnalysis();
        EXPECT_TRUE(panel->moveButton()->isHidden());
        showEngineLine(*panel, "9 -20 0 100 2. ... Nc6! 3. Bb5");
        EXPECT_TRUE(panel->moveButton()->isVisible());
        press(panel->moveButton());
        EXPECT_EQ(played_, (std::vector<std::string> { "b8c6" }));
        // The move number, the dots and the exclamation mark are left out of the message.
        EXPECT_EQ(panel->textView()->toPlainText(), "Made Move: Nc6");
        EXPECT_FALSE(engine_.analysisStarted);
        EXPECT_EQ(panel->analysisButton()->text(), "Start Analysis");
    }

    TEST_F(AnalysisPanelTest, MoveNowWaitsForAVariationAndForARunningAnalysis)
    {
        const auto panel = explorerPanel();
        panel->startStopAnalysis();
        // The analysis runs but has no variation yet, so the press neither plays a move nor stops
        // the analysis.
        press(panel->moveButton());
        EXPECT_TRUE(played_.empty());
        EXPECT_TRUE(engine_.analysisStarted);

        // Now the text does hold a playable variation, put there by hand, but the analysis is
        // stopped. The missing variation can no longer be what holds the move back.
        panel->textView()->setPlainText("Depth: 9      Score: +0.20\ne4 e5");
        panel->stopAnalysis();
        press(panel->moveButton());
        EXPECT_TRUE(played_.empty());
    }

    TEST_F(AnalysisPanelTest, AVariationThatCannotBeReadOffersNoMoveNow)
    {
        const auto panel = explorerPanel();
        panel->startStopAnalysis();
        // No white knight can reach f6 from the start position, so the first move cannot be
        // resolved. The line is still shown as text; just the offer to play it is withheld.
        showEngineLine(*panel, "9 20 0 100 Nf6 e5");
        EXPECT_TRUE(panel->moveButton()->isHidden());
        press(panel->moveButton());
        EXPECT_TRUE(played_.empty());
        EXPECT_TRUE(engine_.analysisStarted) << "the analysis goes on";
        EXPECT_EQ(panel->textView()->toPlainText(), "Depth: 9      Score: +0.20\nNf6 e5 ");
    }

    TEST_F(AnalysisPanelTest, AtMateAndStalemateTheBoardTabsPanelSaysSoAndDropsTheOldLine)
    {
        const auto game = testing::startGame();
        const auto panel = boardPanel(game, game);
        // Appearing puts work on the main queue, and the engine's line is added after that work
        // has run, so that there is an old line for the mate to replace.
        panel->panelAppeared();
        dispatcher_.runAll();
        appendText(files().output, "1 -900 0 20 8. ... Rd1#\n");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return panel->textView()->toPlainText().endsWith("Rd1# "); }, 5000));

        struct Case {
            const char* name;
            std::string placement;
            std::string side;
            QString said;
        };
        // In the first, the rook on d1 checks along the back rank and White's own pawns block the
        // king's way out. In the second, the black king on h8 is not in check, but g8, g7 and h7
        // are all covered.
        const Case cases[] = {
            { "White is mated", "6k1/5ppp/8/8/8/8/5PPP/3r2K1", "w", "Checkmate" },
            { "Black is stalemated", "7k/5Q2/6K1/8/8/8/8/8", "b", "Stalemate" },
        };
        for (const Case& c : cases) {
            // The result of readFen is dereferenced unchecked, so a new case needs a FEN that can
            // be read.
            game->setPosition(*rules::readFen(c.placement + " " + c.side + " - - 0 1"));
            panel->updateEngineWithPosition();
            dispatcher_.runAll();
            EXPECT_EQ(panel->textView()->toPlainText(), c.said) << c.name;
            // A line the engine wrote of the position before is polled after the position.
            appendText(files().output, "2 -900 0 30 8. ... Rd1#\n");
            // That nothing changes cannot be waited for, so the panel is given half a second to
            // poll the late line and must still show the verdict.
            QTest::qWait(500);
            EXPECT_EQ(panel->textView()->toPlainText(), c.said) << c.name;
        }
    }

    // The explorer at the end of a finished game, then Home, then Page Down.
    TEST_F(AnalysisPanelTest, MoveNowAtMateLeavesTheAnalysisToFollowTheBoard)
    {
        // The shortest mate, 1. f3 e5 2. g4 Qh4#, leaves White without a move to analyse or play.
        line_.moves = testing::movesOf({ "f2f3", "e7e5", "g2g4", "d8h4" });
        const auto panel = explorerPanel();
        panel->startStopAnalysis();
        EXPECT_EQ(panel->textView()->toPlainText(), "Checkmate");
        EXPECT_TRUE(panel->moveButton()->isHidden());
        press(panel->moveButton());
        EXPECT_TRUE(played_.empty());
        EXPECT_EQ(panel->textView()->toPlainText(), "Checkmate");
        // The press must not stop the analysis, or the steps below would have nothing to follow
        // the board with.
        EXPECT_TRUE(engine_.analysisStarted);
        EXPECT_EQ(panel->analysisButton()->text(), "Stop Analysis");

        // The line is changed before the panel is told, since the panel asks the hook for it. A
        // jump is reported as a line change with no move, a single step as a move change with its
        // move.
        line_.moves.clear();
        ASSERT_TRUE(panel->updateEngineForBoardChange(static_cast<int>(BoardChange::line), {}));
        EXPECT_EQ(panel->textView()->toPlainText(), "Starting Analysis");
        line_.moves = testing::movesOf({ "f2f3" });
        ASSERT_TRUE(panel->updateEngineForBoardChange(
            static_cast<int>(BoardChange::move), rules::boardMoveOfText("f2f3")));
        // Just the tail is compared. The jump Home ends the old analysis and starts one with no
        // moves; the step forward then adds f2f3 alone, after analyze and without another restart.
        const std::string text = input();
        EXPECT_EQ(text.substr(
                      text.size() - std::string("exit\n" + kStartBatch + "analyze\nf2f3\n").size()),
            "exit\n" + kStartBatch + "analyze\nf2f3\n");
        // It is Black's turn after f2f3, so e5 is read as e7e5, which the press below plays.
        showEngineLine(*panel, "8 30 0 100 1. ... e5 2. e4");
        EXPECT_EQ(panel->textView()->toPlainText(), "Depth: 8      Score: +0.30\n1. ... e5 2. e4 ");
        EXPECT_TRUE(panel->moveButton()->isVisible());
        press(panel->moveButton());
        EXPECT_EQ(played_, (std::vector<std::string> { "e7e5" }));
    }

    TEST_F(AnalysisPanelTest, APositionTheEngineRefusesIsSaidAndGetsNoLines)
    {
        line_.moves = testing::movesOf({ "e2e4" });
        const auto panel = explorerPanel();
        panel->startStopAnalysis();
        showEngineLine(*panel, "8 30 0 100 e5 Nf3");
        // The refusal is staged: the test itself writes the engine's error below, so the position
        // just has to differ from the one before.
        line_.startFen = "k7/8/8/8/8/8/8/K6Q w - - 0 1";
        line_.moves.clear();
        ASSERT_TRUE(panel->updateEngineForBoardChange(static_cast<int>(BoardChange::line), {}));
        EXPECT_EQ(panel->textView()->toPlainText(), "Starting Analysis") << "the old line goes";

        // In the xboard protocol tellusererror carries a message for the user. The panel shows it
        // without that word and turns the raw escape character into the visible symbol U+241B.
        showEngineLine(*panel, "tellusererror Illegal position: too many queens\x1b[2J");
        const QString said = QString::fromUtf8("Illegal position: too many queens\u241b[2J");
        EXPECT_EQ(panel->textView()->toPlainText(), said);
        EXPECT_TRUE(panel->moveButton()->isHidden());
        // The engine goes on with the position it had: none of that is shown.
        appendText(files().output, "9 40 0 100 e5 Nf3\n");
        QTest::qWait(500);
        EXPECT_EQ(panel->textView()->toPlainText(), said);

        // Back at the start position, the new line change ends the refusal, and engine lines are
        // shown again.
        line_.startFen.clear();
        ASSERT_TRUE(panel->updateEngineForBoardChange(static_cast<int>(BoardChange::line), {}));
        showEngineLine(*panel, "10 10 0 100 e4 e5");
        EXPECT_EQ(panel->textView()->toPlainText(), "Depth: 10      Score: +0.10\ne4 e5 ");
    }

    TEST_F(AnalysisPanelTest, TheBoardTabsFormIsTheTextAloneAndFollowsTheShownGame)
    {
        // The panel is made with an isolated position while the registry shows an observed game,
        // so what is sent must come from the shown one.
        const auto panel = boardPanel(
            testing::startGame(), testing::startGame(session::Relation::IsolatedPosition));
        EXPECT_TRUE(panel->useWithDAZBoard());
        EXPECT_TRUE(panel->analysisButton()->isHidden());
        EXPECT_TRUE(panel->moveButton()->isHidden());
        EXPECT_TRUE(panel->analysisLabel()->isHidden());
        EXPECT_EQ(panel->textView()->geometry(), QRect(0, 0, 400, 200));

        ASSERT_TRUE(panel->engineButtonOffered());
        panel->panelAppeared();
        dispatcher_.runAll();
        // The analysis first starts with no position, then is ended and started anew with the
        // shown game's position as a setboard command. Both rounds are in the file once the queue
        // has run.
        EXPECT_EQ(input(),
            kStartBatch + "analyze\nexit\n" + kStartBatch
                + "setboard rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\nanalyze\n");

        panel->panelDisappeared();
        EXPECT_FALSE(engine_.analysisStarted);
        const std::string text = input();
        EXPECT_EQ(text.substr(text.size() - 5), "exit\n");
        // With the panel gone, an update must write nothing, even after the queue is run; the file
        // is compared with the text taken just before.
        panel->updateEngineWithPosition();
        dispatcher_.runAll();
        EXPECT_EQ(input(), text);
    }

} // namespace
} // namespace corvane::openings::ui
