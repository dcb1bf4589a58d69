#include "openings/engine_bridge_board_tab.h"

#include "openings/support/engine_bridge_fakes.h"
#include "rules/position_fen.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    using testing::startGame;

    TEST(AnalysisFen, ThePositionHasAllSixFields)
    {
        EXPECT_EQ(analysisFen(*startGame(), "W"),
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        // Black's eleventh move, four plies after the last capture.
        auto game = startGame();
        game->board()
            = rules::readFen("r1bqkb1r/pppp1ppp/2n2n2/4p3/4P3/2N2N2/PPPP1PPP/R1BQKB1R")->board;
        game->setHalfmoveClock(4);
        game->setFullmoveNumber(11);
        EXPECT_EQ(analysisFen(*game, "B"),
            "r1bqkb1r/pppp1ppp/2n2n2/4p3/4P3/2N2N2/PPPP1PPP/R1BQKB1R b KQkq - 4 11");
    }

    TEST(AnalysisFen, AGameShownWithBlackAtTheBottomGivesTheSamePosition)
    {
        auto white = startGame();
        auto board = rules::readFen("r3k2r/8/8/3pP3/8/8/8/R3K2R")->board;
        white->board() = board;
        white->setEnpassantSquare("d6");
        auto black = startGame();
        chess::flipBoard(board);
        black->board() = board;
        black->setFlipType("1");
        black->setEnpassantSquare("d6");
        EXPECT_EQ(analysisFen(*white, "W"), "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1");
        EXPECT_EQ(analysisFen(*black, "W"), analysisFen(*white, "W"));
    }

    TEST(AnalysisFen, FieldsOfTheRecord)
    {
        struct Case {
            const char* name;
            std::string whiteShort, whiteLong, blackShort, blackLong, enPassant, side;
            std::optional<std::string> tail;
        };
        const Case cases[] = {
            { "no castling and no en passant", "", "", "", "", "", "B", " b - - 0 1" },
            { "some castling", "K", "", "", "q", "e3", "B", " b Kq e3 0 1" },
            { "any other side text is White", "K", "Q", "k", "q", "", "?", " w KQkq - 0 1" },
            { "a castling field with another letter", "Q", "", "", "", "", "W", std::nullopt },
            { "a castling field with a line feed", "K\n", "", "", "", "", "W", std::nullopt },
            { "an en-passant square off its rank", "", "", "", "", "e4", "W", std::nullopt },
            { "an en-passant field that is no square", "", "", "", "", "e3 quit", "W",
                std::nullopt },
        };
        for (const Case& c : cases) {
            auto game = startGame();
            game->setWhiteShort(c.whiteShort);
            game->setWhiteLong(c.whiteLong);
            game->setBlackShort(c.blackShort);
            game->setBlackLong(c.blackLong);
            game->setEnpassantSquare(c.enPassant);
            const auto fen = analysisFen(*game, c.side);
            const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
            EXPECT_EQ(fen, c.tail ? std::optional(start + *c.tail) : std::nullopt) << c.name;
        }
    }

    TEST(AnalysisOffered, ForChessTheUserWatchesWhileNoGameIsPlayed)
    {
        struct Case {
            const char* name;
            std::string relation;
            int wild;
            std::string otherRelation;
            bool offered;
        };
        const Case cases[] = {
            { "observing", "0", 0, "0", true },
            { "observing an examined game", "-2", 0, "0", true },
            { "no relation", "-3", 0, "-3", true },
            { "examining", "2", 0, "0", true },
            { "playing, to move", "1", 0, "0", false },
            { "playing, opponent to move", "-1", 0, "0", false },
            { "a variant", "0", 23, "0", false },
            { "observing while another game is played", "0", 0, "-1", false },
        };
        for (const Case& c : cases) {
            auto shown = startGame(c.relation);
            shown->setWild(c.wild);
            const session::OpenGames games { { "1", shown }, { "2", startGame(c.otherRelation) } };
            EXPECT_EQ(analysisOffered(*shown, games), c.offered) << c.name;
        }
    }

    class BoardTabBridgeTest : public ::testing::Test, public testing::BridgeParts {
    public:
        BoardTabBridgeTest()
        {
            boardTab_.setGame(game_);
            boardTab_.setPanelShown(true);
            bridge_.startStopAnalysis();
            xboard::emptyFile(files.input);
        }

        testing::QueuedDispatcher dispatcher_;
        EngineBridge bridge_ { settings, files, launcher, timer, AnalysisLabels {}, {} };
        BoardTabBridge boardTab_ { bridge_, dispatcher_ };
        std::shared_ptr<session::GameState> game_ = startGame();
    };

    const std::string kRestart = "exit\nnew\nlevel 0 1 1\npost\nhard\nforce\n";

    TEST_F(BoardTabBridgeTest, ThePositionGoesToTheEngineFromTheMainQueue)
    {
        boardTab_.updateEngineWithPosition();
        EXPECT_EQ(input(), "");
        dispatcher_.runAll();
        EXPECT_EQ(input(),
            kRestart
                + "setboard rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\nanalyze\n");
    }

    TEST_F(BoardTabBridgeTest, AMoveUpdateSendsThePositionWhileTheRecordHasNoLastMove)
    {
        game_->setEngineLastMove("none");
        game_->setSideToMove("B");
        boardTab_.updateEngineWithMove();
        dispatcher_.runAll();
        EXPECT_EQ(input(),
            kRestart
                + "setboard rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1\nanalyze\n");

        xboard::emptyFile(files.input);
        game_->setEngineLastMove("g8f6");
        EXPECT_EQ(boardTab_.lastMoveForEngine(), "g8f6");
        boardTab_.updateEngineWithMove();
        dispatcher_.runAll();
        EXPECT_EQ(input(), "g8f6\n");
    }

    TEST_F(BoardTabBridgeTest, TriggersActOnlyWhenEverythingHolds)
    {
        struct Case {
            const char* name;
            std::function<void(BoardTabBridgeTest&)> change;
        };
        const Case cases[] = {
            { "the panel is hidden", [](auto& t) { t.boardTab_.setPanelShown(false); } },
            { "the user plays the game", [](auto& t) { t.game_->setRelationToGame("-1"); } },
            { "no analysis runs", [](auto& t) { t.bridge_.stopAnalysis(); } },
            { "no side to move", [](auto& t) { t.game_->setSideToMove(" "); } },
            { "a variant", [](auto& t) { t.game_->setWild(1); } },
        };
        for (const Case& c : cases) {
            BoardTabBridgeTest& t = *this;
            t.game_ = startGame();
            t.boardTab_.setGame(t.game_);
            t.boardTab_.setPanelShown(true);
            settings.setAnalysisStarted(true);
            c.change(t);
            xboard::emptyFile(files.input);
            boardTab_.updateEngineWithPosition();
            boardTab_.updateEngineWithMove();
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
        EXPECT_FALSE(analysisOffered(registry));

        auto shown = startGame("2");
        shown->setSideToMove("B");
        registry.setShownGame(shown);
        auto played = startGame("1");
        registry.setOpenGames({ { "3", shown }, { "4", played } });
        EXPECT_EQ(followed.shownGame(), shown);
        EXPECT_FALSE(followed.engineButtonOffered());
        EXPECT_FALSE(analysisOffered(registry));
        followed.updateEngineWithPosition();
        dispatcher_.runAll();
        EXPECT_EQ(input(), "");

        played->setRelationToGame("-3");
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
