/*
 * Drives a server board the way a user does and checks the command lines, the drawn position and
 * the announcements that come out. Taps and drags enter the shared input, which works on the rules
 * under test; a move then ends as a line at the recording sender, a question to the promotion
 * picker, a premove kept in the view state for its game, or a refusal. The game record stays at
 * what the server confirmed, and the view draws the user's unanswered move over it. Tests put a
 * game on the board first, then adjust variant, holdings or position on the record itself.
 */
#include "board/server_board_rules.h"

#include "board/support/board_fixtures.h"
#include "board/support/recording_sender.h"
#include "chessboard/board_input.h"
#include "protocol/game_events_listener.h"
#include "protocol/server_move_text.h"
#include "protocol/server_parser.h"
#include "protocol/server_variants.h"
#include "session/chat_log.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane::board {
namespace {

    using chess::kNoSquare;
    using testing::gameAt;
    using testing::kPromotionLine;
    using testing::kStartLine;
    using testing::RecordingSender;
    using testing::startGame;
    using Lines = std::vector<std::string>;

    // Keeps the name of each sound file asked for instead of playing it, so a test can tell the
    // buzzer from silence by whether the list is empty. The name is copied into a string because
    // the view passed in need not outlive the call.
    struct RecordingPlayer : platform::SoundPlayer {
        std::vector<std::string> played;
        void play(std::string_view file) override { played.emplace_back(file); }
    };

    // The server board's rules under the input every board shares.
    class ServerBoardRulesTest : public ::testing::Test, public chessboard::BoardInputListener {
    protected:
        ServerBoardRulesTest()
        {
            // The failure callback writes into the same list as the announcements, so a test sees
            // both in order, as in "selected e2" followed by "send failed".
            rules.setOnSendFailed([this] { events.push_back("send failed"); });
        }

        void inputChanged() override { ++redraws; }
        void promotionRequested(const chessboard::PromotionChoices& choices) override
        {
            events.push_back(std::string("promotion ") + (choices.black() ? "black" : "white"));
        }
        void promotionClosed() override { events.push_back("promotion closed"); }
        void announce(const std::string& text) override { events.push_back(text); }

        // Puts a game on the board with nothing left of the one before: the rules get the new
        // record, the move drawn ahead of the server's answer is dropped, and the input lets go of
        // its selection or open picker. Lines sent and events are kept, so a test that shows
        // several games has to clear them or count the earlier ones.
        void show(std::shared_ptr<session::GameState> game)
        {
            shown = std::move(game);
            rules.setGame(shown);
            view.dropShownMove();
            input.reset();
        }
        // Two clicks on real squares.
        void move(int from, int to)
        {
            // The first field is the arrow, 0 for none, and the second the square. Squares count
            // from a8 as 0 along each rank, so e2 is 6 * 8 + 4 = 52 and e4 is 4 * 8 + 4 = 36. The
            // first tap selects and the second names the destination, so a selection left over
            // from before would shift the meaning of both.
            input.tap({ 0, from });
            input.tap({ 0, to });
        }
        // The position drawn, the right way up.
        chess::Board drawn() const { return view.shownBoard(*shown); }

        // Members are built in the order written. The rules are handed the settings, sender,
        // sounds and view, and the input is handed the rules, so each has to stand below what it
        // is given.
        settings::SharedSettings settings;
        RecordingSender sender;
        RecordingPlayer player;
        chessboard::BoardSounds sounds { &player };
        BoardViewState view;
        ServerBoardRules rules { settings, sender, sounds, view };
        chessboard::BoardInput input { rules, *this };
        std::shared_ptr<session::GameState> shown;
        std::vector<std::string> events;
        int redraws = 0;
    };

