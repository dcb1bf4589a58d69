// Scripted sessions: each script is played through the fake server in whole chunks and one byte
// per write, and fed straight to the parser one byte at a time; all three must give the same
// chat logs, records and lines sent, and those must be the expected ones.
#include "protocol/framing.h"
#include "protocol/logon_lines.h"
#include "protocol/support/session_harness.h"

#include "platform/localized.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace corvane::testing {
namespace {

    std::string script(const char* name)
    {
        return std::string(CORVANE_TEST_DATA) + "/" + name;
    }

    class TempFolder {
    public:
        TempFolder()
        {
            // The process id is the same for all runs in one process, so the counter makes the
            // names differ: the first two end in _1 and _2. playEveryWay keeps its first run,
            // folder included, while later runs make theirs; in a shared folder an appended PGN
            // log would hold the game once per run.
            static int counter = 0;
            path_ = std::filesystem::temp_directory_path()
                / ("corvane_protocol_" + std::to_string(::getpid()) + "_"
                    + std::to_string(++counter));
            std::filesystem::create_directories(path_);
        }
        ~TempFolder() { std::filesystem::remove_all(path_); }
        const std::filesystem::path& path() const { return path_; }

    private:
        std::filesystem::path path_;
    };

    // Gives an empty string when the file cannot be opened, so a missing log shows up as a
    // mismatch with the expected text. Binary mode keeps CRLF visible.
    std::string readFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    enum class Mode { ServerWholeChunks, ServerOneByte, DirectOneByte };

    // Members are destroyed in reverse order, so the session, which was given the folder's path,
    // is gone before the folder is removed.
    struct SessionRun {
        TempFolder folder;
        std::unique_ptr<Session> session;
        // Lines the parser itself sent (the log-on lines removed).
        std::vector<std::string> commands;
    };

    // A script of the test data, or one a test wrote (an absolute path).
    std::unique_ptr<SessionRun> play(const char* name, Mode mode, const LogOn& logOn,
        const std::function<void(Session&)>& prepare = {})
    {
        auto run = std::make_unique<SessionRun>();
        run->session = std::make_unique<Session>(run->folder.path());
        Session& s = *run->session;
        // Runs once the session exists but before the first byte, so a test can set state that the
        // script must meet from its start.
        if (prepare)
            prepare(s);
        const std::string path = std::filesystem::path(name).is_absolute() ? name : script(name);
        // No log-on is sent in this mode, so what the session recorded is the parser's own output
        // and nothing is cut off.
        if (mode == Mode::DirectOneByte) {
            s.feedBytewise(path);
            run->commands = s.sent;
        } else {
            s.runThroughServer(path, mode == Mode::ServerOneByte ? 1 : 4096, logOn);
            // The log-on lines are the settings line, the name and the password. With fewer than
            // three the check fails but the run goes on, and the min keeps the start iterator
            // inside the vector: two lines sent give an empty command list.
            EXPECT_GE(s.sent.size(), 3u);
            run->commands.assign(
                s.sent.begin() + std::min<std::size_t>(3, s.sent.size()), s.sent.end());
        }
        return run;
    }

    // Plays the script in every mode, checks each run and checks that all runs agree.
    void playEveryWay(const char* name, const LogOn& logOn,
        const std::function<void(SessionRun&)>& check,
        const std::function<void(Session&)>& prepare = {})
    {
        // The first run is kept as the reference; later ones are compared with it and then
        // dropped, folder included.
        std::unique_ptr<SessionRun> first;
        for (Mode mode : { Mode::ServerWholeChunks, Mode::ServerOneByte, Mode::DirectOneByte }) {
            SCOPED_TRACE(::testing::Message() << name << " mode " << static_cast<int>(mode));
            auto run = play(name, mode, logOn, prepare);
            // An ASSERT that fails in check leaves only check, so the comparisons below still run.
            check(*run);
            if (!first) {
                first = std::move(run);
                continue;
            }
            EXPECT_EQ(run->session->mainLog(), first->session->mainLog());
            EXPECT_EQ(run->session->gameLog(), first->session->gameLog());
            EXPECT_EQ(run->commands, first->commands);
        }
    }

    const LogOn kMember { "tester", "secret", false };

