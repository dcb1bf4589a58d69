/*
 * Plays whole games through the play loop and the game actions, with the task queues, time,
 * timers, sounds and speech held by a setup object that the tests step by hand. A human move goes
 * in through playerMove; against the computer it leaves a search queued, and the answer comes back
 * later as a reply that the loop accepts, delays or drops. The tests then read the game, the
 * spoken sentences, the sounds and the saved file. The game's settings must be in place before the
 * first move, and queued work moves on only when a test runs it.
 */
#include "offline/offline_play_loop.h"

#include "offline/game_actions.h"
#include "offline/game_text.h"
#include "offline/offline_game.h"
#include "offline/support/game_setup.h"
#include "offline/support/play_loop_setup.h"
#include "support/full_disk.h"
#include "support/hostile_entries.h"

#include "rules/move_text.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvane::offline {
namespace {

    using testing::LoopSetup;
    using testing::playReal;

    // Returns 0 whatever the bound, so a game started with it has the same opening position in
    // each run.
    const UniformRandom kFirst = [](std::uint32_t) { return 0u; };

    // The variant is set before the start because the opening position depends on it, as in
    // Chess960. No search begins here: when the computer has White, the test must call
    // startComputerMove itself.
    void newGame(LoopSetup& setup, Variant variant, bool playerWhite, bool enginePlay = true)
    {
        setup.game.variant = variant;
        setup.game.setPlayers(playerWhite, enginePlay);
        setup.game.startNewGame(kFirst);
    }

    // The human's move: the first legal one, a promotion making a queen.
    void playFirstLegal(LoopSetup& setup)
    {
        // The function returns straight after the move, because the list belongs to the position
        // before it. With no legal move it does nothing.
        for (const rules::Move& move : setup.game.legalMoves()) {
            if (move.promotion == 0 || move.promotion == chess::piece::whiteQueen) {
                setup.loop.playerMove(move);
                return;
            }
        }
    }

    int count(const std::vector<std::string>& list, const std::string& item)
    {
        return static_cast<int>(std::count(list.begin(), list.end(), item));
    }

    // The human has White and moves first, so an odd number of plies gives the human one more than
    // the computer: after 7 plies the human has made (7 + 1) / 2 = 4, and that many move sounds
    // are expected.
    TEST(PlayLoop, AGameAgainstTheComputerEndsSavedAndEveryMoveSpoken)
    {
        LoopSetup setup;
        newGame(setup, Variant::ThreeChecks, true);
        // The cap of 300 plies turns a game that never ends into a failed assertion instead of a
        // hang. Each pass makes one ply, by the computer if it is busy and by the human otherwise.
        for (int ply = 0; ply < 300 && !setup.game.finished(); ++ply) {
            if (setup.loop.computerBusy())
                setup.answer();
            else
                playFirstLegal(setup);
        }
        ASSERT_TRUE(setup.game.finished()) << "no result within 300 plies";
        EXPECT_FALSE(setup.loop.computerBusy());
        EXPECT_NE(pgnResult(setup.game.result, setup.game.playerWhite), "*");
        const std::string saved = setup.savedGames();
        EXPECT_NE(saved.find("[Variant \"Three-check\"]"), std::string::npos) << saved;
        EXPECT_NE(
            saved.find("{" + std::string(resultText(setup.game.result)) + "}"), std::string::npos)
            << saved;
        // Where it went is shown and said once, with the result.
        const std::string where = "Game saved as zivududoza-quorixchess-saved.pgn in "
            + setup.folder.path().string() + ".";
        // Comparing the whole list also catches a second save message, which a search for the text
        // alone would let through.
        EXPECT_EQ(setup.saves, (std::vector<std::string> { where }));
        // One sentence per ply, the last one with the result.
        ASSERT_EQ(static_cast<int>(setup.said.size()), setup.game.moveTop());
        EXPECT_NE(setup.said.back().find(resultText(setup.game.result)), std::string::npos);
        EXPECT_TRUE(setup.said.back().ends_with(where)) << setup.said.back();
        // Untimed: the human's moves sound, the computer's do not.
        EXPECT_EQ(count(setup.sounds.played, "move_hit_hurt.wav"), (setup.game.moveTop() + 1) / 2);
        // The end sound has to come after the sound of the last move, so it is the last one in the
        // list.
        EXPECT_EQ(setup.sounds.played.back(), "ios_game_end.wav");
        EXPECT_TRUE(setup.game.resetQuorixHash) << "a finished game frees the hash table";
    }

