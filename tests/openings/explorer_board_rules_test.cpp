/*
 * Drives the explorer's board rules the way a user would: taps, drags, picker choices and arrow
 * clicks enter the shared BoardInput, which consults ExplorerBoardRules, which in turn changes an
 * ExplorerGameState. A Recorder listens to both the rules and the input and keeps what it hears as
 * strings and counters, so a test can compare side effects as well as the game's line. Moves made
 * with testing::play go to the game without passing through the rules, which makes them suitable
 * for setting up a line. The table tests build a new game and board for each row, so no selection
 * or result carries over.
 */
#include "openings/explorer_board_rules.h"

#include "chessboard/board_input.h"
#include "openings/support/explorer_screen_fixture.h"
#include "rules/move_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corvane::openings {
namespace {

    using testing::coordinates;
    using testing::lineTexts;
    using testing::square;

    // One object takes the calls of both listeners, so a test sees in one place what a tap caused
    // in the rules and in the input. Announcements are dropped, as no test here looks at them.
    struct Recorder : ExplorerBoardListener, chessboard::BoardInputListener {
        void inputChanged() override { ++redraws; }
        void lineChanged() override { ++lines; }
        void analysisChanged(AnalysisChange change, const std::optional<rules::Move>& move) override
        {
            // The text is the number of the change, a space, then the move if there is one. A move
            // played gives "1 e2e4", while a jump to the start gives "0 " with the space left at
            // the end, so the expected lists must keep that trailing space.
            analysis.push_back(std::to_string(static_cast<int>(change)) + " "
                + (move ? rules::coordinateText(*move) : std::string()));
        }
        void promotionRequested(const chessboard::PromotionChoices& choices) override
        {
            // The choices are kept twice: count and colour (1 for Black) as plain numbers that are
            // easy to compare and print, and the whole object in offered, so that a test can turn
            // a picker cell into a piece through promotion().
            promotion = { choices.count(), choices.black() ? 1 : 0 };
            offered = choices;
        }
        void promotionClosed() override { ++closed; }
        void announce(const std::string&) override { }
        void playSound(std::string_view name) override { sounds.emplace_back(name); }

        int redraws = 0;
        int lines = 0;
        std::vector<std::string> analysis;
        std::vector<int> promotion;
        std::optional<chessboard::PromotionChoices> offered;
        int closed = 0;
        std::vector<std::string> sounds;
    };

    // The board is not flipped here: display squares are board squares.
    chessboard::BoardHit at(const char* name)
    {
        // The second value is the square. The tests write { 0, -1 } for a pointer that is beside
        // the board.
        return { 0, square(name) };
    }

    // The explorer's rules under the input every board shares.
    struct ExplorerBoard {
        ExplorerBoard(ExplorerGameState& game, const settings::SharedSettings& settings)
            : rules(game, settings, recorder)
            , input(rules, recorder)
        {
        }

        // The order of these members matters. The recorder is handed to both constructors and
        // input is built on rules, so each has to exist before the next one is constructed.
        Recorder recorder;
        ExplorerBoardRules rules;
        chessboard::BoardInput input;
    };

    class ExplorerBoardRulesTest : public ::testing::Test {
    protected:
        // Sounds are switched on so that an empty sound list in a test means nothing was played,
        // not that sound was off.
        ExplorerBoardRulesTest() { settings.setGameSounds(true); }

        void clicks(std::initializer_list<const char*> squares)
        {
            for (const char* name : squares)
                input.tap(at(name));
        }

        // Declaration order is construction order: the game needs the fixture's databases, the
        // board needs the game and the settings, and the three references bind into the finished
        // board. Destruction runs the other way, so the board goes before the game it works on.
        testing::ExplorerDatabases fixture;
        ExplorerGameState game { fixture.databases() };
        settings::SharedSettings settings;
        ExplorerBoard board { game, settings };
        Recorder& recorder = board.recorder;
        ExplorerBoardRules& rules = board.rules;
        chessboard::BoardInput& input = board.input;
    };

    // The first tap selects the pawn and the second plays it. Afterwards from() is back at -1,
    // which stands for no selection, and the one move has caused one sound and one line change.
    TEST_F(ExplorerBoardRulesTest, TwoClicksMakeAMove)
    {
        input.tap(at("e2"));
        EXPECT_EQ(input.from(), square("e2"));
        input.tap(at("e4"));
        EXPECT_EQ(lineTexts(game), (std::vector<std::string> { "e2e4" }));
        EXPECT_EQ(game.scrollMoveTop(), 1);
        EXPECT_EQ(input.from(), -1);
        EXPECT_EQ(recorder.sounds, (std::vector<std::string> { "move" }));
        EXPECT_EQ(recorder.lines, 1);
    }