    TEST(LogOnSession, MemberSendsLogOnLinesAndCommandsAndCompletesAtBellEcho)
    {
        // Played once on its own because play strips the log-on lines from commands; here they are
        // read from the session's full list.
        auto run = play("logon_member.txt", Mode::ServerWholeChunks, kMember);
        const auto& sent = run->session->sent;
        ASSERT_GE(sent.size(), 3u);
        EXPECT_EQ(sent[0], protocol::level2SettingsLine());
        EXPECT_EQ(sent[1], "tester");
        EXPECT_EQ(sent[2], "secret");

        playEveryWay("logon_member.txt", kMember, [](SessionRun& r) {
            Session& s = *r.session;
            // The order counts too. The direct mode expects the same five lines without any
            // log-on, so they have to be the parser's answer to the script.
            EXPECT_EQ(r.commands,
                (std::vector<std::string> { "multi set-quietly prompt 0", "multi set style 12",
                    "multi set bell 0", "multi Set-2 103 1",
                    "multi set-quietly interface Corvane Chess 1.0v on Mac Catalyst" }));
            EXPECT_EQ(s.sessionState.whoAmI(), "tester");
            EXPECT_FALSE(s.sessionState.guest());
            EXPECT_TRUE(s.sessionState.loggedOn());
            EXPECT_TRUE(s.sessionState.fullyLoggedOn());
            EXPECT_EQ(s.screens.events, (std::vector<std::string> { "loggedOn" }));
            const std::vector<LogEntry> expected {
                { "bell set to 0.\n", "server_text" },
                { "Right-click URLs or names in console or game list item for a menu.  Use Mouse "
                  "Scroll Wheel for scrolling.",
                    "bot_tell" },
                { "Chat is moderated. Right-click a name if you feel you need to block or "
                  "report anyone.",
                    "bot_tell" },
            };
            // The arrival before the log-on completed is not shown.
            EXPECT_EQ(s.mainLog(), expected);
            EXPECT_TRUE(s.gameLog().empty());
        });
    }

    TEST(LogOnSession, GuestLogsOnAsGWithEmptyPasswordAndGetsFourWelcomeTexts)
    {
        // The name given is empty, yet the line sent is "g": the guest flag decides it. The empty
        // password still goes out as a line of its own, which keeps the count of three that play
        // relies on.
        auto run = play("logon_guest.txt", Mode::ServerOneByte, { "", "", true });
        const auto& sent = run->session->sent;
        ASSERT_GE(sent.size(), 3u);
        EXPECT_EQ(sent[1], "g");
        EXPECT_EQ(sent[2], "");

        playEveryWay("logon_guest.txt", { "", "", true }, [](SessionRun& r) {
            Session& s = *r.session;
            EXPECT_EQ(s.sessionState.whoAmI(), "guest1234");
            EXPECT_TRUE(s.sessionState.guest());
            const auto log = s.mainLog();
            ASSERT_EQ(log.size(), 5u);
            EXPECT_EQ(log[1].type, "bot_tell");
            EXPECT_EQ(log[2],
                (LogEntry { "Guests can ask for help by typeing tell 1 your question.", "tell" }));
            EXPECT_EQ(log[3].type, "tell");
            EXPECT_EQ(log[4].text,
                "If interested in a 30 day trial to DAZ https://www.example.com/register  "
                "Includes 50 Chess Videos to watch in App and Chat.");
        });
    }

    TEST(LogOnSession, GuestTrialSentenceIsTranslatedWithTheAddressPutIn)
    {
        std::vector<std::string> keys;
        // The lookup stays set after this statement and holds a reference to keys. Its answer has
        // %1 in the middle of the sentence, so code that merely joined the address to the end
        // would fail the test.
        platform::setLocalizedLookup([&keys](std::string_view english) {
            keys.emplace_back(english);
            return english.starts_with("If interested in a 30 day trial")
                ? std::string("Essai de 30 jours : %1 (vid\xc3\xa9os)")
                : std::string(english);
        });
        auto run = play("logon_guest.txt", Mode::ServerOneByte, { "", "", true });
        // Reset before the first ASSERT, which may return early: a lookup left in place would
        // refer to a dead vector and change the texts of later tests.
        platform::setLocalizedLookup(nullptr);

        const auto log = run->session->mainLog();
        ASSERT_EQ(log.size(), 5u);
        EXPECT_EQ(
            log[4].text, "Essai de 30 jours : https://www.example.com/register (vid\xc3\xa9os)");
        // The address has to be put in after the lookup; otherwise the key would change with it
        // and miss a translation stored for the fixed sentence.
        for (const auto& key : keys)
            EXPECT_EQ(key.find("example.com"), std::string::npos) << key;
    }

