#include "protocol/style12_line.h"

#include "session/game_state.h"
#include "session/game_state_listener.h"
#include "session/open_games_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::protocol {
namespace {

    using namespace piece;

    const std::string kBoardPart
        = "<12> rnbqkbnr pppppppp -------- -------- ----P--- -------- PPPP-PPP RNBQKBNR ";
    const std::string kExampleFields
        = "B 4 1 1 1 1 0 7 WhiteUser BlackUser -1 2 12 39 39 119 122 1 P/e2-e4 (0:06) e4 0";

    std::string lineWith(const std::string& fields)
    {
        return kBoardPart + fields + "\n";
    }

    struct Announcements : session::GameStateListener {
        std::vector<std::string> spoken;
        void lastMoveAnnounced(const session::GameState&, const std::string& text) override
        {
            spoken.push_back(text);
        }
    };

    // The fields a style-12 line can touch, in one comparable text.
    std::string snapshot(const session::GameState& game)
    {
        std::string text;
        for (int32_t code : game.board())
            text += std::to_string(code) + ",";
        for (const std::string* field :
            { &game.sideToMove(), &game.enpassantSquare(), &game.whiteShort(), &game.whiteLong(),
                &game.blackShort(), &game.blackLong(), &game.gameNumber(), &game.whiteName(),
                &game.blackName(), &game.relationToGame(), &game.initialTime(), &game.increment(),
                &game.whiteStrengthBracketed(), &game.blackStrengthBracketed(), &game.whiteClock(),
                &game.blackClock(), &game.lastMove(), &game.flipType() })
            text += "|" + *field;
        return text + "|" + game.moveNumber().value_or("absent");
    }

    TEST(Style12Line, ExampleLineFillsANewRecord)
    {
        session::GameState game;
        Announcements announcements;
        game.setListener(&announcements);
        setStyle12Board(game, lineWith(kExampleFields), false);

        Board expected = chess::standardStartPosition();
        expected[36] = whitePawn;
        expected[52] = empty;
        EXPECT_EQ(game.board(), expected);
        EXPECT_EQ(game.sideToMove(), "B");
        EXPECT_EQ(game.enpassantSquare(), "e3");
        EXPECT_EQ(
            game.whiteShort() + game.whiteLong() + game.blackShort() + game.blackLong(), "KQkq");
        EXPECT_EQ(game.gameNumber(), "7");
        EXPECT_EQ(game.whiteName(), "WhiteUser");
        EXPECT_EQ(game.blackName(), "BlackUser");
        EXPECT_EQ(game.relationToGame(), "-1");
        EXPECT_FALSE(game.iamexamining());
        EXPECT_EQ(game.initialTime(), "2");
        EXPECT_EQ(game.increment(), "12");
        EXPECT_EQ(game.whiteStrengthBracketed(), "[39]");
        EXPECT_EQ(game.blackStrength(), "39");
        EXPECT_EQ(game.whiteClockSeconds(), "119");
        EXPECT_EQ(game.whiteClock(), "1:59");
        EXPECT_EQ(game.blackClock(), "2:02");
        EXPECT_EQ(game.moveNumber(), "1.");
        EXPECT_EQ(game.lastMove(), "1.e4");
        EXPECT_EQ(game.engineLastMove(), "none");
        EXPECT_EQ(game.flipType(), "0");
        EXPECT_EQ(announcements.spoken, std::vector<std::string> { "1.e4" });
    }

    TEST(Style12Line, OrientationOneStoresTheBoardReversed)
    {
        session::GameState game;
        setStyle12Board(game,
            lineWith(
                "B 4 1 1 1 1 0 7 WhiteUser BlackUser -1 2 12 39 39 119 122 1 P/e2-e4 (0:06) e4 1"),
            false);
        EXPECT_EQ(game.flipType(), "1");
        EXPECT_EQ(game.board()[0], whiteRook);
        EXPECT_EQ(game.board()[63 - 36], whitePawn);
        EXPECT_EQ(game.board()[63], blackRook);
    }

    TEST(Style12Line, MoveNumberAndLastMoveFollowTheSideToMove)
    {
        struct Row {
            const char* name;
            std::string fields;
            std::string moveNumber;
            std::string lastMove;
            std::size_t announcements;
        };
        const Row rows[] {
            { "after White's move",
                "B -1 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 12 N/g1-f3 (0:01) Nf3 0", "12.", "12.Nf3",
                1 },
            { "after Black's move",
                "W -1 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 12 P/e7-e5 (0:01) e5 0", "11..", "11..e5",
                1 },
            { "before the first move",
                "W -1 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 1 none (0:00) none 0", "0..", "none", 0 },
            { "unknown side", "X -1 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 5 P/e7-e5 (0:01) e5 0", "4.",
                "4.e5", 1 },
            { "non-numeric move number",
                "B -1 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 ab P/e2-e4 (0:01) e4 0", "0.", "0.e4", 1 },
        };
        for (const Row& row : rows) {
            session::GameState game;
            Announcements announcements;
            game.setListener(&announcements);
            setStyle12Board(game, lineWith(row.fields), false);
            EXPECT_EQ(game.moveNumber(), row.moveNumber) << row.name;
            EXPECT_EQ(game.lastMove(), row.lastMove) << row.name;
            EXPECT_EQ(game.engineLastMove(), "none") << row.name;
            EXPECT_EQ(announcements.spoken.size(), row.announcements) << row.name;
        }
    }