    // A first tap selects a piece of the side to move, provided it has a legal move. A second tap
    // that makes no legal move clears the selection even when it lands on another own piece: e2
    // and then d2 leaves nothing selected, not d2. A tap beside the board is the exception and
    // leaves e2 selected.
    TEST_F(ExplorerBoardRulesTest, SelectionRules)
    {
        struct Row {
            const char* name;
            std::vector<chessboard::BoardHit> hits;
            int from;
        };
        // The rows start from the standard position, where the a1 rook is shut in by its own men
        // and the e2 pawn can reach just e3 and e4.
        const Row rows[] = {
            { "the other side's piece", { at("e7") }, -1 },
            { "an empty square", { at("e4") }, -1 },
            { "a piece without moves", { at("a1") }, -1 },
            { "another own piece drops both", { at("e2"), at("d2") }, -1 },
            { "the same square again", { at("e2"), at("e2") }, -1 },
            { "an illegal target", { at("e2"), at("e5") }, -1 },
            { "beside the board keeps it", { at("e2"), { 0, -1 } }, square("e2") },
        };
        for (const Row& row : rows) {
            ExplorerGameState fresh(fixture.databases());
            ExplorerBoard quiet(fresh, settings);
            for (const chessboard::BoardHit& hit : row.hits)
                quiet.input.tap(hit);
            EXPECT_EQ(quiet.input.from(), row.from) << row.name;
            EXPECT_EQ(fresh.moveTop(), 0) << row.name;
            EXPECT_TRUE(quiet.recorder.sounds.empty()) << row.name;
        }
    }

    // dragStarted reports whether the piece may be lifted at all. After g1f3 it is Black's turn,
    // which is why the returned drags use the g8 knight, and the last drag is refused because e4
    // is empty.
    TEST_F(ExplorerBoardRulesTest, DragAndDrop)
    {
        EXPECT_TRUE(input.dragStarted(at("g1")));
        input.dragEnded(at("f3"));
        EXPECT_EQ(lineTexts(game), (std::vector<std::string> { "g1f3" }));

        // Lifted where it was picked up, or dropped beside the board: it goes back.
        EXPECT_TRUE(input.dragStarted(at("g8")));
        input.dragEnded(at("g8"));
        EXPECT_EQ(input.from(), -1);
        EXPECT_TRUE(input.dragStarted(at("g8")));
        input.dragEnded({ 0, -1 });
        EXPECT_EQ(input.from(), -1);
        EXPECT_EQ(game.moveTop(), 1);
        EXPECT_FALSE(input.dragStarted(at("e4")));
    }

    // Reaching the last rank does not move the pawn yet. The two taps open the picker and the move
    // waits for promotionChosen, so moveTop stays 0 until the knight is picked. One sound is heard
    // by the time the picker is open and a second once the choice is made.
    TEST_F(ExplorerBoardRulesTest, PromotionAsksForThePiece)
    {
        PgnFile file;
        file.spliceIntoGames(testing::fenGame("7k/4P3/8/8/8/8/8/4K3 w - - 0 1"));
        ASSERT_TRUE(game.loadPgnGame(file, 0));
        clicks({ "e7", "e8" });
        EXPECT_EQ(recorder.promotion, (std::vector<int> { 4, 0 })) << "four White pieces";
        EXPECT_TRUE(input.promotionShown());
        EXPECT_EQ(game.moveTop(), 0);
        EXPECT_EQ(recorder.sounds, (std::vector<std::string> { "move" }));

        // Nothing else acts while the picker is open.
        input.arrowClicked(1);
        // The White king on e1 has moves, so with the picker closed this tap would select it.
        input.tap(at("e1"));
        EXPECT_TRUE(input.promotionShown());

        input.promotionChosen(chess::piece::whiteKnight);
        EXPECT_FALSE(input.promotionShown());
        EXPECT_EQ(recorder.closed, 1);
        EXPECT_EQ(lineTexts(game), (std::vector<std::string> { "e7e8=N" }));
        EXPECT_EQ(recorder.sounds.size(), 2u);
    }