    // A fast reply in an untimed game is held back by a one-shot wait. The move is made when the
    // timer fires, not when the search ends, and the loop counts as busy during the wait so that
    // the human cannot move in between.
    TEST(PlayLoop, AnEarlyUntimedReplyWaitsForHalfASecond)
    {
        LoopSetup setup;
        ASSERT_EQ(testing::appendText(setup.game, "e2e4"), true);
        // The move list is empty again after this, so the human's move below is ply 1 and the
        // reply is ply 2.
        setup.game.truncateMoves(0);
        playFirstLegal(setup);
        ASSERT_TRUE(setup.loop.computerBusy());
        // The order matters: the background queue runs the search, the time then moves on by 3 ms,
        // and the main queue hands over the result. The loop so sees a search of 3 ms and waits
        // for the rest of the half second, 500 - 3 = 497 ms.
        testing::QueuedDispatcher::runAll(setup.dispatcher.background);
        setup.now += 0.003;
        testing::QueuedDispatcher::runAll(setup.dispatcher.main);
        ASSERT_TRUE(setup.reply.isActive());
        EXPECT_NEAR(setup.reply.interval().count(), 497, 2);
        EXPECT_EQ(setup.game.moveTop(), 1);
        EXPECT_TRUE(setup.loop.computerBusy()) << "busy until the reply is made";
        setup.reply.fire();
        EXPECT_EQ(setup.game.moveTop(), 2);
        EXPECT_FALSE(setup.loop.computerBusy());
    }

    // In a timed game waiting would cost the computer its own time, so the reply is made without
    // the timer. The computer's move sounds too, which gives two move sounds after two plies.
    TEST(PlayLoop, ATimedReplyComesAtOnceWithItsSoundAndTheHumansClockRuns)
    {
        LoopSetup setup;
        setup.game.timedGame = true;
        setup.game.timeControl = 180;
        playFirstLegal(setup);
        EXPECT_TRUE(setup.clock.isActive()) << "the computer's clock runs while it thinks";
        setup.answer(0.003);
        EXPECT_FALSE(setup.reply.isActive());
        EXPECT_EQ(setup.game.moveTop(), 2);
        EXPECT_EQ(count(setup.sounds.played, "move_hit_hurt.wav"), 2);
        EXPECT_TRUE(setup.game.whiteClockRunning);
        EXPECT_TRUE(setup.clock.isActive());
        // White starts the second move with the full 180 seconds; 2.5 seconds later 177.5 are
        // left, and the display drops the half second: 2:57.
        setup.now += 2.5;
        setup.clock.fire();
        EXPECT_EQ(setup.game.whiteClock, "2:57") << "the first move is free";
    }

    // With no engine, both sides' moves come in through playerMove and nothing may be queued in
    // the background. Black mates here, and since the human has White the winner is named Player2
    // and the code is 0-1.
    TEST(PlayLoop, TwoPlayersStartNoSearchAndPlayer2CanWin)
    {
        LoopSetup setup;
        newGame(setup, Variant::Chess, true, false);
        // Each text is looked up just before its move is made, since legalMove goes by the current
        // position. An illegal text would give an empty optional, which must not be dereferenced.
        for (const char* ply : { "f2f3", "e7e5", "g2g4", "d8h4" })
            setup.loop.playerMove(*setup.game.legalMove(ply));
        EXPECT_TRUE(setup.dispatcher.background.empty());
        EXPECT_EQ(resultText(setup.game.result), "Player2 Wins");
        EXPECT_EQ(pgnResult(setup.game.result, setup.game.playerWhite), "0-1");
        EXPECT_NE(setup.savedGames().find("[Black \"Player2\"]"), std::string::npos);
    }

