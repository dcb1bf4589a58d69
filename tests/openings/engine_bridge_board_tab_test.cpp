/*
 * Checks the link between the board tab and the analysis engine: the FEN sent for a game, when
 * analysis may be offered, and when a trigger really sends something. A trigger puts work on a
 * dispatcher, and the engine's input is written when the test runs that queue. The tests read this
 * input as text, so it has to be emptied after any set-up that writes to it. Analysis is withheld
 * while the user plays a game, even if the game on the board is another one.
 */
#include "openings/engine_bridge_board_tab.h"

#include "openings/support/engine_bridge_fakes.h"
#include "rules/position_fen.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    using testing::startGame;

    TEST(AnalysisFen, ThePositionHasAllSixFields)
    {
        EXPECT_EQ(
            analysisFen(*startGame()), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        // Black's eleventh move, four plies after the last capture.
        auto game = startGame();
        // Only the placement is taken from this FEN. Its "-" for castling is dropped, and the game
        // keeps the rights it started with, which is why KQkq is expected. The side to move and
        // both counters are then set by hand.
        game->position().board
            = rules::readFen("r1bqkb1r/pppp1ppp/2n2n2/4p3/4P3/2N2N2/PPPP1PPP/R1BQKB1R w - - 0 1")
                  ->board;
        game->position().whiteToMove = false;
        game->position().halfmoveClock = 4;
        game->position().fullmoveNumber = 11;
        EXPECT_EQ(analysisFen(*game),
            "r1bqkb1r/pppp1ppp/2n2n2/4p3/4P3/2N2N2/PPPP1PPP/R1BQKB1R b KQkq - 4 11");
    }

    TEST(AnalysisFen, AGameShownWithBlackAtTheBottomGivesTheSamePosition)
    {
        const auto position = rules::readFen("r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1");
        ASSERT_TRUE(position);
        auto white = startGame();
        white->setPosition(*position);
        auto black = startGame();
        black->setPosition(*position);
        // Flipping changes how the board is drawn, not the position: White stays in the lower
        // ranks of the FEN and the en passant square is still d6, not its mirror image.
        black->setShownFlipped(true);
        EXPECT_EQ(analysisFen(*white), "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1");
        EXPECT_EQ(analysisFen(*black), analysisFen(*white));
    }

    TEST(AnalysisFen, FieldsOfTheRecord)
    {
        struct Case {
            const char* name;
            // The order is K, Q, k, q, as in a FEN. Index 3 is rook[1][1], Black's queen side, so
            // true, false, false, true leaves "Kq".
            std::array<bool, 4> rights;
            const char* enPassant;
            bool whiteToMove;
            std::string tail;
        };
        const Case cases[] = {
            { "no castling and no en passant", { false, false, false, false }, "", false,
                " b - - 0 1" },
            { "some castling", { true, false, false, true }, "e3", false, " b Kq e3 0 1" },
            { "every right, White to move", { true, true, true, true }, "", true, " w KQkq - 0 1" },
        };
        for (const Case& c : cases) {
            auto game = startGame();
            rules::CastlingRights& rights = game->position().castling;
            for (int i = 0; i < 4; ++i) {
                // A right exists as long as its rook square is set, so clearing the square takes
                // the right away.
                if (!c.rights[static_cast<std::size_t>(i)])
                    rights.rook[static_cast<std::size_t>(i / 2)][static_cast<std::size_t>(i % 2)]
                        = chess::kNoSquare;
            }
            // An empty name is no square and becomes "-" in the FEN. The e3 case stands on a board
            // where no pawn has moved, so the field is written as stored, without a check against
            // the pieces.
            game->position().enPassant
                = chess::squareFromName(c.enPassant).value_or(chess::kNoSquare);
            game->position().whiteToMove = c.whiteToMove;
            EXPECT_EQ(analysisFen(*game), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR" + c.tail)
                << c.name;
        }
    }

    TEST(AnalysisOffered, ForChessTheUserWatchesWhileNoGameIsPlayed)
    {
        using session::Relation;
        struct Case {
            const char* name;
            Relation relation;
            session::ServerVariant variant;
            Relation otherRelation;
            bool offered;
        };
        // The relation belongs to the shown game and otherRelation to a second open game. The last
        // case differs from the first in that second game alone, which is enough to withhold the
        // offer.
        const Case cases[] = {
            { "observing", Relation::Observing, { chess::Variant::Chess, true },
                Relation::Observing, true },
            { "observing an examined game", Relation::ObservingExamined,
                { chess::Variant::Chess, true }, Relation::Observing, true },
            { "no relation", Relation::IsolatedPosition, { chess::Variant::Chess, true },
                Relation::IsolatedPosition, true },
            { "examining", Relation::Examining, { chess::Variant::Chess, true },
                Relation::Observing, true },
            { "playing, to move", Relation::PlayingUserToMove, { chess::Variant::Chess, true },
                Relation::Observing, false },
            { "playing, opponent to move", Relation::PlayingOpponentToMove,
                { chess::Variant::Chess, true }, Relation::Observing, false },
            { "a variant", Relation::Observing, { chess::Variant::Crazyhouse, false },
                Relation::Observing, false },
            { "a shuffle", Relation::Observing, { std::nullopt, true }, Relation::Observing,
                false },
            { "observing while another game is played", Relation::Observing,
                { chess::Variant::Chess, true }, Relation::PlayingOpponentToMove, false },
        };
        for (const Case& c : cases) {
            auto shown = startGame(c.relation);
            shown->setVariant(c.variant);
            const session::OpenGames games { { "1", shown }, { "2", startGame(c.otherRelation) } };
            EXPECT_EQ(analysisOffered(*shown, games), c.offered) << c.name;
        }
    }

    // The members are public because the table in a test below reaches them through a
    // BoardTabBridgeTest reference. A test body belongs to a derived class, and protected members
    // can't be used from there through a reference to the base.
    class BoardTabBridgeTest : public ::testing::Test, public testing::BridgeParts {
    public:
        BoardTabBridgeTest()
        {
            boardTab_.setGame(game_);
            boardTab_.setPanelShown(true);
            bridge_.startStopAnalysis();
            // Starting the analysis may write to the engine, so its input is emptied last and the
            // tests see just what they cause themselves.
            xboard::emptyFile(files.input);
        }

        testing::QueuedDispatcher dispatcher_;
        EngineBridge bridge_ { engine, timer, AnalysisLabels {}, {} };
        BoardTabBridge boardTab_ { bridge_, dispatcher_ };
        std::shared_ptr<session::GameState> game_ = startGame();
    };

    // Sent ahead of each position. In the xboard protocol "exit" leaves analysis and "new" puts up
    // the standard start, so setboard has to come after them and analyze after setboard.
    const std::string kRestart = "exit\nnew\nlevel 0 1 1\npost\nhard\nforce\n";

    TEST_F(BoardTabBridgeTest, ThePositionGoesToTheEngineFromTheMainQueue)
    {
        boardTab_.updateEngineWithPosition();
        // Nothing may be written by the call itself, only once the queue runs.
        EXPECT_EQ(input(), "");
        dispatcher_.runAll();
        EXPECT_EQ(input(),
            kRestart
                + "setboard rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\nanalyze\n");
    }

    TEST_F(BoardTabBridgeTest, TriggersActOnlyWhenEverythingHolds)
    {
        struct Case {
            const char* name;
            std::function<void(BoardTabBridgeTest&)> change;
        };
        // Each change breaks one condition and leaves the others in force, so a case fails if its
        // own condition isn't checked.
        const Case cases[] = {
            { "the panel is hidden", [](auto& t) { t.boardTab_.setPanelShown(false); } },
            { "the user plays the game",
                [](auto& t) { t.game_->setRelation(session::Relation::PlayingOpponentToMove); } },
            { "no analysis runs", [](auto& t) { t.bridge_.stopAnalysis(); } },
            { "no board line yet", [](auto& t) { t.game_->setHasBoardLine(false); } },
            { "a variant",
                [](auto& t) {
                    t.game_->setVariant({ std::nullopt, true });
                } },
        };
        for (const Case& c : cases) {
            BoardTabBridgeTest& t = *this;
            // Game, panel and analysis state are set again for each case; otherwise the stopped
            // analysis of one case would keep the later ones silent for the wrong reason.
            t.game_ = startGame();
            t.boardTab_.setGame(t.game_);
            t.boardTab_.setPanelShown(true);
            engine.analysisStarted = true;
            c.change(t);
            // Emptied after the change, since stopping the analysis may itself write to the
            // engine.
            xboard::emptyFile(files.input);
            boardTab_.updateEngineWithPosition();
            dispatcher_.runAll();
            EXPECT_EQ(input(), "") << c.name;
        }
    }

    TEST_F(BoardTabBridgeTest, WithTheRegistryItFollowsTheShownGameAndTheGamesPlayed)
    {
        session::OpenGamesRegistry registry;
        BoardTabBridge followed(bridge_, dispatcher_, &registry);
        followed.setGame(game_);
        followed.setPanelShown(true);
        EXPECT_TRUE(followed.engineButtonOffered());
        // With no shown game in the registry, the tab still uses the game it was given, but the
        // registry by itself offers nothing.
        EXPECT_FALSE(analysisOffered(registry));

        auto shown = startGame(session::Relation::Examining);
        // Black to move tells this game apart from game_, so the FEN at the end proves which of
        // the two was sent.
        shown->position().whiteToMove = false;
        registry.setShownGame(shown);
        auto played = startGame(session::Relation::PlayingUserToMove);
        registry.setOpenGames({ { "3", shown }, { "4", played } });
        EXPECT_EQ(followed.shownGame(), shown);
        EXPECT_FALSE(followed.engineButtonOffered());
        EXPECT_FALSE(analysisOffered(registry));
        followed.updateEngineWithPosition();
        dispatcher_.runAll();
        EXPECT_EQ(input(), "");

        // The relation changes in place, with no call to the tab or the registry, so both must
        // read it afresh when asked.
        played->setRelation(session::Relation::IsolatedPosition);
        EXPECT_TRUE(followed.engineButtonOffered());
        EXPECT_TRUE(analysisOffered(registry));
        followed.updateEngineWithPosition();
        dispatcher_.runAll();
        EXPECT_NE(
            input().find("setboard rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1\n"),
            std::string::npos);
    }

    TEST_F(BoardTabBridgeTest, QueuedWorkOutlivingTheBridgeDoesNothing)
    {
        {
            // The tab is destroyed while its work is still queued. Analysis is running and the
            // game qualifies, so the input stays empty only because the queued work notices that
            // its tab is gone and doesn't touch it.
            BoardTabBridge shortLived(bridge_, dispatcher_);
            shortLived.setGame(game_);
            shortLived.setPanelShown(true);
            shortLived.updateEngineWithPosition();
        }
        dispatcher_.runAll();
        EXPECT_EQ(input(), "");
    }

} // namespace
} // namespace corvane::openings