    // The piece picked in the picker is the piece the pawn becomes, for either colour, on
    // either edge of the board.
    TEST(ExplorerBoardPromotion, ThePawnBecomesThePiecePicked)
    {
        using namespace chess::piece;
        // picked is a cell and not a piece: promotion() turns it into a piece of the pawn's
        // colour, so cell 3 is a whiteKnight in the first row and a blackKnight in the second.
        // line is compared with the move text and becomes with the man standing on the target
        // square.
        struct Row {
            const char* name;
            const char* fen;
            const char* from;
            const char* to;
            int picked; // the picker's cell, the queen's being 0
            const char* line;
            int32_t becomes;
        };
        // Between them the rows use cells 0 to 3 (queen, rook, bishop, knight), a plain advance
        // and a capture, and both corners of Black's last rank.
        const Row rows[] = {
            { "White, a knight on e8", "7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7", "e8", 3, "e7e8=N",
                whiteKnight },
            { "Black, a knight on a1", "4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2", "a1", 3, "a2a1=N",
                blackKnight },
            { "Black takes on b1, a rook", "4k3/8/8/8/8/8/p7/1N2K3 b - - 0 1", "a2", "b1", 1,
                "a2b1=R", blackRook },
            { "Black, a bishop on h1", "4k3/8/8/8/8/8/7p/K7 b - - 0 1", "h2", "h1", 2, "h2h1=B",
                blackBishop },
            { "Black, a queen on a1", "4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2", "a1", 0, "a2a1=Q",
                blackQueen },
        };
        for (const Row& row : rows) {
            testing::ExplorerDatabases fixture;
            ExplorerGameState game { fixture.databases() };
            settings::SharedSettings settings;
            ExplorerBoard board { game, settings };
            PgnFile file;
            file.spliceIntoGames(testing::fenGame(row.fen));
            ASSERT_TRUE(game.loadPgnGame(file, 0)) << row.name;
            board.input.tap(at(row.from));
            board.input.tap(at(row.to));
            // This has to be an ASSERT, since the lines below dereference offered. A failure ends
            // the whole test, so later rows are then not run.
            ASSERT_TRUE(board.recorder.offered) << row.name;
            EXPECT_EQ(board.recorder.offered->black(), rules::isBlackPiece(row.becomes))
                << row.name;
            board.input.promotionChosen(board.recorder.offered->promotion(row.picked));
            EXPECT_EQ(lineTexts(game), (std::vector<std::string> { row.line })) << row.name;
            EXPECT_EQ(game.board()[square(row.to)], row.becomes) << row.name;
        }
    }

    // Cancelling drops the selection together with the picker. The pawn is still on e7 and the
    // line is empty, so nothing of the move is left behind.
    TEST_F(ExplorerBoardRulesTest, ClosingThePickerMakesNoMove)
    {
        PgnFile file;
        file.spliceIntoGames(testing::fenGame("7k/4P3/8/8/8/8/8/4K3 w - - 0 1"));
        ASSERT_TRUE(game.loadPgnGame(file, 0));
        clicks({ "e7", "e8" });
        input.promotionCancelled();
        EXPECT_FALSE(input.promotionShown());
        EXPECT_EQ(input.from(), -1);
        EXPECT_EQ(game.moveTop(), 0);
        EXPECT_EQ(game.board()[square("e7")], chess::piece::whitePawn);
    }

    // Arrow 1 goes to the start, 2 one move back, 3 one move forward and 4 to the end. From ply 5
    // two steps back show ply 3, and playing g8f6 there replaces b8c6 and f1b5, which leaves a
    // line of four moves.
    TEST_F(ExplorerBoardRulesTest, Arrows)
    {
        testing::play(game, { "e2e4", "e7e5", "g1f3", "b8c6", "f1b5" });
        recorder.sounds.clear();
        input.arrowClicked(2);
        input.arrowClicked(2);
        EXPECT_EQ(game.scrollMoveTop(), 3);
        clicks({ "g8", "f6" });
        EXPECT_EQ(lineTexts(game), (std::vector<std::string> { "e2e4", "e7e5", "g1f3", "g8f6" }));

        // The clicked move was heard too, so the list is emptied again before the arrows are
        // checked.
        recorder.sounds.clear();
        input.arrowClicked(3);
        EXPECT_TRUE(recorder.sounds.empty()) << "at the end of the line";
        input.arrowClicked(1);
        EXPECT_EQ(game.scrollMoveTop(), 0);
        input.arrowClicked(3);
        // The jump to the start and the step forward together leave a single sound.
        EXPECT_EQ(recorder.sounds, (std::vector<std::string> { "move" }));
        input.arrowClicked(4);
        EXPECT_EQ(game.scrollMoveTop(), 4);
    }