    // A link, a FIFO or a folder in the saved-games file's place: the finished game goes
    // nowhere else, and the screen is told which file failed.
    TEST(PlayLoop, ASaveThatIsRefusedIsToldToTheScreen)
    {
        for (const corvane::testing::Hostile kind : corvane::testing::kHostileEntries) {
            // A new setup for each kind gives it a game and failure list of its own, so the count
            // of one failure below holds for this kind alone.
            LoopSetup setup;
            const auto file = setup.folder.path() / kSavedGamesFile;
            // The entry stands in the file's place before the game begins, so the save at the mate
            // runs into it.
            corvane::testing::HostileEntry entry(file, kind);
            newGame(setup, Variant::Chess, true, false);
            ::testing::internal::CaptureStderr();
            for (const char* ply : { "f2f3", "e7e5", "g2g4", "d8h4" })
                setup.loop.playerMove(*setup.game.legalMove(ply));
            ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(resultText(setup.game.result), "Player2 Wins");
            EXPECT_TRUE(entry.untouched()) << corvane::testing::hostileName(kind);
            // This must stop the test when the list is empty, because the next check reads its
            // first element.
            ASSERT_EQ(setup.failures.size(), 1u) << corvane::testing::hostileName(kind);
            EXPECT_NE(setup.failures[0].find(file.string()), std::string::npos)
                << setup.failures[0];
        }
    }

    // A disk that fills while a finished game is saved: the screen is told, and the file is as
    // it was before, so the next game saved follows the last whole one.
    TEST(PlayLoop, ASaveOnAFullDiskLeavesTheFileAsItWas)
    {
        LoopSetup setup;
        const auto file = setup.folder.path() / kSavedGamesFile;
        const std::string before = "[Event \"earlier\"]\n\n1. e4 *\n\n";
        // The temporary stream is closed at the end of this statement, so the earlier game is
        // fully written before the disk is made to fill.
        std::ofstream(file, std::ios::binary) << before;
        newGame(setup, Variant::Chess, true, false);
        {
            // The disk object lives only inside this block: the mating move, and with it the save,
            // happens while it is in force, and the file is read back after it is gone.
            corvane::testing::FullDisk disk(file, 40);
            ::testing::internal::CaptureStderr();
            for (const char* ply : { "f2f3", "e7e5", "g2g4", "d8h4" })
                setup.loop.playerMove(*setup.game.legalMove(ply));
            ::testing::internal::GetCapturedStderr();
        }
        EXPECT_EQ(resultText(setup.game.result), "Player2 Wins");
        ASSERT_EQ(setup.failures.size(), 1u);
        EXPECT_NE(setup.failures[0].find(file.string()), std::string::npos) << setup.failures[0];
        EXPECT_EQ(setup.savedGames(), before);
    }

    TEST(PlayLoop, MovingFromAnEarlierPositionDropsTheLaterPlies)
    {
        LoopSetup setup;
        newGame(setup, Variant::Chess, true, false);
        ASSERT_EQ(playReal(setup.game, { "e2e4", "e7e5", "g1f3" }), 3);
        // Scrolling back to one ply puts Black on move after e2e4. The new c7c5 then replaces both
        // e7e5 and g1f3, so three plies become two.
        setup.game.setScrollMoveTop(1);
        setup.loop.playerMove(*setup.game.legalMove("c7c5"));
        EXPECT_EQ(setup.game.moveTexts(), (std::vector<std::string> { "e2e4", "c7c5" }));
    }

