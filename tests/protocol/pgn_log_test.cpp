/*
 * Checks how a finished game becomes an entry in a PGN log, first as plain data and then through
 * the parser. One test looks only at the file name and text made from a datagram's fields, and
 * another appends to a real file and reads the bytes back. The last two point a ServerParser at a
 * temporary documents folder, put an obstacle in the log's way, feed a framed game and expect one
 * console entry naming the file.
 */
#include "protocol/pgn_log.h"

#include "protocol/server_parser.h"
#include "support/full_disk.h"
#include "support/hostile_entries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace corvane::protocol {
namespace {

    // Uses number 86, as the framed games further down do, so both routes carry the same kind of
    // datagram.
    Datagram pgn(const std::vector<std::string>& fields)
    {
        Datagram d;
        d.number = 86;
        d.fields.assign(fields.begin(), fields.end());
        return d;
    }

    struct Case {
        const char* name;
        std::vector<std::string> fields;
        std::string whoAmI;
        bool guest;
        std::string fileName;
        std::string text;
    };

    TEST(PgnLogEntry, FileChosenByWhoPlayedAndGuestNameReplacedAsWholeWord)
    {
        // The White and Black tags decide the file. A known bot opposite the user gives the
        // training file, for a guest too, while a game with the user in neither tag goes to
        // user-saved even if a bot played. The guest's digits are kept, so guest12 becomes
        // CorvaneUser12, and guest123 stays as another word. In a file name the dots, slash and
        // blank turn into underscores, so "../x y" gives ___x_y and stays in the folder, but the
        // text keeps the handle.
        const std::vector<Case> cases = {
            { "member's game", { "[White \"me\"]", "[Black \"you\"]" }, "me", false,
                "zivududoza-me.pgn", "[White \"me\"]\r\n[Black \"you\"]\r\n" },
            { "member against a training bot", { "[White \"me\"]", "[Black \"TrainingBot\"]" },
                "me", false, "zivududoza-user-training.pgn",
                "[White \"me\"]\r\n[Black \"TrainingBot\"]\r\n" },
            { "observed game, also with a bot", { "[White \"a\"]", "[Black \"ProblemBot\"]" }, "me",
                false, "zivududoza-user-saved.pgn", "[White \"a\"]\r\n[Black \"ProblemBot\"]\r\n" },
            { "name only in a comment is not the user's game",
                { "{me played well}", "[Site \"me\"]" }, "me", false, "zivududoza-user-saved.pgn",
                "{me played well}\r\n[Site \"me\"]\r\n" },
            { "guest's game, handle anonymised as a whole word",
                { "[White \"guest12\"]", "{guest12 vs guest123}" }, "guest12", true,
                "zivududoza-daz-guest-user.pgn",
                "[White \"CorvaneUser12\"]\r\n{CorvaneUser12 vs guest123}\r\n" },
            { "guest against a bot", { "[Black \"guest7\"]", "[White \"TacticalTrainer\"]" },
                "guest7", true, "zivududoza-user-training.pgn",
                "[Black \"CorvaneUser7\"]\r\n[White \"TacticalTrainer\"]\r\n" },
            { "handle that is not a safe file name", { "[White \"../x y\"]" }, "../x y", false,
                "zivududoza-___x_y.pgn", "[White \"../x y\"]\r\n" },
            { "no fields", {}, "me", false, "zivududoza-user-saved.pgn", "" },
            // PGN keeps lines under 80 columns; a tag pair stays whole.
            { "long movetext line broken at blanks",
                { "[Event \"" + std::string(90, 'e') + "\"]",
                    "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 "
                    "O-O 9. h3 Nb8 10. d4 Nbd7 1-0" },
                "me", false, "zivududoza-user-saved.pgn",
                "[Event \"" + std::string(90, 'e')
                    + "\"]\r\n"
                      "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. "
                      "c3"
                      "\r\nO-O 9. h3 Nb8 10. d4 Nbd7 1-0\r\n" },
            // A ";" comment runs to the end of its line: broken, its tail would read as moves.
            { "long line broken before its line comment, not inside it",
                { "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 ; the Ruy Lopez, Morphy Defence, as played 4. Ba4 "
                  "Nf6 5. O-O" },
                "me", false, "zivududoza-user-saved.pgn",
                "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6\r\n; the Ruy Lopez, Morphy Defence, as played 4. "
                "Ba4 Nf6 5. O-O\r\n" },
            // The anonymous name is longer than the guest's: the line is measured after it.
            { "guest's line measured with the name replaced",
                { std::string(70, 'x') + " guest1 y" }, "guest1", true, "zivududoza-user-saved.pgn",
                std::string(70, 'x') + "\r\nCorvaneUser1 y\r\n" },
        };
        for (const Case& c : cases) {
            // The line limit in numbers: the first movetext line is 77 characters, and " O-O"
            // would make it 81. The guest row is 79 characters as given but 85 once guest1 is
            // CorvaneUser1, so it breaks before the name.
            const PgnLogEntry entry = pgnLogEntry(pgn(c.fields), c.whoAmI, c.guest);
            EXPECT_EQ(entry.fileName, c.fileName) << c.name;
            EXPECT_EQ(entry.text, c.text) << c.name;
        }
    }