    TEST(Style12Line, MoveCountersOfTheFen)
    {
        struct Row {
            const char* name;
            std::string movesSinceCapture;
            std::string moveNumber;
            int32_t halfmoveClock;
            int32_t fullmoveNumber;
        };
        const Row rows[] {
            { "as the server writes them", "7", "23", 7, 23 },
            { "the first move", "0", "1", 0, 1 },
            { "not numbers", "x", "ab", 0, 1 },
            { "below their least", "-3", "0", 0, 1 },
            { "past any game", "123456", "99999999", 9999, 9999 },
        };
        for (const Row& row : rows) {
            session::GameState game;
            setStyle12Board(game,
                lineWith("W -1 1 1 1 1 " + row.movesSinceCapture + " 7 a b 0 2 12 39 39 10 10 "
                    + row.moveNumber + " P/e7-e5 (0:01) e5 0"),
                false);
            EXPECT_EQ(game.halfmoveClock(), row.halfmoveClock) << row.name;
            EXPECT_EQ(game.fullmoveNumber(), row.fullmoveNumber) << row.name;
        }
    }

    TEST(Style12Line, CastlingFlagsOtherThanZeroOrOneKeepTheField)
    {
        session::GameState game;
        setStyle12Board(game, lineWith(kExampleFields), false);
        setStyle12Board(
            game, lineWith("W -1 0 2 x 0 0 7 a b 2 2 12 39 39 10 10 2 P/e7-e5 (0:01) e5 0"), false);
        EXPECT_EQ(game.whiteShort(), "");
        EXPECT_EQ(game.whiteLong(), "Q");
        EXPECT_EQ(game.blackShort(), "k");
        EXPECT_EQ(game.blackLong(), "");
        EXPECT_EQ(game.enpassantSquare(), "");
        // Relation 2: the user examines the game.
        EXPECT_TRUE(game.iamexamining());
    }

    TEST(Style12Line, EnPassantSquareTakesItsRankFromTheStoredSide)
    {
        struct Row {
            const char* side;
            const char* file;
            const char* expected;
        };
        const Row rows[] { { "B", "4", "e3" }, { "W", "4", "e6" }, { "W", "0", "a6" },
            { "B", "7", "h3" }, { "W", "-1", "" }, { "B", "8", "" }, { "B", "", "" },
            { "B", "44", "" } };
        for (const Row& row : rows) {
            session::GameState game;
            game.setSideToMove(row.side);
            game.setEnpassantSquare("stale");
            game.setEnpassantLastSquare(row.side, row.file);
            EXPECT_EQ(game.enpassantSquare(), row.expected) << row.side << " " << row.file;
        }
    }

    TEST(Style12Line, WhilePlayingALineOfAnotherGameChangesNothing)
    {
        session::GameState game;
        setStyle12Board(game,
            lineWith("W -1 1 1 1 1 0 5 Me You 1 2 12 39 39 100 100 1 none (0:00) none 0"), false);
        const std::string before = snapshot(game);
        setStyle12Board(game,
            lineWith("B 4 0 0 0 0 0 7 a b -1 2 12 39 39 119 122 1 P/e2-e4 (0:06) e4 1"), true);
        EXPECT_EQ(snapshot(game), before);

        // Without the check flag the same line is read.
        setStyle12Board(game, lineWith(kExampleFields), false);
        EXPECT_EQ(game.gameNumber(), "7");
    }

    TEST(Style12Line, WhilePlayingTheOwnGameIsRead)
    {
        session::GameState game;
        game.setGameNumber("7");
        setStyle12Board(game, lineWith(kExampleFields), true);
        EXPECT_EQ(game.lastMove(), "1.e4");
    }

    // A record registered by a game datagram has no number until its first board line, and
    // the registry found it by the line's number: while the user plays, it takes that line.
    TEST(Style12Line, WhilePlayingARecordWithoutANumberTakesItsFirstLine)
    {
        session::GameState game;
        const std::string before = snapshot(game);
        setStyle12Board(game, lineWith(kExampleFields), true);
        EXPECT_NE(snapshot(game), before);
        EXPECT_EQ(game.gameNumber(), "7");
    }

