/*
 * Checks the reading of the server's board lines in two steps: parseStyle12Line turns a text into
 * a complete value or nothing, and applyStyle12Line puts that value into a game record. Helpers
 * join a fixed board with varying fields and compare a record before and after. Damage to the
 * structure refuses the whole line, while odd counters, castling flags, en passant files and
 * clocks are read leniently. During the user's own game a check flag also keeps out the lines of
 * another numbered game.
 */
#include "protocol/style12_line.h"

#include "rules/position_fen.h"
#include "session/game_state.h"
#include "session/game_state_listener.h"
#include "session/open_games_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::protocol {
namespace {

    using namespace chess::piece;
    using chess::Board;
    using chess::kNoSquare;
    using session::Relation;

    // The position after White's e2-e4, rank 8 first. Tests that vary the later fields keep this
    // board, so it need not agree with the move they name.
    const std::string kBoardPart
        = "<12> rnbqkbnr pppppppp -------- -------- ----P--- -------- PPPP-PPP RNBQKBNR ";
    // In order: side to move, en passant file, four castling flags, moves since a capture, game
    // number, both names, relation, minutes, increment, material twice, clock seconds twice, move
    // number, long move, time used, short move and orientation.
    const std::string kExampleFields
        = "B 4 1 1 1 1 0 7 WhiteUser BlackUser -1 2 12 39 39 119 122 1 P/e2-e4 (0:06) e4 0";

    std::string lineWith(const std::string& fields)
    {
        return kBoardPart + fields + "\n";
    }

    int32_t at(std::string_view name)
    {
        return chess::squareFromName(name).value();
    }

    // Reads and applies a line as the parser does; a line that does not read changes nothing.
    void setStyle12Board(session::GameState& game, std::string_view line, bool checkFlag)
    {
        // Parsing is all or nothing, so half a line cannot reach the record. The check flag
        // matters to the second step alone, which knows the record's game number.
        if (const std::optional<Style12Line> parsed = parseStyle12Line(line))
            applyStyle12Line(game, *parsed, checkFlag);
    }