    // Plays e2e4 once in each orientation and expects the same line, so turning the board may
    // change the drawing but not the square numbers the rules work with.
    TEST_F(ServerBoardRulesTest, MovesNameTheRealSquaresInEitherOrientation)
    {
        show(startGame("1", "0"));
        move(52, 36);
        EXPECT_EQ(sender.lines, Lines { "multi e2e4" });
        EXPECT_EQ(drawn()[36], chess::piece::whitePawn) << "shown before the server answers";
        EXPECT_EQ(drawn()[52], chess::piece::empty);
        EXPECT_EQ(shown->board(), startGame()->board()) << "the record waits for the server";

        // Black at the bottom: the same real squares make the same move.
        show(startGame("1", "1"));
        move(52, 36);
        EXPECT_EQ(sender.lines, (Lines { "multi e2e4", "multi e2e4" }));
        EXPECT_EQ(input.from(), kNoSquare);
        // Two selections and nothing else: a move that goes out adds no announcement of its own,
        // and neither does showing the second game.
        EXPECT_EQ(events, (Lines { "selected e2", "selected e2" }));
    }

    TEST_F(ServerBoardRulesTest, ChecksTheMoveBeforeSendingIt)
    {
        settings.setGameSounds(true);
        // In board terms the cases are g1f3, g1e2, f1d3 across the pawn on e2, e2e5 and e1e3. The
        // last is two squares straight ahead, which no king can do, yet it goes out, because
        // judging the king is left to the server.
        const struct {
            const char* name;
            int from;
            int to;
            bool sent;
        } cases[] = {
            { "knight jump", 62, 45, true },
            { "knight onto its own pawn", 62, 52, false },
            { "bishop through its own pawn", 61, 43, false },
            { "pawn three squares", 52, 28, false },
            { "king moves are left to the server", 60, 44, true },
        };
        for (const auto& c : cases) {
            show(startGame());
            sender.lines.clear();
            player.played.clear();
            move(c.from, c.to);
            EXPECT_EQ(sender.lines.size(), c.sent ? 1u : 0u) << c.name;
            // One comparison covers both outcomes: a move that was sent must leave the player
            // silent, and a refused one must have made it play something.
            EXPECT_EQ(player.played.empty(), c.sent) << c.name << ": the buzzer";
            EXPECT_EQ(input.from(), kNoSquare) << c.name;
            if (!c.sent) {
                EXPECT_EQ(drawn(), startGame()->board()) << c.name;
            }
        }
    }

    // Runs four rounds: both orientations, with and without an en passant square in the record.
    // The pawn goes from e5 (28) to the empty f6 (21), a diagonal step that is a capture just when
    // the record names f6.
    TEST_F(ServerBoardRulesTest, EnPassantOnlyOntoTheRecordsSquareInEitherOrientation)
    {
        // A White pawn on e5 beside a Black pawn on f5; the record names f6 or nothing.
        for (const char* flip : { "0", "1" }) {
            for (const char* square : { "f6", "" }) {
                const auto at = [](const char* name) { return *chess::squareFromName(name); };
                show(startGame("1", flip));
                // The record holds the real squares; the board is touched where it draws them.
                rules::Position& position = shown->position();
                // Leaves the two pawns alone on the board, without even kings, so that the en
                // passant square is what decides the result.
                position.board.fill(chess::piece::empty);
                position.board[static_cast<std::size_t>(*chess::squareFromName("e5"))]
                    = chess::piece::whitePawn;
                position.board[static_cast<std::size_t>(*chess::squareFromName("f5"))]
                    = chess::piece::blackPawn;
                // A name that gives no square becomes kNoSquare, which stands for no en passant
                // capture being open.
                position.enPassant = chess::squareFromName(square).value_or(chess::kNoSquare);
                sender.lines.clear();
                move(at("e5"), at("f6"));
                EXPECT_EQ(sender.lines.size(), *square ? 1u : 0u) << flip << " '" << square << "'";
                if (*square) {
                    // Shown at once as the rules core plays it: the pawn taken goes too.
                    EXPECT_EQ(drawn()[static_cast<std::size_t>(at("f6"))], chess::piece::whitePawn)
                        << flip;
                    EXPECT_EQ(drawn()[static_cast<std::size_t>(at("f5"))], chess::piece::empty)
                        << flip;
                }
            }
        }
    }