    TEST(Style12Line, MalformedOrTruncatedLinesChangeNothing)
    {
        const std::string example = lineWith(kExampleFields);
        struct Row {
            const char* name;
            std::string line;
        };
        const Row rows[] {
            { "empty", "" },
            { "marker only", "<12>\n" },
            { "cut inside the board", example.substr(0, 40) },
            { "cut after the board", kBoardPart + "\n" },
            { "cut after the names", lineWith("B 4 1 1 1 1 0 7 WhiteUser BlackUser") },
            { "cut before the orientation",
                lineWith("B 4 1 1 1 1 0 7 WhiteUser BlackUser -1 2 12 "
                         "39 39 119 122 1 P/e2-e4 (0:06) e4") },
            { "empty orientation",
                lineWith("B 4 1 1 1 1 0 7 WhiteUser BlackUser -1 2 12 39 39 "
                         "119 122 1 P/e2-e4 (0:06) e4 ") },
            { "rank one character short",
                "<12> rnbqkbn pppppppp -------- -------- ----P--- -------- PPPP-PPP RNBQKBNR "
                    + kExampleFields + " 0\n" },
            { "wrong marker", "<13>" + example.substr(4) },
        };
        for (const Row& row : rows) {
            EXPECT_FALSE(parseStyle12Line(row.line).has_value()) << row.name;
            session::GameState game;
            setStyle12Board(game,
                lineWith("W -1 1 1 1 1 0 5 Me You 0 2 12 39 39 100 100 1 none (0:00) none 0"),
                false);
            const std::string before = snapshot(game);
            setStyle12Board(game, row.line, false);
            EXPECT_EQ(snapshot(game), before) << row.name;
        }
    }

    TEST(Style12Line, AcceptsLineEndsAndTrailingFields)
    {
        for (const std::string& line : { kBoardPart + kExampleFields,
                 kBoardPart + kExampleFields + "\r\n", kBoardPart + kExampleFields + " 0 0 0\n" }) {
            const std::optional<Style12Line> parsed = parseStyle12Line(line);
            ASSERT_TRUE(parsed.has_value()) << line;
            EXPECT_EQ(parsed->flip, "0") << line;
            EXPECT_EQ(parsed->lastMove, "e4") << line;
        }
    }

    TEST(Style12Line, UnknownBoardCharactersAreEmptySquares)
    {
        const std::optional<Style12Line> parsed = parseStyle12Line(
            "<12> rnbqkbnX pppppppp -------- -------- ----P--- -------- PPPP-PPP RNBQKBNR "
            + kExampleFields + "\n");
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->board[7], empty);
        EXPECT_EQ(parsed->board[6], blackKnight);
    }

    TEST(Style12Line, LineOfAnUnregisteredGameReachesNoRecord)
    {
        session::OpenGamesRegistry registry;
        const std::shared_ptr<session::GameState> registered
            = registry.getAnOpenGameState(true, "12");
        const std::string before = snapshot(*registered);

        const std::optional<Style12Line> parsed = parseStyle12Line(lineWith(kExampleFields));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(registry.getAnOpenGameState(false, parsed->gameNumber), nullptr);
        EXPECT_EQ(snapshot(*registered), before);
    }

    TEST(Style12Line, ClockTextFromSeconds)
    {
        const std::pair<const char*, const char*> rows[] { { "125", "2:05" }, { "59", "0:59" },
            { "3600", "60:00" }, { "-5", "-0:05" }, { "-65", "-1:05" }, { "0", "0:00" },
            { "9", "0:09" }, { "-60", "-1:00" }, { "abc", "0:00" }, { " 61x", "1:01" },
            { "-2147483648", "-35791394:08" } };
        for (const auto& [seconds, shown] : rows)
            EXPECT_EQ(session::GameState::getClockFromSeconds(seconds), shown) << seconds;
    }

    TEST(Style12Line, WordReaderAndBoardCharacters)
    {
        const std::string text = "<b1> game 6\n";
        EXPECT_EQ(session::GameState::getNameFromString(text, 4), "game");
        EXPECT_EQ(session::GameState::getNameFromString(text, 5), "game");
        EXPECT_EQ(session::GameState::getNameFromString(text, 9), "6");
        EXPECT_EQ(session::GameState::getNameFromString("a b", 1), std::nullopt);
        EXPECT_EQ(session::GameState::getNameFromString(text, 40), std::nullopt);
        EXPECT_EQ(session::GameState::stringToPiece("k"), blackKing);
        EXPECT_EQ(session::GameState::stringToPiece("-"), empty);
        EXPECT_EQ(session::GameState::stringToPiece("Kq"), empty);
    }

} // namespace
} // namespace corvane::protocol