    // Collects the announced texts so that tests can count them as well as read them: a line
    // without a last move must announce nothing.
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
        std::string text = rules::fenText(game.position());
        // Values not yet set are written as -1, so a fresh record can be compared too. A field
        // missing from this list could change without the tests of untouched records noticing, so
        // a new field of the line has to be added here.
        for (const std::string& field : { game.gameNumber(), game.whiteName(), game.blackName(),
                 std::to_string(static_cast<int>(game.relation())),
                 std::to_string(game.initialMinutes().value_or(-1)),
                 std::to_string(game.incrementSeconds().value_or(-1)),
                 std::to_string(game.whiteMaterial().value_or(-1)),
                 std::to_string(game.blackMaterial().value_or(-1)), game.whiteClock(),
                 game.blackClock(), game.lastMoveText(), std::to_string(game.shownFlipped()),
                 std::to_string(game.hasBoardLine()) })
            text += "|" + field;
        return text;
    }

    TEST(Style12Line, ExampleLineFillsANewRecord)
    {
        session::GameState game;
        Announcements announcements;
        game.setListener(&announcements);
        setStyle12Board(game, lineWith(kExampleFields), false);

        // The expected board is built from the starting position by moving a pawn, not from the
        // line, so a wrong rank order cannot hide on both sides of the comparison.
        Board expected = chess::standardStartPosition();
        expected[at("e4")] = whitePawn;
        expected[at("e2")] = empty;
        EXPECT_EQ(game.board(), expected);
        EXPECT_FALSE(game.position().whiteToMove);
        // File 4 is e, counted from 0, and with Black to move it was White's pawn that passed over
        // the third rank.
        EXPECT_EQ(game.position().enPassant, at("e3"));
        EXPECT_EQ(rules::fenText(game.position()),
            "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
        EXPECT_TRUE(game.hasBoardLine());
        EXPECT_EQ(game.gameNumber(), "7");
        EXPECT_EQ(game.whiteName(), "WhiteUser");
        EXPECT_EQ(game.blackName(), "BlackUser");
        EXPECT_EQ(game.relation(), Relation::PlayingOpponentToMove);
        EXPECT_FALSE(game.userExamines());
        EXPECT_EQ(game.initialMinutes(), 2);
        EXPECT_EQ(game.incrementSeconds(), 12);
        EXPECT_EQ(game.whiteMaterial(), 39);
        EXPECT_EQ(game.blackMaterial(), 39);
        EXPECT_EQ(game.whiteSeconds(), 119);
        EXPECT_EQ(game.whiteClock(), "1:59");
        EXPECT_EQ(game.blackClock(), "2:02");
        EXPECT_EQ(game.lastMoveText(), "1.e4");
        EXPECT_FALSE(game.shownFlipped());
        EXPECT_EQ(announcements.spoken, std::vector<std::string> { "1.e4" });
    }

    // Playing Black the server asks for the board turned; the record keeps the position the right
    // way up (the ranks as read from White's side) and only notes the wish.
    TEST(Style12Line, OrientationIsAFlagAndThePositionStaysTheRightWayUp)
    {
        // The orientation is left off so that the same text can end in 0 or 1. Any difference
        // between the two results then comes from that field.
        const std::string fields
            = "B 4 1 1 1 1 0 7 WhiteUser BlackUser -1 2 12 39 39 119 122 1 P/e2-e4 (0:06) e4 ";
        const std::optional<Style12Line> upright = parseStyle12Line(lineWith(fields + "0"));
        const std::optional<Style12Line> turned = parseStyle12Line(lineWith(fields + "1"));
        ASSERT_TRUE(upright && turned);
        EXPECT_FALSE(upright->shownFlipped);
        EXPECT_TRUE(turned->shownFlipped);
        EXPECT_EQ(turned->position, upright->position);

        session::GameState game;
        applyStyle12Line(game, *turned, false);
        EXPECT_TRUE(game.shownFlipped());
        // Rank 8 of the line is the first row: a8 holds Black's rook, h1 White's.
        EXPECT_EQ(game.board()[at("a8")], blackRook);
        EXPECT_EQ(game.board()[at("e4")], whitePawn);
        EXPECT_EQ(game.board()[at("h1")], whiteRook);
        // The upright line applied to a second record shows that applying, and not just parsing,
        // leaves the position unturned.
        session::GameState uprightGame;
        applyStyle12Line(uprightGame, *upright, false);
        EXPECT_EQ(game.position(), uprightGame.position());
    }

    TEST(Style12Line, LastMoveFollowsTheSideToMove)
    {
        struct Row {
            const char* name;
            std::string fields;
            std::string lastMoveText;
            std::size_t announcements;
        };
        // The server's number is that of the coming move. With Black to move, White's last move
        // shares it, so 12 gives 12.Nf3; with White to move, Black's reply belongs to the move
        // before, so 12 gives 11..e5. A number that cannot be read counts as 0. The text uses the
        // short move, which is why the odd long form e2e4 still gives 9.e4.
        const Row rows[] {
            { "after White's move",
                "B -1 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 12 N/g1-f3 (0:01) Nf3 0", "12.Nf3", 1 },
            { "after Black's move",
                "W -1 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 12 P/e7-e5 (0:01) e5 0", "11..e5", 1 },
            { "before the first move",
                "W -1 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 1 none (0:00) none 0", "none", 0 },
            { "non-numeric move number",
                "B -1 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 ab P/e2-e4 (0:01) e4 0", "0.e4", 1 },
            { "Black castles long",
                "W -1 1 1 0 0 0 7 a b 0 2 12 39 39 10 10 9 o-o-o (0:01) O-O-O 0", "8..O-O-O", 1 },
            { "a drop", "B -1 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 9 N/@@-f3 (0:01) N@f3 0", "9.N@f3",
                1 },
            { "a promotion", "W -1 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 9 P/b2-a1=N (0:01) bxa1=N 0",
                "8..bxa1=N", 1 },
            { "a verbose move of another shape",
                "B -1 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 9 P/e2e4 (0:01) e4 0", "9.e4", 1 },
        };
        for (const Row& row : rows) {
            session::GameState game;
            Announcements announcements;
            game.setListener(&announcements);
            setStyle12Board(game, lineWith(row.fields), false);
            EXPECT_EQ(game.lastMoveText(), row.lastMoveText) << row.name;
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
        // The halfmove clock is held between 0 and 9999 and the move number between 1 and 9999.
        // Text such as ab ends as move 1 here, although the last move's text shows it as 0.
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
            EXPECT_EQ(game.position().halfmoveClock, row.halfmoveClock) << row.name;
            EXPECT_EQ(game.position().fullmoveNumber, row.fullmoveNumber) << row.name;
        }
    }

    TEST(Style12Line, CastlingFlagsOtherThanZeroOrOneKeepTheRight)
    {
        session::GameState game;
        // This line grants all four rights, so the next one has to take some away from a filled
        // record.
        setStyle12Board(game, lineWith(kExampleFields), false);
        setStyle12Board(
            game, lineWith("W -1 0 2 x 0 0 7 a b 2 2 12 39 39 10 10 2 P/e7-e5 (0:01) e5 0"), false);
        // The flags stand for White short, White long, Black short and Black long, and 0 alone
        // takes a right away. So 0 2 x 0 leaves White's long castling with the rook on a1 and
        // Black's short castling with the rook on h8.
        const rules::CastlingRights& rights = game.position().castling;
        EXPECT_FALSE(rights.has(true, true));
        EXPECT_EQ(rights.rookOf(true, false), at("a1"));
        EXPECT_EQ(rights.rookOf(false, true), at("h8"));
        EXPECT_FALSE(rights.has(false, false));
        EXPECT_EQ(rights.king[0], at("e1"));
        EXPECT_EQ(rights.king[1], at("e8"));
        EXPECT_EQ(game.position().enPassant, kNoSquare);
        // Relation 2: the user examines the game.
        EXPECT_TRUE(game.userExamines());

        // With no right left the value must equal a newly made one, so nothing of the earlier line
        // stays behind.
        setStyle12Board(
            game, lineWith("W -1 0 0 0 0 0 7 a b 2 2 12 39 39 10 10 2 P/e7-e5 (0:01) e5 0"), false);
        EXPECT_EQ(game.position().castling, rules::CastlingRights {});
    }

    TEST(Style12Line, EnPassantSquareTakesItsRankFromTheSideToMove)
    {
        struct Row {
            const char* side;
            const char* file;
            int32_t expected;
        };
        // Files run from 0 for a to 7 for h; Black to move gives rank 3 and White to move rank 6.
        // 8, 44 and x give no square, but the line is still read. The board is not consulted: W
        // with 0 gives a6 although the black pawn still stands on a7.
        const Row rows[] { { "B", "4", at("e3") }, { "W", "4", at("e6") }, { "W", "0", at("a6") },
            { "B", "7", at("h3") }, { "W", "-1", kNoSquare }, { "B", "8", kNoSquare },
            { "B", "44", kNoSquare }, { "B", "x", kNoSquare } };
        for (const Row& row : rows) {
            const std::optional<Style12Line> parsed
                = parseStyle12Line(lineWith(std::string(row.side) + " " + row.file
                    + " 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 2 P/e7-e5 (0:01) e5 0"));
            ASSERT_TRUE(parsed.has_value()) << row.side << " " << row.file;
            EXPECT_EQ(parsed->position.enPassant, row.expected) << row.side << " " << row.file;
        }
    }

    TEST(Style12Line, RelationCodes)
    {
        // These six codes are the accepted ones around zero; the next one up, 3, is refused with
        // its whole line in the test of malformed lines.
        const std::pair<const char*, Relation> rows[] {
            { "-3", Relation::IsolatedPosition },
            { "-2", Relation::ObservingExamined },
            { "-1", Relation::PlayingOpponentToMove },
            { "0", Relation::Observing },
            { "1", Relation::PlayingUserToMove },
            { "2", Relation::Examining },
        };
        for (const auto& [code, relation] : rows) {
            const std::optional<Style12Line> parsed
                = parseStyle12Line(lineWith(std::string("W -1 1 1 1 1 0 7 a b ") + code
                    + " 2 12 39 39 10 10 1 none (0:00) none 0"));
            ASSERT_TRUE(parsed.has_value()) << code;
            EXPECT_EQ(parsed->relation, relation) << code;
        }
    }

    TEST(Style12Line, WhilePlayingALineOfAnotherGameChangesNothing)
    {
        session::GameState game;
        // Relation 1 makes game 5 one the user plays, and the line gives the record the number
        // that later lines are checked against.
        setStyle12Board(game,
            lineWith("W -1 1 1 1 1 0 5 Me You 1 2 12 39 39 100 100 1 none (0:00) none 0"), false);
        const std::string before = snapshot(game);
        // This line differs from the record in side, number, names, castling, clocks and
        // orientation, so a single one of them slipping through would change the snapshot.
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
        // The number is set beforehand because the check compares it with the line's. The flag by
        // itself does not refuse a line.
        game.setGameNumber("7");
        setStyle12Board(game, lineWith(kExampleFields), true);
        EXPECT_EQ(game.lastMoveText(), "1.e4");
    }

    // A record registered by a game datagram has no number until its first board line, and
    // the registry found it by the line's number: while the user plays, it takes that line.
    TEST(Style12Line, WhilePlayingARecordWithoutANumberTakesItsFirstLine)
    {
        session::GameState game;
        const std::string before = snapshot(game);
        // The check is on, yet the empty record takes the line. The number it gains here is what
        // lets it refuse other games afterwards.
        setStyle12Board(game, lineWith(kExampleFields), true);
        EXPECT_NE(snapshot(game), before);
        EXPECT_EQ(game.gameNumber(), "7");
    }

    TEST(Style12Line, MalformedOrTruncatedLinesAreRefusedWhole)
    {
        const std::string example = lineWith(kExampleFields);
        struct Row {
            const char* name;
            std::string line;
        };
        // The rows are lines cut short, a broken marker or rank, and fields with a value outside
        // their set. An orientation that is empty after the last blank counts as missing.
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
            { "unknown side",
                lineWith("X -1 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 5 P/e7-e5 (0:01) e5 0") },
            { "unknown relation",
                lineWith("W -1 1 1 1 1 0 7 a b 3 2 12 39 39 10 10 5 P/e7-e5 (0:01) e5 0") },
            { "unknown orientation",
                lineWith("W -1 1 1 1 1 0 7 a b 0 2 12 39 39 10 10 5 P/e7-e5 (0:01) e5 2") },
        };
        for (const Row& row : rows) {
            EXPECT_FALSE(parseStyle12Line(row.line).has_value()) << row.name;
            session::GameState game;
            // The record is filled first, because in an empty one a partial write of default
            // values would not show.
            setStyle12Board(game,
                lineWith("W -1 1 1 1 1 0 5 Me You 0 2 12 39 39 100 100 1 none (0:00) none 0"),
                false);
            const std::string before = snapshot(game);
            // The flag is off, so the refusal has to come from the parser and not from the
            // differing game number.
            setStyle12Board(game, row.line, false);
            EXPECT_EQ(snapshot(game), before) << row.name;
        }
    }

    TEST(Style12Line, AcceptsLineEndsAndTrailingFields)
    {
        // The orientation can be the last field, so a carriage return left on it would make it
        // neither 0 nor 1 and the line would be refused.
        for (const std::string& line : { kBoardPart + kExampleFields,
                 kBoardPart + kExampleFields + "\r\n", kBoardPart + kExampleFields + " 0 0 0\n" }) {
            const std::optional<Style12Line> parsed = parseStyle12Line(line);
            ASSERT_TRUE(parsed.has_value()) << line;
            EXPECT_FALSE(parsed->shownFlipped) << line;
            EXPECT_EQ(parsed->lastMoveText, "1.e4") << line;
        }
    }

    TEST(Style12Line, UnknownBoardCharactersAreEmptySquares)
    {
        // X stands in the place of the rook on h8. It still fills a square, so the knight stays on
        // g8, whereas a rank of seven characters is refused.
        const std::optional<Style12Line> parsed = parseStyle12Line(
            "<12> rnbqkbnX pppppppp -------- -------- ----P--- -------- PPPP-PPP RNBQKBNR "
            + kExampleFields + "\n");
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->position.board[at("h8")], empty);
        EXPECT_EQ(parsed->position.board[at("g8")], blackKnight);
    }

    TEST(Style12Line, LineOfAnUnregisteredGameReachesNoRecord)
    {
        session::OpenGamesRegistry registry;
        // The open game is 12 while the line names 7. The line parses all the same, and the lookup
        // by its number gives null, so a caller must test the result before applying the line.
        const std::shared_ptr<session::GameState> registered = registry.newGame("12");
        const std::string before = snapshot(*registered);

        const std::optional<Style12Line> parsed = parseStyle12Line(lineWith(kExampleFields));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(registry.registeredGame(parsed->gameNumber), nullptr);
        EXPECT_EQ(snapshot(*registered), before);
    }

    TEST(Style12Line, ClockTexts)
    {
        // Minutes do not roll over into hours, and the sign stands once in front, so -65 is -1:05.
        // The lowest 32-bit number has no positive counterpart in 32 bits, hence the 64-bit
        // seconds: it comes to 35791394 minutes and 8 seconds.
        const std::pair<int64_t, const char*> rows[] { { 125, "2:05" }, { 59, "0:59" },
            { 3600, "60:00" }, { -5, "-0:05" }, { -65, "-1:05" }, { 0, "0:00" }, { 9, "0:09" },
            { -60, "-1:00" }, { -2147483648, "-35791394:08" } };
        for (const auto& [seconds, shown] : rows)
            EXPECT_EQ(session::clockText(seconds), shown) << seconds;

        // The clock fields are read by their leading number.
        session::GameState game;
        // abc has no leading number and reads as 0, while 61x gives 61 seconds, shown as 1:01.
        setStyle12Board(game,
            lineWith("W -1 1 1 1 1 0 7 a b 0 2 12 39 39 abc 61x 1 none (0:00) none 0"), false);
        EXPECT_EQ(game.whiteClock(), "0:00");
        EXPECT_EQ(game.blackClock(), "1:01");
    }

} // namespace
} // namespace corvane::protocol