    TEST_F(ServerBoardRulesTest, VariantsBeyondTheGeneratorsOnlyRefuseOwnPieces)
    {
        for (const int32_t wild : { 9, 23, 24, 28, 40 }) {
            show(startGame());
            // Set on the record after the rules were given the game, so the variant has to be read
            // when the move is made.
            shown->setVariant(protocol::serverVariant(std::to_string(wild)));
            sender.lines.clear();
            // Takes the pawn from e2 to e6 (52 to 20), which no pawn can do in ordinary chess, and
            // it still goes out. The move after it takes the knight from g1 to f2 (62 to 53),
            // where its own pawn stands, so the count has to stay at one.
            move(52, 20);
            EXPECT_EQ(sender.lines, Lines { "multi e2e6" }) << wild;
            move(62, 53);
            EXPECT_EQ(sender.lines.size(), 1u) << wild << ": own piece";
        }
    }

    // Follows one pawn from e7 (12) to e8 (4). With auto-queen off, the second tap opens the
    // picker and the line waits for the choice, whose letter follows the equals sign. With
    // auto-queen on, the line goes out at once and without a suffix.
    TEST_F(ServerBoardRulesTest, PromotionAsksUnlessAutoQueen)
    {
        settings.setAutoQueen(false);
        show(gameAt(kPromotionLine, "1", "0"));
        move(12, 4);
        EXPECT_TRUE(input.promotionShown());
        EXPECT_EQ(input.from(), 12) << "the from square stays marked";
        EXPECT_EQ(events.back(), "promotion white");
        input.tap({ 0, 20 });
        EXPECT_EQ(input.from(), 12) << "the board takes no input while the picker is up";
        input.promotionChosen(chess::piece::whiteKnight);
        EXPECT_EQ(sender.lines, Lines { "multi e7e8=N" });
        EXPECT_EQ(drawn()[12], chess::piece::whitePawn) << "the server shows the new piece";
        EXPECT_FALSE(input.promotionShown());

        settings.setAutoQueen(true);
        show(gameAt(kPromotionLine, "1", "0"));
        move(12, 4);
        EXPECT_EQ(sender.lines.back(), "multi e7e8");
    }

    TEST_F(ServerBoardRulesTest, LosersAndGiveawayAlwaysAsk)
    {
        settings.setAutoQueen(true);
        for (const int32_t wild : { 17, 26 }) {
            show(gameAt(kPromotionLine, "1", "0"));
            shown->setVariant(protocol::serverVariant(std::to_string(wild)));
            move(12, 4);
            // Ends the test if no picker opened, as the choice below would then have no question
            // to answer. The variants run in this order, so the line for 17 ends in R and the one
            // for 26 in K.
            ASSERT_TRUE(input.promotionShown()) << wild;
            input.promotionChosen(wild == 26 ? chess::piece::whiteKing : chess::piece::whiteRook);
        }
        EXPECT_EQ(sender.lines, (Lines { "multi e7e8=R", "multi e7e8=K" }));
    }

    TEST_F(ServerBoardRulesTest, BlackPromotesOnAFlippedBoard)
    {
        settings.setAutoQueen(false);
        // Black at the bottom: d2 (51) to d1 (59).
        show(gameAt(kPromotionLine, "1", "1"));
        move(51, 59);
        EXPECT_EQ(events.back(), "promotion black");
        // The choice is given as a white piece although Black promotes: the line names just the
        // kind of piece, here Q.
        input.promotionChosen(chess::piece::whiteQueen);
        EXPECT_EQ(sender.lines, Lines { "multi d2d1=Q" });
    }