    // Stopping leaves the human's move in place and drops the computer's answer. Resuming starts a
    // search for the same position, and its reply is then made as ply 2.
    TEST(PlayLoop, AStoppedSearchIsForgottenAndCanBeResumed)
    {
        LoopSetup setup;
        playFirstLegal(setup);
        setup.loop.stopComputerMove();
        EXPECT_FALSE(setup.loop.computerBusy());
        // Whatever the stopped search left in the queues is run here; the ply count must stay at
        // 1.
        setup.answer();
        EXPECT_EQ(setup.game.moveTop(), 1);
        setup.loop.resumeComputerMove();
        EXPECT_TRUE(setup.loop.computerBusy());
        setup.answer();
        EXPECT_EQ(setup.game.moveTop(), 2);
    }

    // The computer has White, and the thinking line has to name squares as the move list does, not
    // in the engine's own numbering. Nobody has a man in hand on the first ply, so the move is a
    // plain one of four characters, such as e2e4, and can be compared with the start of the line.
    TEST(PlayLoop, ThinkingOfABlackHumanInCrazyhouseNamesTheRealSquares)
    {
        LoopSetup setup;
        setup.settings.setShowThinking(true);
        newGame(setup, Variant::Crazyhouse, false);
        setup.loop.startComputerMove();
        setup.answer();
        ASSERT_EQ(setup.game.moveTop(), 1);
        const std::string first = setup.game.thinkingLine.substr(0, 4);
        EXPECT_EQ(first, setup.game.moveTexts()[0]) << setup.game.thinkingLine;
        EXPECT_NE(setup.game.thinkingScore.find("Depth: "), std::string::npos);
    }

    TEST(PlayLoop, ThinkingInChessIsWrittenInSan)
    {
        LoopSetup setup;
        setup.settings.setShowThinking(true);
        newGame(setup, Variant::Chess, false);
        setup.loop.startComputerMove();
        setup.answer();
        ASSERT_EQ(setup.game.moveTop(), 1);
        // The line opens with the move just played, as the last-move text names it ("1 e4 ").
        const std::string played = setup.game.lastMove().substr(2);
        // For 1 e4 the text cut above is "e4 " with its trailing space; leaving out the last
        // character compares only "e4". A knight move would compare three characters.
        EXPECT_EQ(setup.game.thinkingLine.substr(0, played.size() - 1),
            played.substr(0, played.size() - 1));
    }

    // The search keeps no promotion piece in its line: the line shows the piece of the move
    // played, and the moves after it follow from the position that piece makes.
    TEST(PlayLoop, ThinkingShowsTheUnderPromotionPlayed)
    {
        // The played text picks the reply's move through legalMove, and the shown text is the
        // whole thinking line expected for it.
        struct Row {
            const char* name;
            Variant variant;
            const char* played;
            const char* shown;
        };
        const Row rows[] = {
            // A queen would attack b7: the king's step is legal only after the rook. (Black keeps
            // a pawn: a loser's side left with its king alone has won already.)
            { "loser's rook, in SAN", Variant::Losers, "c7c8=R", "c8=R Kb7" },
            { "giveaway rook, in coordinates", Variant::Giveaway, "c7c8=R", "c7c8=R a8b7" },
            { "giveaway king", Variant::Giveaway, "c7c8=K", "c7c8=K a8b7" },
        };
        for (const Row& row : rows) {
            LoopSetup setup;
            setup.settings.setShowThinking(true);
            setup.game = testing::gameFrom("k7/2P5/8/8/8/8/p7/7K", row.variant, false);
            // The engine plays White and numbers the squares from its side.
            const auto engineMove = [](const char* from, const char* to) {
                return quorix::EngineMove { quorix::engineSquare(
                                                *chess::squareFromName(from), true),
                    quorix::engineSquare(*chess::squareFromName(to), true) };
            };
            // An engine move here is just a pair of squares, so c7 to c8 says nothing of the new
            // piece. That comes from reply.move, which is why thinkingMovesOf gets it along with
            // the line.
            quorix::SearchProgress progress;
            progress.pvLength = 2;
            progress.pv[0] = engineMove("c7", "c8");
            progress.pv[1] = engineMove("a8", "b7");
            EngineReply reply;
            reply.status = EngineReply::Status::move;
            reply.move = setup.game.legalMove(row.played);
            ASSERT_TRUE(reply.move) << row.name;
            // The line is turned into moves before computerReplied is called, because it has to be
            // read from the position in which c7c8 has not yet been played.
            reply.thinkingMoves = thinkingMovesOf(progress, setup.game.position(), reply.move);
            reply.generation = setup.game.generation();
            setup.loop.computerReplied(reply);
            EXPECT_EQ(setup.game.thinkingLine, row.shown) << row.name;
        }
    }