    TEST(LogOnSession, RefusedPasswordSendsEmptyLineThenReportsBadNamePass)
    {
        playEveryWay("logon_refused.txt", { "tester", "wrong", false }, [](SessionRun& r) {
            // The one empty line is the parser's answer to the refusal. It is expected in the
            // direct mode too, so it is not a log-on line.
            EXPECT_EQ(r.commands, (std::vector<std::string> { "" }));
            EXPECT_EQ(r.session->screens.events, (std::vector<std::string> { "logOnRefused" }));
            EXPECT_FALSE(r.session->sessionState.loggedOn());
        });
    }

    TEST(ChatSession, TellsGetTheirTextsAndChatTypes)
    {
        playEveryWay("chat_session.txt", kMember, [](SessionRun& r) {
            Session& s = *r.session;
            auto log = s.mainLog();
            ASSERT_GE(log.size(), 3u);
            log.erase(log.begin(), log.begin() + 3); // the bell echo and the welcome texts
            // Channel lines take their number as the type, 250 or 1, but 9999 falls back to
            // server_text. The last text is split into two literals because an e right after the
            // escape for byte 9f would be read as another hex digit.
            const std::vector<LogEntry> expected {
                { "2:05:09 friend tells you: hello there\n", "tell" },
                { "2:05:09 friend(C) Atells you: psst\n", "tell" },
                { "2:05:09 250 friend(C): hi all\n", "250" },
                { "2:05:09 1 tester: a question\n", "1" },
                { "(told 45 players in channel 1 \"Help\")\n", "1" },
                { "2:05:09 9999 friend: odd channel\n", "server_text" },
                { "friend shouts: hello world\n", "shout" },
                { "friend s-shouts: sshout\n", "s-shout" },
                { "line one\nline two\n", "bot_tell" },
                { "Gr\xc3\xbc\xc3\x9f"
                  "e aus M\xc3\xbcnchen\n",
                    "server_text" },
            };
            EXPECT_EQ(log, expected);
            EXPECT_EQ(s.sessionState.lastTeller(), "friend");
            const auto game = s.gameLog();
            const auto kibitz = std::find(game.begin(), game.end(),
                LogEntry { "2:05:09 friend kibitzes: nice move\n", "server_text" });
            EXPECT_NE(kibitz, game.end());
            const auto sshout = std::find_if(
                game.begin(), game.end(), [](const LogEntry& e) { return e.type == "s-shout"; });
            EXPECT_EQ(sshout, game.end());
            // Two matches the two personal tells above; the channel lines and shouts add none.
            EXPECT_EQ(
                std::count(s.screens.sounds.begin(), s.screens.sounds.end(), "ios_tell.wav"), 2);
        });
    }

    // 50 KB tells are cut to their first content bytes wherever the cut falls, in a quoted,
    // braced or plain text field, and each still reaches the console as a tell, its text cut
    // short; the stream goes on after them.
    TEST(ChatSession, OverLongTellsAreShownCutAsTells)
    {
        const std::size_t keep = protocol::StreamFramer::kMaxFrameContent;
        const std::string text(50000, 'x');
        TempFolder folder;
        const auto path = folder.path() / "long_tells.txt";
        // Lines marked > come from the server, those marked < from the client, and ^Y stands for
        // the byte 0x19. The stream is a temporary, so the file is closed before it is played.
        std::ofstream(path, std::ios::binary) << "< secret\n> ^Y(0 tester {}^Y)\n> bell set to 0.\n"
                                              << "> ^Y(31 friend {} ^Y{" << text << "^Y} 1^Y)\n"
                                              << "> ^Y(31 friend {} {" << text << "} 1^Y)\n"
                                              << "> ^Y(31 friend {} " << text << " 1^Y)\n"
                                              << "> after the tells\n";
        playEveryWay(path.c_str(), kMember, [&](SessionRun& r) {
            auto log = r.session->mainLog();
            ASSERT_EQ(log.size(), 7u);
            log.erase(log.begin(), log.begin() + 3); // the bell echo and the welcome texts
            // What comes before the text counts towards the limit. The quoted head is 15 bytes
            // with its 0x19 and brace, the braced one 13 plus 1, the plain one 13, so the three
            // texts are cut to keep - 15, keep - 14 and keep - 13 characters.
            const std::string quotedHead = "31 friend {} \x19{";
            const std::string plainHead = "31 friend {} ";
            const std::vector<LogEntry> expected {
                { "2:05:09 friend tells you: " + text.substr(0, keep - quotedHead.size()) + "\n",
                    "tell" },
                { "2:05:09 friend tells you: " + text.substr(0, keep - plainHead.size() - 1) + "\n",
                    "tell" },
                { "2:05:09 friend tells you: " + text.substr(0, keep - plainHead.size()) + "\n",
                    "tell" },
                { "after the tells\n", "server_text" },
            };
            EXPECT_EQ(log, expected);
        });
    }