    TEST(AppendToFile, AppendsAfterEarlierContentAndReportsFailure)
    {
        // The process id keeps test runs going on at the same time out of each other's folder.
        const auto dir = std::filesystem::temp_directory_path()
            / ("corvane_pgn_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const auto path = dir / "log.pgn";
        // An empty return means success, any other text is the error. The first call also has to
        // create the file.
        EXPECT_EQ(appendToFile(path, "one\r\n"), "");
        EXPECT_EQ(appendToFile(path, "two\r\n"), "");
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), "one\r\ntwo\r\n");

        ::testing::internal::CaptureStderr();
        // The parent folder does not exist and the append is not expected to create it, so an
        // error must come back as well as go to stderr.
        EXPECT_NE(appendToFile(dir / "missing" / "log.pgn", "x"), "");
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("PGN log"), std::string::npos);
        std::filesystem::remove_all(dir);
    }

    // The parser needs a sender to be built; this one reports success and keeps nothing, as these
    // tests look only at the log and the console.
    struct DiscardSender : CommandSender {
        bool send(std::string_view) override { return true; }
    };

    // A disk that fills while a finished game is logged: the console says which file failed,
    // and the log is as it was, so the next game follows the last whole one.
    TEST(PgnLog, ALogOnAFullDiskIsLeftAsItWasAndSaidInTheConsole)
    {
        const auto dir = std::filesystem::temp_directory_path()
            / ("corvane_pgn_full_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The game fed below has no White or Black tag, so it does not count as the user's own and
        // goes to this file.
        const auto log = dir / "zivududoza-user-saved.pgn";
        const std::string before = "[Event \"earlier\"]\r\n1. e4 *\r\n";
        // The unnamed stream is destroyed at the end of the statement, which closes the file
        // before the parser gets to it.
        std::ofstream(log, std::ios::binary) << before;
        settings::SharedSettings settings;
        session::SessionState sessionState;
        session::ChatLog chatLog;
        session::ChatLog gameChatLog;
        DiscardSender sender;
        ServerParser parser(settings, sessionState, chatLog, gameChatLog, sender);
        parser.context().folders.documents = dir;
        // The byte 0x19 before each outer bracket marks the frame; inside are the number and two
        // braced fields, the tag and the moves.
        const std::string game
            = "\x19(86 {[Event \"" + std::string(200, 'x') + "\"]} {1. e4 *}\x19)";
        {
            // Lives only in this block, so it is gone before the log is read back.
            corvane::testing::FullDisk disk(log, 40);
            ::testing::internal::CaptureStderr();
            parser.feed(game);
            ::testing::internal::GetCapturedStderr();
        }
        std::ifstream in(log, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), before);
        // ASSERT, because the next line reads entry 0. Exactly one entry also means the failure is
        // not reported twice.
        ASSERT_EQ(chatLog.total(), 1);
        EXPECT_NE(chatLog.getChatAt(0).find(log.string()), std::string::npos)
            << chatLog.getChatAt(0);
        std::filesystem::remove_all(dir);
    }

    // A link, a FIFO or a folder in the log's place: the game is not written there, nothing
    // elsewhere changes, and the main console says which file failed.
    TEST(PgnLog, ALogThatIsNotARegularFileIsRefusedAndSaidInTheConsole)
    {
        const auto dir = std::filesystem::temp_directory_path()
            / ("corvane_pgn_refused_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The parser and logs are new for each kind, so a count of one belongs to this kind alone.
        for (const corvane::testing::Hostile kind : corvane::testing::kHostileEntries) {
            settings::SharedSettings settings;
            session::SessionState sessionState;
            session::ChatLog chatLog;
            session::ChatLog gameChatLog;
            DiscardSender sender;
            ServerParser parser(settings, sessionState, chatLog, gameChatLog, sender);
            parser.context().folders.documents = dir;
            const auto log = dir / "zivududoza-user-saved.pgn";
            corvane::testing::HostileEntry entry(log, kind);
            ::testing::internal::CaptureStderr();
            parser.feed("\x19(86 {[Event \"x\"]} {1. e4 *}\x19)");
            ::testing::internal::GetCapturedStderr();
            // The console message alone would not prove a refusal: a write through a link could
            // change something elsewhere first.
            EXPECT_TRUE(entry.untouched()) << corvane::testing::hostileName(kind);
            ASSERT_EQ(chatLog.total(), 1) << corvane::testing::hostileName(kind);
            EXPECT_EQ(chatLog.getTypeAt(0), "typed_text");
            EXPECT_NE(chatLog.getChatAt(0).find(log.string()), std::string::npos)
                << chatLog.getChatAt(0);
        }
        std::filesystem::remove_all(dir);
    }

} // namespace
} // namespace corvane::protocol