    // Outside SAN the line writes a drop with the dropped man's letter in lower case.
    TEST(PlayLoop, ThinkingInCrazyhouseWritesDropsInLowerCase)
    {
        LoopSetup setup;
        setup.settings.setShowThinking(true);
        setup.game = testing::gameFrom(
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", Variant::Crazyhouse, false);
        // Each side captures a pawn in these four plies, so White has one to drop. White, the
        // engine's side, is on move, and Black's queen stands on d5, one diagonal step from e4.
        ASSERT_EQ(testing::playReal(setup.game, { "e2e4", "d7d5", "e4d5", "d8d5" }), 4);
        quorix::SearchProgress progress;
        progress.pvLength = 2;
        // The engine plays White: its pawn from its hand to e4, then the queen takes it.
        progress.pv[0] = { -1, quorix::engineSquare(*chess::squareFromName("e4"), true) };
        progress.pv[1] = { quorix::engineSquare(*chess::squareFromName("d5"), true),
            quorix::engineSquare(*chess::squareFromName("e4"), true) };
        EngineReply reply;
        reply.status = EngineReply::Status::move;
        reply.move = setup.game.legalMove("P@e4");
        ASSERT_TRUE(reply.move);
        reply.thinkingMoves = thinkingMovesOf(progress, setup.game.position(), reply.move);
        reply.generation = setup.game.generation();
        setup.loop.computerReplied(reply);
        // The text given to legalMove has a capital P, while the line shows p@e4. The queen's
        // capture appears as bare squares, with no capture sign.
        EXPECT_EQ(setup.game.thinkingLine, "p@e4 d5e4");
    }

    TEST(PlayLoop, ARefusedReplyNeverStallsTheGame)
    {
        // Builds a reply by hand from a move text: an empty text gives a reply without a move, and
        // any other text gives one with a move, legal or not.
        const auto reply = [](const OfflineGame& game, const char* text) {
            EngineReply r;
            r.status = *text ? EngineReply::Status::move : EngineReply::Status::noMove;
            // A text naming no legal move stands for a move of the core the game refuses.
            r.move = *text ? game.legalMove(text) : std::nullopt;
            // legalMove finds nothing for a1a1, so the move is made straight from the text;
            // otherwise a reply with the status "move" would carry none.
            if (!r.move && *text)
                r.move = rules::boardMoveOfText(text);
            r.generation = game.generation();
            return r;
        };
        // In giveaway castling ignores attacks: the reply that once stalled the game stands.
        LoopSetup castles;
        // The rook's capture on a8 puts the king in check along the empty eighth rank, so castling
        // there is legal only where attacks do not count. The knight on h7 shuts the h-file:
        // without it Black's rook could take on h1, and a capture is compulsory in giveaway.
        castles.game = testing::gameFrom("r3k2r/7n/8/8/8/8/8/R3K2R", Variant::Giveaway);
        castles.loop.playerMove(*castles.game.legalMove("a1a8"));
        castles.loop.computerReplied(reply(castles.game, "e8g8"));
        EXPECT_EQ(castles.game.moveTexts(), (std::vector<std::string> { "a1a8", "e8g8" }));
        EXPECT_FALSE(castles.loop.computerBusy());

        // A reply the game refuses, or none while the computer has legal moves: no move is made
        // that nobody chose; the computer forfeits, and the game ends saved with the human's win.
        for (const char* text : { "a1a1", "" }) {
            LoopSetup refused;
            newGame(refused, Variant::Chess, true);
            playFirstLegal(refused);
            refused.answer();
            playFirstLegal(refused);
            ASSERT_TRUE(refused.loop.computerBusy());
            // The real search is stopped first, so that only the reply made by hand can arrive.
            // That reply is built after the stop and so carries the generation then in force.
            refused.loop.stopComputerMove();
            refused.loop.computerReplied(reply(refused.game, text));
            // Two human plies and one by the computer are on the board; the refused reply must not
            // add a fourth.
            EXPECT_EQ(refused.game.moveTop(), 3) << "\"" << text << "\"";
            EXPECT_EQ(refused.game.result, GameResult::PlayerWins) << "\"" << text << "\"";
            EXPECT_FALSE(refused.loop.computerBusy());
            EXPECT_NE(refused.said.back().find("Player Wins"), std::string::npos);
            EXPECT_NE(refused.savedGames().find("{Player Wins}"), std::string::npos);
        }

        // No move at all: the game ends with its result shown.
        LoopSetup none;
        // The human is Black, so the computer has the white pawn on a2, which the pawn on a3
        // blocks. In giveaway the side that cannot move wins, hence no forfeit here but a win for
        // the computer.
        none.game = testing::gameFrom("8/8/8/8/8/p7/P7/8", Variant::Giveaway, false);
        none.loop.computerReplied(reply(none.game, ""));
        EXPECT_EQ(resultText(none.game.result), "Quorix Wins");
        EXPECT_EQ(pgnResult(none.game.result, none.game.playerWhite), "1-0");
        EXPECT_NE(none.said.back().find("Quorix Wins"), std::string::npos);
    }

    // Against the computer it is the human who resigns, whoever is on move; between two players it
    // is the side on move. In the last row the human has Black and White is on move, so Player2
    // resigns and the code is 0-1.
    struct ResignRow {
        const char* name;
        bool enginePlay;
        bool playerWhite;
        std::vector<std::string> plies;
        const char* text;
        const char* code;
    };

    TEST(GameActions, Resign)
    {
        const ResignRow rows[] = {
            { "the human as White", true, true, {}, "Player Resigns", "0-1" },
            { "the human as Black", true, false, {}, "Player Resigns", "1-0" },
            { "two players, White to move", false, true, {}, "Player Resigns", "0-1" },
            { "two players, Black to move", false, true, { "e2e4" }, "Player2 Resigns", "1-0" },
            { "two players, the human Black, White to move", false, false, {}, "Player2 Resigns",
                "0-1" },
        };
        for (const ResignRow& row : rows) {
            LoopSetup setup;
            GameActions actions(setup.loop, kFirst);
            newGame(setup, Variant::Chess, row.playerWhite, row.enginePlay);
            ASSERT_EQ(playReal(setup.game, row.plies), static_cast<int>(row.plies.size()));
            EXPECT_TRUE(actions.resignNow()) << row.name;
            EXPECT_EQ(resultText(setup.game.result), row.text) << row.name;
            EXPECT_EQ(pgnResult(setup.game.result, setup.game.playerWhite), row.code) << row.name;
            EXPECT_FALSE(actions.resignNow()) << row.name << ": a second time";
            EXPECT_EQ(setup.sounds.played.back(), "ios_game_end.wav") << row.name;
            // "Resigns" has seven letters, so this takes the end of the last sentence: nothing may
            // follow the result.
            EXPECT_EQ(setup.said.back().substr(setup.said.back().size() - 7), "Resigns")
                << row.name;
            // In rows without plies there is no move to speak of before the result, and the
            // sentence must not open with a stray dot.
            EXPECT_NE(setup.said.back().front(), '.') << row.name;
        }
    }

    TEST(GameActions, ResignWhileTheComputerThinksStopsIt)
    {
        LoopSetup setup;
        GameActions actions(setup.loop, kFirst);
        playFirstLegal(setup);
        // It is Black's turn and the computer is thinking, so the loop must ignore this move; the
        // ply count below proves it.
        playFirstLegal(setup);
        ASSERT_EQ(setup.game.moveTop(), 1) << "no move of the human's while the computer thinks";
        ASSERT_TRUE(setup.loop.computerBusy());
        EXPECT_TRUE(actions.resignNow());
        setup.answer();
        EXPECT_EQ(setup.game.moveTop(), 1) << "the reply is never made";
    }

    // Two players take back one ply. Against the computer two go, its reply and the human's move
    // before it, so that the human is on move again. A Black human needs three plies, because the
    // computer's opening move stays: 3 - 2 = 1 left.
    TEST(GameActions, TakeBack)
    {
        struct Row {
            const char* name;
            bool enginePlay;
            bool playerWhite;
            std::vector<std::string> plies;
            bool taken;
            int left;
        };
        const Row rows[] = {
            { "two players, nothing played", false, true, {}, false, 0 },
            { "two players take back one ply", false, true, { "e2e4" }, true, 0 },
            { "White human after the reply", true, true, { "e2e4", "e7e5" }, true, 0 },
            { "White human, computer to move", true, true, { "e2e4" }, false, 1 },
            { "Black human needs three plies", true, false, { "e2e4" }, false, 1 },
            { "Black human after the reply", true, false, { "e2e4", "e7e5", "g1f3" }, true, 1 },
        };
        for (const Row& row : rows) {
            LoopSetup setup;
            GameActions actions(setup.loop, kFirst);
            newGame(setup, Variant::Chess, row.playerWhite, row.enginePlay);
            // The plies go straight into the game and not through the loop, so no search is
            // started for them.
            ASSERT_EQ(playReal(setup.game, row.plies), static_cast<int>(row.plies.size()));
            EXPECT_EQ(actions.retractMove(), row.taken) << row.name;
            EXPECT_EQ(setup.game.moveTop(), row.left) << row.name;
        }
    }

    // Taking back the mating ply must clear the result too, so that the text is empty and the code
    // is * again. The same mate then has to be recognised a second time.
    TEST(GameActions, TakingBackAFinishedGameLetsItEndAgain)
    {
        LoopSetup setup;
        GameActions actions(setup.loop, kFirst);
        newGame(setup, Variant::Chess, true, false);
        for (const char* ply : { "f2f3", "e7e5", "g2g4", "d8h4" })
            setup.loop.playerMove(*setup.game.legalMove(ply));
        ASSERT_EQ(resultText(setup.game.result), "Player2 Wins");
        ASSERT_TRUE(actions.retractMove());
        EXPECT_EQ(resultText(setup.game.result), "");
        EXPECT_EQ(pgnResult(setup.game.result, setup.game.playerWhite), "*");
        setup.loop.playerMove(*setup.game.legalMove("d8h4"));
        EXPECT_EQ(resultText(setup.game.result), "Player2 Wins");
        EXPECT_EQ(pgnResult(setup.game.result, setup.game.playerWhite), "0-1");
    }

    TEST(GameActions, Rematch)
    {
        LoopSetup setup;
        // This source gives the highest number below the bound while newGame uses one that gives
        // 0, so the two Chess960 starts are drawn from opposite ends and differ.
        GameActions actions(setup.loop, [](std::uint32_t bound) { return bound - 1; });
        newGame(setup, Variant::Chess960, true);
        // A copy is needed, because the rematch puts a new board into the same game.
        const Board first = setup.game.fenBoard;
        playFirstLegal(setup);
        EXPECT_FALSE(actions.rematch()) << "refused while the computer thinks";
        setup.answer();
        // The game is not over, yet a rematch is allowed once the computer has replied. It swaps
        // the colours and, unlike newGame above, starts the computer's search itself.
        ASSERT_TRUE(actions.rematch());
        EXPECT_FALSE(setup.game.playerWhite);
        EXPECT_EQ(setup.game.whiteName, "Quorix");
        EXPECT_NE(setup.game.fenBoard, first) << "a new Chess960 start";
        EXPECT_TRUE(setup.loop.computerBusy()) << "the computer plays White";
        EXPECT_EQ(setup.sounds.played.back(), "ios_game_start.wav");
    }

} // namespace
} // namespace corvane::offline