    // Tries three ways out of an open picker: clearing the selection, which announces that the
    // pawn was put down, resetting the input, and showing another game. None of them sends a line,
    // and a choice that arrives after the picker has closed is ignored.
    TEST_F(ServerBoardRulesTest, ThePickerCanBeCancelledAndClosesWithTheGame)
    {
        settings.setAutoQueen(false);
        show(gameAt(kPromotionLine, "1", "0"));
        move(12, 4);
        input.clearSelection();
        EXPECT_FALSE(input.promotionShown());
        EXPECT_EQ(input.from(), kNoSquare);
        EXPECT_EQ(events.back(), "de-selected e7");

        move(12, 4);
        input.reset();
        EXPECT_FALSE(input.promotionShown());
        EXPECT_EQ(events.back(), "promotion closed");

        move(12, 4);
        show(startGame());
        EXPECT_FALSE(input.promotionShown());
        EXPECT_EQ(events.back(), "promotion closed");
        input.promotionChosen(chess::piece::whiteQueen);
        EXPECT_TRUE(sender.lines.empty()) << "a picker of another game sends nothing";
    }

    TEST_F(ServerBoardRulesTest, DropsFromTheHoldings)
    {
        show(startGame("1", "0"));
        shown->setRatingType("Crazyhouse");
        shown->setVariant(protocol::serverVariant("23"));
        shown->position().board[36] = chess::piece::empty;
        // A hand cell is 101 plus its slot in this list, and Black's slot for a piece lies five
        // after White's. White holds one pawn (slot 0, cell 101) and Black two knights (slot 6,
        // cell 107). Cell 102 is slot 1, White's knights, whose count is zero, so the tap on it
        // selects nothing.
        shown->setHoldings({ 1, 0, 0, 0, 0, 0, 2, 0, 0, 0 });
        input.tap({ 0, 102 });
        EXPECT_EQ(input.from(), kNoSquare) << "no knight in hand";
        move(101, 36);
        EXPECT_EQ(sender.lines, Lines { "multi P@e4" });
        EXPECT_EQ(drawn()[36], chess::piece::whitePawn);

        // Black at the bottom drops a knight on f6 (21).
        show(startGame("1", "1"));
        shown->setRatingType("Crazyhouse");
        shown->setVariant(protocol::serverVariant("23"));
        shown->setHoldings({ 0, 0, 0, 0, 0, 0, 2, 0, 0, 0 });
        move(107, 21);
        // In a drop the case of the letter tells the side: P came from White's hand, n comes from
        // Black's.
        EXPECT_EQ(sender.lines.back(), "multi n@f6");
        // The shown position is the right way up: the knight stands on f6 itself.
        EXPECT_EQ(drawn()[static_cast<std::size_t>(*chess::squareFromName("f6"))],
            chess::piece::blackKnight);

        // A drop kept as a premove waits on its hand's cell: a click there takes it back.
        settings.setPreMove(true);
        show(startGame("-1", "1"));
        shown->setRatingType("Crazyhouse");
        shown->setVariant(protocol::serverVariant("23"));
        shown->setHoldings({ 0, 0, 0, 0, 0, 0, 2, 0, 0, 0 });
        move(107, 21);
        ASSERT_NE(view.premove(*shown), nullptr);
        // The stored piece has the white code, and a separate flag says that it comes from Black's
        // hand. Both are needed for from() to give cell 107 and not White's knight cell, 102.
        EXPECT_EQ(view.premove(*shown)->move.dropped, chess::piece::whiteKnight);
        EXPECT_TRUE(view.premove(*shown)->blackHand);
        EXPECT_EQ(view.premove(*shown)->from(), 107);
        input.tap({ 0, 107 });
        EXPECT_EQ(view.premove(*shown), nullptr);
    }