    TEST(GameSession, PlayedGameIsTrackedAndLoggedOnceAsPgnWithCrlf)
    {
        playEveryWay("game_session.txt", kMember, [](SessionRun& r) {
            Session& s = *r.session;
            EXPECT_EQ(r.commands.back(), "logpgn tester -1");
            EXPECT_EQ(std::count(r.commands.begin(), r.commands.end(), "logpgn tester -1"), 1);
            auto game = s.parser.games().registeredGame("7");
            ASSERT_TRUE(game);
            // From 52 to 36 is two rows of eight along one column, which is e2 to e4 if squares
            // are counted from a8 as 0. The PGN at the end has the same move.
            EXPECT_EQ(game->moveList(), (std::vector<rules::Move> { rules::boardMove(52, 36) }));
            EXPECT_EQ(game->gameResult(), "opponent resigns");
            // The finished game stays registered and can still be looked up, but its relation has
            // changed and its clock has stopped.
            EXPECT_EQ(game->relation(), session::Relation::IsolatedPosition);
            EXPECT_FALSE(game->clockRunning());
            EXPECT_EQ(game->whiteName(), "tester");
            EXPECT_EQ(game->ratingType(), "Blitz");
            EXPECT_EQ(
                std::count(s.screens.events.begin(), s.screens.events.end(), "ownGameStarted"), 1);
            const auto& sounds = s.screens.sounds;
            EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ios_game_start.wav"), 1);
            EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ios_game_end.wav"), 1);
            // Each run has its own folder, so the game must be there exactly once; a second append
            // would double the text. The file carries the member's own name because White is
            // tester.
            EXPECT_EQ(readFile(r.folder.path() / "zivududoza-tester.pgn"),
                "[Event \"DAZ blitz\"]\r\n[White \"tester\"]\r\n[Black \"opponent\"]\r\n\r\n"
                "1. e4 1-0\r\n");
        });
    }

    TEST(ListsSession, SeeksGameListChallengesSuggestionAndTournament)
    {
        playEveryWay("lists_session.txt", kMember, [](SessionRun& r) {
            Session& s = *r.session;
            ASSERT_EQ(s.seekStore.seekList().size(), 1u);
            const auto log = s.mainLog();
            // A list's header carries the type without an index, and the row after it the same
            // type with _0 added. gameListCommand tells the two apart by that last part.
            const auto header = std::find(
                log.begin(), log.end(), LogEntry { "history tester", "game_history_tester" });
            ASSERT_NE(header, log.end());
            ASSERT_NE(header + 1, log.end());
            EXPECT_EQ((header + 1)->type, "game_history_tester_0");
            EXPECT_NE((header + 1)->text.find("opponent"), std::string::npos);

            ASSERT_EQ(s.screens.popups.size(), 2u);
            EXPECT_EQ(s.screens.popups[0].message,
                "Challenge: other (2500) tester (1600) rated standard 15 5.\n");
            EXPECT_EQ(s.screens.popups[1].kind, protocol::PopupRequest::Kind::QuickSuggestion);
            EXPECT_EQ(s.screens.popups[1].message, "Play friend?\nplay friend");
            EXPECT_EQ(s.screens.popups[1].command, "play friend");
            EXPECT_EQ(s.screens.popups[1].index, "9");

            EXPECT_EQ(s.tournaments.tournIds(), (std::vector<std::string> { "5" }));
            // Kept without "multi"; tournamentJoinLine puts that prefix in front of such a line.
            EXPECT_EQ(s.tournaments.joinCommands(),
                (std::vector<std::string> { "tell TomatoBot join 5" }));
        });
    }

    TEST(ListsSession, GameListGoesIntoTheOpenOverlayInsteadOfTheLogs)
    {
        // The last argument opens the overlay before the first byte. The script is the one from
        // the test above, so the flag alone moves the list out of the logs.
        playEveryWay(
            "lists_session.txt", kMember,
            [](SessionRun& r) {
                Session& s = *r.session;
                EXPECT_EQ(s.boardGameList.gameListings().size(), 2u);
                // The header has no command and holds "none", which keeps commands and listings at
                // the same index.
                EXPECT_EQ(s.boardGameList.gameCommands(),
                    (std::vector<std::string> { "none", "multi examine tester 0" }));
                for (const LogEntry& e : s.mainLog())
                    EXPECT_EQ(e.type.rfind("game_", 0), std::string::npos) << e.type;
            },
            [](Session& s) { s.screens.gameListOverlay = true; });
    }

} // namespace
} // namespace corvane::testing