    // The number tells the analysis how the line changed: 1, with the move, when the view went
    // forward by one move; 0 for a return to the start; 2 for a step back or a jump to the end.
    // When the position does not change, as with an illegal move or a step past the last move,
    // nothing is sent.
    TEST_F(ExplorerBoardRulesTest, AnalysisHearsHowTheLineChanged)
    {
        using Act = std::function<void(ExplorerGameState&, ExplorerBoardRules&)>;
        struct Row {
            const char* name;
            Act act;
            std::vector<std::string> heard;
        };
        // Puts a White pawn on e7 so that e7e8=N is a legal first move. The loading itself is not
        // heard by the recorder.
        const auto promotionLine = [](ExplorerGameState& line) {
            PgnFile file;
            file.spliceIntoGames(testing::fenGame("7k/4P3/8/8/8/8/8/4K3 w - - 0 1"));
            line.loadPgnGame(file, 0);
        };
        const Row rows[] = {
            { "a move played",
                [](ExplorerGameState&, ExplorerBoardRules& in) {
                    in.sendMove(coordinates("e2e4"));
                },
                { "1 e2e4" } },
            { "a promotion",
                [&](ExplorerGameState& line, ExplorerBoardRules& in) {
                    promotionLine(line);
                    in.sendMove(coordinates("e7e8=N"));
                },
                { "1 e7e8=N" } },
            { "an illegal move",
                [](ExplorerGameState&, ExplorerBoardRules& in) {
                    in.sendMove(coordinates("e2e5"));
                },
                {} },
            { "back to the start",
                [](ExplorerGameState& line, ExplorerBoardRules& in) {
                    // These setup moves go to the game and not through the rules, so the expected
                    // list holds just what the arrow caused.
                    testing::play(line, { "e2e4", "e7e5" });
                    in.arrowClicked(1);
                },
                { "0 " } },
            { "back one and forward one",
                [](ExplorerGameState& line, ExplorerBoardRules& in) {
                    testing::play(line, { "e2e4", "e7e5" });
                    // Going back from ply 2 names no move, while the step forward plays e7e5 again
                    // and names it.
                    in.arrowClicked(2);
                    in.arrowClicked(3);
                },
                { "2 ", "1 e7e5" } },
            { "forward at the end of the line",
                [](ExplorerGameState& line, ExplorerBoardRules& in) {
                    testing::play(line, { "e2e4" });
                    in.arrowClicked(3);
                },
                {} },
            { "to the end",
                [](ExplorerGameState& line, ExplorerBoardRules& in) {
                    testing::play(line, { "e2e4", "e7e5" });
                    in.arrowClicked(1);
                    in.arrowClicked(4);
                },
                { "0 ", "2 " } },
        };
        for (const Row& row : rows) {
            ExplorerGameState line { fixture.databases() };
            ExplorerBoard heard(line, settings);
            row.act(line, heard.rules);
            EXPECT_EQ(heard.recorder.analysis, row.heard) << row.name;
        }
    }

    // d8h4 mates, and the result code for a Black win is 1. While the result is on view a tap
    // selects nothing. Stepping back to ply 3 takes the result away and makes it Black's turn
    // again, so the d8 queen can be selected.
    TEST_F(ExplorerBoardRulesTest, ResultStopsTheBoardUntilSteppedBack)
    {
        testing::play(game, { "f2f3", "e7e5", "g2g4" });
        clicks({ "d8", "h4" });
        EXPECT_EQ(game.resultText(), "Player2 Wins");
        EXPECT_EQ(game.resultCode(), "1");
        input.tap(at("e1"));
        EXPECT_EQ(input.from(), -1);
        input.arrowClicked(2);
        EXPECT_EQ(game.resultText(), "");
        input.tap(at("d8"));
        EXPECT_EQ(input.from(), square("d8"));
    }