    // Relation -1 is a game the user plays with the opponent to move, where a move can be stored
    // but not sent. While premoves are switched off, the taps do not even select a piece.
    TEST_F(ServerBoardRulesTest, PremovesAreStoredNotSent)
    {
        show(startGame("-1", "0"));
        move(52, 36);
        EXPECT_EQ(input.from(), kNoSquare) << "without the premove setting taps do nothing";
        EXPECT_EQ(view.premove(*shown), nullptr);

        settings.setPreMove(true);
        move(52, 36);
        EXPECT_TRUE(sender.lines.empty());
        ASSERT_NE(view.premove(*shown), nullptr);
        EXPECT_EQ(view.premove(*shown)->move, rules::boardMove(52, 36));
        EXPECT_EQ(view.premove(*shown)->from(), 52);
        EXPECT_EQ(view.premove(*shown)->to(), 36);
        EXPECT_EQ(drawn(), startGame()->board()) << "the board waits for the server";

        // The first tap falls on g1, so e2 in the second is a destination, although it is also the
        // from square of the stored premove. The new premove replaces the old one. The same g1e2
        // is refused when made in turn; as a premove it may stand, since the pawn on e2 could be
        // captured before the knight gets there.
        move(62, 52);
        EXPECT_EQ(view.premove(*shown)->move, rules::boardMove(62, 52))
            << "a premove may take an own piece";

        input.tap({ 0, 62 });
        EXPECT_EQ(view.premove(*shown), nullptr) << "touching its from square cancels it";
        EXPECT_EQ(input.from(), kNoSquare);
    }

    // Hands the parser's news that the user is to move to the rules, as the presenter does.
    struct ToMoveForwarder : protocol::GameEventsListener {
        explicit ToMoveForwarder(ServerBoardRules& rules)
            : rules(rules)
        {
        }
        // The forwarder acts on userToMove alone; the other events are ignored, as they say
        // nothing about when a premove is due.
        void showGame(const std::shared_ptr<session::GameState>&) override { }
        void gameStarted(const std::shared_ptr<session::GameState>&) override { }
        void ownGameStarting() override { }
        void ownGameStarted() override { }
        void boardsChanged(const std::shared_ptr<session::GameState>&) override { }
        void gameEnded(bool) override { }
        void examiningChanged() override { }
        void clockChanged(std::string_view) override { }
        void userToMove(const std::shared_ptr<session::GameState>& game) override
        {
            rules.userToMove(*game);
        }
        void positionChanged(bool, bool) override { }
        void holdingsChanged(bool) override { }
        void moveRefused() override { }

        // Borrowed, so the rules have to outlive the forwarder. The fixture's member does, as the
        // forwarder is local to a test.
        ServerBoardRules& rules;
    };

    TEST_F(ServerBoardRulesTest, APremoveIsSentOnceWhenTheUserComesToMove)
    {
        session::ChatLog chatLog;
        session::ChatLog gameLog;
        // The parser gets a sender of its own, so that a line sent by the parser can be told from
        // one sent by the rules.
        RecordingSender parserSender;
        session::SessionState sessionState;
        protocol::ServerParser parser(settings, sessionState, chatLog, gameLog, parserSender);
        ToMoveForwarder forwarder(rules);
        parser.setListeners({ &forwarder, nullptr, nullptr, nullptr });
        // The number is the 7 that stands before the player names in the board lines below, which
        // ties those lines to this game.
        const auto game = parser.games().newGame("7");
        parser.games().setShownGame(game);
        {
            session::GameStart start;
            start.variant = protocol::serverVariant("0");
            start.ratingType = "Blitz";
            start.rated = true;
            start.whiteRating = "1500";
            start.blackRating = "1600";
            game->startGame(start);
        }
        // The position after White's e2e4. The B says that Black is to move, and the -1 after the
        // names says that the user plays and has to wait, which makes the knight move below a
        // premove.
        parser.feed(
            "<12> rnbqkbnr pppppppp -------- -------- ----P--- -------- PPPP-PPP RNBQKBNR B 4 1 "
            "1 1 1 0 7 WhiteUser BlackUser -1 5 0 39 39 300 300 1 P/e2-e4 (0:00) e4 0\n");
        settings.setPreMove(true);
        show(game);
        move(62, 45);
        ASSERT_NE(view.premove(*game), nullptr);
        EXPECT_EQ(view.premove(*game)->move, rules::boardMove(62, 45));
        EXPECT_TRUE(sender.lines.empty());

        const std::string userToMove
            = "<12> rnbqkbnr pppp-ppp -------- ----p--- ----P--- -------- PPPP-PPP RNBQKBNR W 4 "
              "1 1 1 1 0 7 WhiteUser BlackUser 1 5 0 39 39 300 300 2 P/e7-e5 (0:00) e5 0\n";
        // The line now has W and relation 1, and it arrives twice. The first time the news reaches
        // the rules through the forwarder, and they send the stored g1f3 and forget it. The second
        // time there is nothing left to send, so the total has to be one line.
        parser.feed(userToMove);
        parser.feed(userToMove);
        EXPECT_EQ(sender.lines, Lines { "multi g1f3" });
        EXPECT_TRUE(parserSender.lines.empty()) << "the parser holds no premove";
        EXPECT_EQ(view.premove(*game), nullptr);
    }

    TEST_F(ServerBoardRulesTest, APremoveWaitsInItsOwnGame)
    {
        settings.setPreMove(true);
        // Held in a local pointer because the fixture keeps just the game shown, and this one is
        // needed again after the second has replaced it.
        const auto first = startGame("-1");
        show(first);
        move(52, 36);
        const auto second = startGame("-1");
        show(second);
        EXPECT_EQ(view.premove(*second), nullptr) << "another game shows no premove";
        // The news names its game, and the premove is looked up by that game and not by what is on
        // the board. The second game has none, so nothing goes out; the first sends its own.
        rules.userToMove(*second);
        EXPECT_TRUE(sender.lines.empty());
        rules.userToMove(*first);
        EXPECT_EQ(sender.lines, Lines { "multi e2e4" }) << "sent though another game is shown";
    }

    // A premove goes out, once the user is to move, as the very line the same move sends in turn.
    TEST_F(ServerBoardRulesTest, APremoveSendsTheLineOfTheSameMoveMadeInTurn)
    {
        using namespace chess::piece;
        // Dereferences without a check, so each name in the table has to be a real square.
        const auto at = [](const char* name) { return *chess::squareFromName(name); };
        const session::Holdings whitePawnInHand { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
        const session::Holdings blackKnightInHand { 0, 0, 0, 0, 0, 0, 2, 0, 0, 0 };
        const struct {
            const char* name;
            const std::string& line;
            // The server's variant number and whether Black is drawn at the bottom.
            const char* variant;
            const char* flip;
            bool autoQueen;
            session::Holdings holdings;
            // Squares cleared on the record before the move, such as f1 and g1 to let the king
            // castle.
            std::vector<int> emptied;
            // A board square, or a hand cell such as 101 or 107 for a drop.
            int from;
            int to;
            // The piece picked when the picker asks, empty when it must not ask.
            int32_t picked;
            const char* sent;
        } cases[] = {
            { "a board move", kStartLine, "0", "0", true, {}, {}, at("g1"), at("f3"), empty,
                "multi g1f3" },
            { "a promotion to the piece picked", kPromotionLine, "0", "0", false, {}, {}, at("e7"),
                at("e8"), whiteKnight, "multi e7e8=N" },
            { "a promotion left to auto-queen", kPromotionLine, "0", "0", true, {}, {}, at("e7"),
                at("e8"), empty, "multi e7e8" },
            { "Black promotes with Black at the bottom", kPromotionLine, "0", "1", false, {}, {},
                at("d2"), at("d1"), whiteRook, "multi d2d1=R" },
            { "a giveaway pawn becomes a king", kPromotionLine, "26", "0", true, {}, {}, at("e7"),
                at("e8"), whiteKing, "multi e7e8=K" },
            { "a pawn from White's hand", kStartLine, "23", "0", true, whitePawnInHand, {}, 101,
                at("e4"), empty, "multi P@e4" },
            { "a knight from Black's hand, Black at the bottom", kStartLine, "23", "1", true,
                blackKnightInHand, {}, 107, at("f6"), empty, "multi n@f6" },
            { "a knight from Black's hand, White at the bottom", kStartLine, "23", "0", true,
                blackKnightInHand, {}, 107, at("f6"), empty, "multi n@f6" },
            { "a castle by the king's squares", kStartLine, "0", "0", true, {},
                { at("f1"), at("g1") }, at("e1"), at("g1"), empty, "multi e1g1" },
            { "a Chess960 castle by the king's squares", kStartLine, "22", "0", true, {},
                { at("f1"), at("g1") }, at("e1"), at("g1"), empty, "multi e1g1" },
        };
        settings.setPreMove(true);
        for (const auto& c : cases) {
            settings.setAutoQueen(c.autoQueen);
            for (const char* relation : { "1", "-1" }) {
                const std::string name
                    = std::string(c.name) + (*relation == '1' ? "" : ", premove");
                // Built anew for each pass, because the record is changed just below and a stored
                // premove belongs to its game.
                show(gameAt(c.line, relation, c.flip));
                shown->setVariant(protocol::serverVariant(c.variant));
                shown->setHoldings(c.holdings);
                for (const int square : c.emptied)
                    shown->position().board[static_cast<std::size_t>(square)] = empty;
                sender.lines.clear();
                move(c.from, c.to);
                // A premove asks for its piece when it is made, not when it goes out, so the
                // picker has to appear in both passes.
                EXPECT_EQ(input.promotionShown(), c.picked != empty) << name;
                if (c.picked != empty)
                    input.promotionChosen(c.picked);
                // The minus sign marks the premove pass, in which nothing may go out before the
                // news that the user is to move. That news is given by a direct call while the
                // record still says -1, so the rules have to act on the call itself.
                if (*relation == '-') {
                    EXPECT_TRUE(sender.lines.empty()) << name;
                    rules.userToMove(*shown);
                }
                EXPECT_EQ(sender.lines, Lines { c.sent }) << name;
            }
        }
    }

    // A click beside the board, given as kNoSquare, changes nothing in either state: a selected e2
    // stays selected, and with no selection nothing is picked. A second tap on e2 is what puts the
    // piece back.
    TEST_F(ServerBoardRulesTest, PuttingThePieceBackClearsTheSelection)
    {
        show(startGame());
        input.tap({ 0, 52 });
        input.tap({ 0, kNoSquare });
        EXPECT_EQ(input.from(), 52) << "a click beside the board keeps the selection";
        input.tap({ 0, 52 });
        EXPECT_EQ(input.from(), kNoSquare);
        input.tap({ 0, kNoSquare });
        input.tap({ 0, 36 });
        EXPECT_EQ(input.from(), kNoSquare) << "beside the board and empty squares pick nothing";
        EXPECT_TRUE(sender.lines.empty());
        EXPECT_EQ(events, (Lines { "selected e2", "de-selected e2" }));
    }

    TEST_F(ServerBoardRulesTest, WatchedGamesTakeNoMoves)
    {
        // Relations in which the user is not a player of the game. The first tap already selects
        // nothing, so no move can start.
        for (const char* relation : { "0", "-2", "-3" }) {
            show(startGame(relation));
            move(52, 36);
            EXPECT_EQ(input.from(), kNoSquare) << relation;
        }
        EXPECT_TRUE(sender.lines.empty());
    }

    TEST_F(ServerBoardRulesTest, ExamineArrowsSendServerSteps)
    {
        show(startGame("2"));
        // Arrows 1 and 2 go backward and 3 and 4 forward, the outer two with a count of 999. Arrow
        // 5, clicked after the loop, has no step and must add no line, which the exact list below
        // also checks.
        for (int arrow = 1; arrow <= 4; ++arrow)
            input.tap({ arrow, kNoSquare });
        input.arrowClicked(5);
        EXPECT_EQ(sender.lines,
            (Lines {
                "multi backward 999", "multi backward", "multi forward", "multi forward 999" }));
        move(52, 36);
        EXPECT_EQ(sender.lines.back(), "multi e2e4") << "the examiner moves as well";
    }

    TEST_F(ServerBoardRulesTest, ObservedGamesScrollBackLocally)
    {
        show(startGame("0"));
        for (const char* played : { "e2e4", "e7e5", "g1f3" })
            protocol::recordMove(*shown, played);
        ASSERT_EQ(shown->moveTop(), 3);
        // One step back from 3 undoes g1f3: f3 (45) is empty again, while the pawn from e7e5 still
        // stands on e5 (28).
        input.arrowClicked(2);
        EXPECT_EQ(shown->scrollMoveTop(), 2);
        EXPECT_EQ(shown->scrollBoard()[45], chess::piece::empty);
        EXPECT_EQ(shown->scrollBoard()[28], chess::piece::blackPawn);
        // Jumps to the start and then tries one step further, which must stay at 0. Arrows 4 and 3
        // below try the live end in the same way, where the limit is the 3 moves recorded.
        input.arrowClicked(1);
        input.arrowClicked(2);
        EXPECT_EQ(shown->scrollMoveTop(), 0) << "stops at the start";
        input.arrowClicked(3);
        EXPECT_EQ(shown->scrollMoveTop(), 1);
        input.arrowClicked(4);
        input.arrowClicked(3);
        EXPECT_EQ(shown->scrollMoveTop(), 3) << "stops at the live position";
        EXPECT_TRUE(sender.lines.empty());

        show(startGame("0"));
        shown->setVariant(protocol::serverVariant("23"));
        protocol::recordMove(*shown, "e2e4");
        // If this game scrolled, arrow 1 would take the count from 1 to 0.
        input.arrowClicked(1);
        EXPECT_EQ(shown->scrollMoveTop(), 1) << "crazyhouse games do not scroll back";
    }

    TEST_F(ServerBoardRulesTest, ARefusedMoveLeavesTheConfirmedPosition)
    {
        // Takes a copy of the position, as the game created here is gone once the statement ends.
        const auto confirmed = startGame()->board();
        show(startGame());
        move(52, 36);
        // The record still has White to move after e2e4, so d2d4 is accepted as well and drawn
        // over it. A single dropShownMove then has to take both moves away, not just the latest.
        move(51, 35);
        EXPECT_EQ(drawn()[35], chess::piece::whitePawn) << "a second move before the answer";
        view.dropShownMove();
        EXPECT_EQ(drawn(), confirmed);
        EXPECT_EQ(shown->board(), confirmed) << "the record never held the moves";
    }

    TEST_F(ServerBoardRulesTest, AMoveThatCouldNotBeSentIsTakenBack)
    {
        show(startGame());
        sender.fails = true;
        move(52, 36);
        EXPECT_EQ(drawn(), startGame()->board());
        EXPECT_EQ(events.back(), "send failed");
        // The sender still fails, so an arrow that tried to send would add another "send failed".
        // Two events, the selection of e2 and the one failure, mean that it did not try.
        input.arrowClicked(1);
        EXPECT_EQ(events.size(), 2u) << "arrows of a game that is not examined send nothing";
    }

    TEST_F(ServerBoardRulesTest, DragsMovePieces)
    {
        show(startGame());
        // True means that the press picked a piece up. Letting go on another square then makes the
        // move, as a second tap would.
        EXPECT_TRUE(input.dragStarted({ 0, 52 }));
        input.dragEnded({ 0, 36 });
        EXPECT_EQ(sender.lines, Lines { "multi e2e4" });

        show(startGame());
        input.dragStarted({ 0, 51 });
        // Ending a drag beside the board clears the selection, unlike a tap there, which keeps it.
        input.dragEnded({ 0, kNoSquare });
        EXPECT_EQ(input.from(), kNoSquare) << "a drag off the board";

        input.dragStarted({ 0, 51 });
        input.dragEnded({ 0, 51 });
        EXPECT_EQ(input.from(), kNoSquare) << "a drag back onto its own square";

        // The press of a click picks the piece up; the next click moves it.
        EXPECT_TRUE(input.dragStarted({ 0, 51 }));
        // No dragEnded comes in between, so the selection made by the press has to last until this
        // tap, which plays d2 (51) to d4 (35).
        input.tap({ 0, 35 });
        EXPECT_EQ(sender.lines.back(), "multi d2d4");
    }

} // namespace
} // namespace corvane::board