    // Plays to the edge of each kind of ending by taps. In the stalemate row the queen on f7
    // covers g8, g7 and h7 without attacking the king on h8. In the repetition row the start
    // position counts as the first occurrence, ply 4 is the second and ply 8 the third.
    TEST_F(ExplorerBoardRulesTest, ResultTexts)
    {
        struct Row {
            const char* name;
            std::string pgn;
            std::vector<const char*> moves;
            const char* text;
        };
        // The fifth field of a FEN counts the plies since the last capture or pawn move. From 99,
        // g1g2 makes it 100, fifty moves by each side, and the game is drawn; from 98 it becomes
        // 99 and play goes on. From 120 the three moves give 121, 122 and 123, so the count does
        // not land on 100.
        const Row rows[] = {
            { "checkmate by Black", "", { "f2f3", "e7e5", "g2g4", "d8h4" }, "Player2 Wins" },
            { "stalemate", testing::fenGame("7k/8/6Q1/8/8/8/8/K7 w - - 0 1"), { "g6f7" },
                "Stalemate" },
            { "bare kings after a White capture", testing::fenGame("7k/8/8/8/8/8/2n5/K7 w - - 0 1"),
                { "a1b1", "h8g8", "b1c2" }, "Draw/Mat" },
            { "knight shuffle, third time at ply 8", "",
                { "g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8" }, "Draw/Rep" },
            { "fifty moves", testing::fenGame("7k/8/8/8/8/8/8/K5R1 w - - 99 80"), { "g1g2" },
                "Draw/50" },
            { "one ply short of fifty moves", testing::fenGame("7k/8/8/8/8/8/8/K5R1 w - - 98 80"),
                { "g1g2" }, "" },
            // Only the hundredth ply ends the game, not every ply of a game set up past it.
            { "set up past fifty moves", testing::fenGame("7k/8/8/8/8/8/8/K5R1 w - - 120 101"),
                { "g1g2", "h8h7", "g2g3" }, "" },
        };
        for (const Row& row : rows) {
            ExplorerGameState fresh(fixture.databases());
            ExplorerBoard quiet(fresh, settings);
            PgnFile file;
            // An empty pgn stands for the standard start position, which a new game already has.
            if (!row.pgn.empty()) {
                file.spliceIntoGames(row.pgn);
                ASSERT_TRUE(fresh.loadPgnGame(file, 0)) << row.name;
            }
            for (const char* move : row.moves) {
                const std::string text(move);
                // The first two characters are the square to tap first and the next two the
                // second: "f2f3" becomes taps on f2 and f3. A promotion would open the picker and
                // wait there, so a row for this table must not contain one.
                quiet.input.tap(at(text.substr(0, 2).c_str()));
                quiet.input.tap(at(text.substr(2, 2).c_str()));
            }
            EXPECT_EQ(fresh.resultText(), row.text) << row.name;
        }
    }

    // With a server game in progress, taps and drags are refused even for a pawn that could move.
    // The arrows still work: e2e4 is put into the game directly and arrow 1 takes the view back to
    // ply 0.
    TEST_F(ExplorerBoardRulesTest, PlayingAServerGameTakesNoMoves)
    {
        rules.setIsPlaying(true);
        input.tap(at("e2"));
        EXPECT_EQ(input.from(), -1);
        EXPECT_FALSE(input.dragStarted(at("e2")));
        testing::play(game, { "e2e4" });
        input.arrowClicked(1);
        EXPECT_EQ(game.scrollMoveTop(), 0);
    }

    // The setting changes after the board was built, so the rules must look it up when a sound is
    // due and not keep the value from construction.
    TEST_F(ExplorerBoardRulesTest, SilentWithoutGameSounds)
    {
        settings.setGameSounds(false);
        clicks({ "e2", "e4" });
        input.arrowClicked(1);
        input.arrowClicked(3);
        EXPECT_TRUE(recorder.sounds.empty());
    }

    // sendMove takes a finished move without any selection on the board and returns whether it was
    // played. After e2e4 the pawn has left e2 and it is Black's turn, so e2e3 is refused and the
    // line keeps its one move.
    TEST_F(ExplorerBoardRulesTest, MovesFromTheListAreCheckedToo)
    {
        EXPECT_TRUE(rules.sendMove(coordinates("e2e4")));
        EXPECT_EQ(lineTexts(game), (std::vector<std::string> { "e2e4" }));
        EXPECT_FALSE(rules.sendMove(coordinates("e2e3")));
        EXPECT_EQ(game.moveTop(), 1);
    }

} // namespace
} // namespace corvane::openings
