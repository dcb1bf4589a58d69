#include "openings/pgn_browser.h"

#include "offline/game_text.h"
#include "offline/offline_game.h"
#include "openings/sample_pgn_files.h"
#include "openings/support/fixture_databases.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvane::openings {
namespace {

    using Mode = PgnBrowser::Mode;
    using Page = PgnBrowser::Page;

    constexpr const char* kOneGame = "[Event \"Club\"]\n[Date \"2024.01.02\"]\n[White \"Ann\"]\n"
                                     "[Black \"Bob\"]\n[Result \"1-0\"]\n\n1. e4 e5 1-0\n";

    class PgnBrowserTest : public ::testing::Test {
    protected:
        void write(const std::string& name, const std::string& text = kOneGame)
        {
            std::ofstream(documents.path() / name, std::ios::binary) << text;
        }

        PgnBrowser browser(bool prompt = false)
        {
            return PgnBrowser({ documents.path(), CORVANE_RESOURCES }, file, cache, prompt);
        }

        std::vector<std::string> titles(PgnBrowser& b)
        {
            std::vector<std::string> rows;
            for (int row = 0; row < b.rowCount(); ++row)
                rows.push_back(b.rowTitle(row));
            return rows;
        }

        std::string infoLine() const
        {
            return "Corvane uses the " + documents.path().string() + "/ folder to save PGN.";
        }

        testing::TemporaryFolder documents;
        PgnFile file;
        PgnFileCache cache;
    };

    TEST_F(PgnBrowserTest, EmptyFolderShowsTheNoFilesPage)
    {
        PgnBrowser b = browser();
        EXPECT_EQ(b.mode(), Mode::Information);
        EXPECT_EQ(b.page(), Page::NoFiles);
        EXPECT_EQ(b.rowCount(), 0);
        EXPECT_FALSE(b.showsEditButton());
        EXPECT_FALSE(b.showsGetButton());
        EXPECT_FALSE(b.back());
    }

    TEST_F(PgnBrowserTest, PlayingPromptEvenWithFiles)
    {
        write("Games.pgn");
        PgnBrowser b = browser(true);
        EXPECT_EQ(b.mode(), Mode::Information);
        EXPECT_EQ(b.page(), Page::PlayingPrompt);
    }

    TEST_F(PgnBrowserTest, OnlyTheProgramsOwnFilesOfferTheSamples)
    {
        write("openings-user-games.pgn");
        write("zivududoza-games.pgn");
        PgnBrowser b = browser();
        EXPECT_EQ(b.caption(), infoLine());
        EXPECT_EQ(titles(b),
            (std::vector<std::string> { "openings-user-games.pgn", "zivududoza-games.pgn" }));
        ASSERT_TRUE(b.showsGetButton());
        EXPECT_TRUE(b.showsEditButton());

        b.installSamples();
        EXPECT_EQ(b.rowCount(), 2 + 6);
        for (const SamplePgnFile& sample : kSamplePgnFiles)
            EXPECT_TRUE(std::filesystem::exists(documents.path() / sample.fileName))
                << sample.fileName;
        EXPECT_TRUE(b.showsGetButton()) << "until a file is opened";
        EXPECT_TRUE(installSamplePgnFiles(CORVANE_RESOURCES, documents.path()).empty());

        ASSERT_TRUE(b.openRow(0));
        EXPECT_FALSE(b.showsGetButton());
        ASSERT_TRUE(b.back());
        EXPECT_FALSE(b.showsGetButton()) << "the user's files are listed now";
    }

    TEST_F(PgnBrowserTest, UserFilesAndNames)
    {
        write("GAMES.PGN");
        write("games.pgn.txt");
        write("Club.Pgn");
        std::filesystem::create_directory(documents.path() / "folder.pgn");
        PgnBrowser b = browser();
        EXPECT_EQ(b.mode(), Mode::FileList);
        EXPECT_FALSE(b.showsGetButton());
        EXPECT_EQ(titles(b), (std::vector<std::string> { "Club.pgn", "GAMES.pgn" }));
    }

    TEST_F(PgnBrowserTest, GameListAndBack)
    {
        write("Games.pgn", std::string(kOneGame) + "\n" + kOneGame);
        PgnBrowser b = browser();
        ASSERT_TRUE(b.openRow(0));
        EXPECT_EQ(b.mode(), Mode::GameList);
        EXPECT_EQ(b.caption(), "");
        EXPECT_TRUE(b.cancelGoesBack());
        EXPECT_TRUE(b.showsMailButton());
        EXPECT_FALSE(b.showsEditButton());
        EXPECT_EQ(b.currentPath(), documents.path() / "Games.pgn");
        ASSERT_EQ(b.rowCount(), 2);
        EXPECT_EQ(b.rowTitle(0), "Ann - Bob 1-0");
        EXPECT_EQ(b.rowDetail(0), "Club Date: 2024.01.02");
        EXPECT_FALSE(b.rowDeletable(0));
        ASSERT_TRUE(b.back());
        EXPECT_EQ(b.mode(), Mode::FileList);
        EXPECT_FALSE(b.back());
    }

    // The offline game's saves list with their variant; the explorer, which plays chess only,
    // is not handed a game of another variant, and a game of chess replays in full.
    TEST_F(PgnBrowserTest, SavedOfflineGamesOfEveryVariant)
    {
        struct Row {
            offline::Variant variant;
            std::vector<const char*> plies;
            const char* title;
        };
        const Row rows[] = {
            { offline::Variant::Chess, { "e2e4", "d7d5", "e4d5", "d8d5", "b1c3" },
                "Player - Player2 1-0" },
            { offline::Variant::Crazyhouse, { "e2e4", "d7d5", "e4d5", "d8d5", "P@e4" },
                "Player - Player2 1-0 (Crazyhouse)" },
            // The arrangement BBQNNRKR, both sides castling long.
            { offline::Variant::Chess960,
                { "d1c3", "d8c6", "e1f3", "e8f6", "d2d3", "d7d6", "c1d2", "c8d7", "o-o-o",
                    "o-o-o" },
                "Player - Player2 1-0 (Chess960)" },
        };
        for (const Row& row : rows) {
            offline::OfflineGame game;
            game.variant = row.variant;
            game.setPlayers(true, false);
            game.startNewGame([](std::uint32_t) { return 0u; });
            for (const char* ply : row.plies)
                ASSERT_TRUE(game.legalMove(ply) && game.appendPly(*game.legalMove(ply))) << ply;
            game.result = offline::GameResult::PlayerWins;
            ASSERT_TRUE(offline::saveToPgn(game, documents.path()));
        }
        PgnBrowser b = browser();
        b.openFile(documents.path() / offline::kSavedGamesFile);
        ASSERT_EQ(b.rowCount(), 3);
        // The program's own file lists the newest game first.
        for (int i = 0; i < 3; ++i) {
            const Row& row = rows[2 - i];
            EXPECT_EQ(b.rowTitle(i), row.title);
            EXPECT_EQ(b.refusal(i).empty(), row.variant == offline::Variant::Chess) << row.title;
            file.replay(i, 500);
            EXPECT_EQ(file.game(i)->plies().size(),
                row.variant == offline::Variant::Chess ? row.plies.size() : 0u)
                << row.title;
        }
        EXPECT_EQ(b.refusal(1).sentence,
            "This game's variant is Crazyhouse; the explorer shows normal chess only.");
    }

    // Saves written before the Variant tag name their variant in the event only: listed and
    // refused as tagged games are, where a replay as chess would stop at a Chess960 castle or
    // leave atomic's exploded men standing.
    TEST_F(PgnBrowserTest, OldSavesOfOtherVariantsListedWithTheirVariant)
    {
        const auto old = [](const char* variant, const char* extraTag, const char* moves) {
            return std::string("[Event \"Quorix ") + variant
                + " Easy\"]\n[Site \"iPad\"]\n[Date \"2025.03.04\"]\n[Round \"-\"]\n"
                  "[White \"Player\"]\n[Black \"Quorix\"]\n[Result \"0-1\"]\n"
                + extraTag + "\n" + moves + " \n{Quorix Wins}\n0-1\n\r\n";
        };
        write(std::string(offline::kSavedGamesFile),
            old("Chess", "", "1. e2e4 e7e5 2. g1f3 b8c6")
                + old("Chess960",
                    "[Fen \"bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/BBQNNRKR w KQkq - 0\"]\n",
                    "1. d1c3 d8c6 2. o-o-o o-o-o")
                + old("Atomic", "", "1. e2e4 d7d5 2. e4d5 d8d5"));
        PgnBrowser b = browser();
        b.openFile(documents.path() / offline::kSavedGamesFile);
        ASSERT_EQ(b.rowCount(), 3);
        EXPECT_EQ(titles(b),
            (std::vector<std::string> { "Player - Quorix 0-1 (Atomic)",
                "Player - Quorix 0-1 (Chess960)", "Player - Quorix 0-1" }));
        EXPECT_EQ(b.refusal(0).sentence,
            "This game's variant is Atomic; the explorer shows normal chess only.");
        EXPECT_FALSE(b.refusal(1).empty());
        EXPECT_TRUE(b.refusal(2).empty());
        file.replay(2, 500);
        EXPECT_EQ(file.game(2)->plies().size(), 4u);
    }

    // A game of chess whose FEN the explorer cannot play on is refused with the reason, as a game
    // of another variant is, instead of being shown from the standard start.
    TEST_F(PgnBrowserTest, GamesWhoseFenCannotBeSetUpAreRefused)
    {
        struct Row {
            const char* name;
            const char* fen;
            const char* sentence; // empty: the game is loaded
        };
        const Row rows[] = {
            { "a position of chess", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "" },
            { "ten White queens", "4k3/8/8/3QQQQQ/8/QQQQQ3/8/4K3 w - - 0 1",
                "This game's FEN cannot be set up: White has more promoted men than pawns "
                "gone." },
            { "a pawn on the last rank", "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
                "This game's FEN cannot be set up: a pawn stands on the first or last rank." },
            { "the side not to move in check", "4k3/8/8/8/8/8/8/4RK2 w - - 0 1",
                "This game's FEN cannot be set up: Black is in check with White to move." },
            { "check counters", "4k3/8/8/8/8/8/4P3/4K3 w - - 3+3 0 1",
                "This game's FEN cannot be set up: it is not a FEN of normal chess." },
            { "a move number past the largest", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 2147483648",
                "This game's FEN cannot be set up: it is not a FEN of normal chess." },
        };
        std::string text;
        for (const Row& row : rows)
            text += std::string("[Event \"") + row.name + "\"]\n[SetUp \"1\"]\n[FEN \"" + row.fen
                + "\"]\n\n1. Kd2 *\n\n";
        write("Positions.pgn", text);
        PgnBrowser b = browser();
        ASSERT_TRUE(b.openRow(0));
        ASSERT_EQ(b.rowCount(), static_cast<int>(std::size(rows)));
        for (int i = 0; i < b.rowCount(); ++i) {
            const Row& row = rows[i];
            const GameRefusal refusal = b.refusal(i);
            EXPECT_EQ(refusal.sentence, row.sentence) << row.name;
            EXPECT_EQ(refusal.title, *row.sentence ? "Unplayable Position" : "") << row.name;
        }
    }

    // The folder's sentence is the list's caption, not a row to open or delete.
    TEST_F(PgnBrowserTest, InformationLineIsTheCaption)
    {
        write("Games.pgn");
        PgnBrowser b = browser();
        EXPECT_EQ(b.caption(), infoLine());
        EXPECT_EQ(titles(b), (std::vector<std::string> { "Games.pgn" }));
        EXPECT_FALSE(b.openRow(1));
        EXPECT_FALSE(b.deleteRow(1));
        EXPECT_FALSE(b.openRow(-1));
        EXPECT_EQ(b.mode(), Mode::FileList);
        EXPECT_EQ(b.rowCount(), 1);
    }

    // Games without players are named by their number, so that no row is blank and a file of
    // bare results does not read "1-0" row after row.
    TEST_F(PgnBrowserTest, GamesWithoutPlayersAreNumbered)
    {
        write("Bare.pgn",
            "1. e4 e5 *\n\n"
            "[Event \"Blitz\"]\n[Result \"1-0\"]\n\n1. d4 d5 1-0\n\n"
            "[Event \"Blitz\"]\n[Result \"1/2-1/2\"]\n\n1. c4 c5 1/2-1/2\n\n"
            "[Event \"Blitz\"]\n[White \"Ann\"]\n[Result \"0-1\"]\n\n1. f4 e5 0-1\n\n"
            "[Event \"Blitz\"]\n[Variant \"Atomic\"]\n\n1. Nf3 *\n");
        PgnBrowser b = browser();
        ASSERT_TRUE(b.openRow(0));
        EXPECT_EQ(titles(b),
            (std::vector<std::string> {
                "Game 1", "Game 2, 1-0", "Game 3, 1/2-1/2", "Ann 0-1", "Game 5 (Atomic)" }));
        const std::vector<std::string> spoken { "Game 1", "Blitz, Game 2, 1-0",
            "Blitz, Game 3, 1/2-1/2", "Blitz, Ann, 0-1", "Blitz, Game 5, Atomic" };
        for (int row = 0; row < b.rowCount(); ++row)
            EXPECT_EQ(b.rowSpoken(row), spoken[static_cast<std::size_t>(row)]);
    }

    // A tag of many kilobytes is neither drawn nor read whole: each text is cut to a readable
    // length, with a sign that it was cut, and a reader still hears the players and the result.
    TEST_F(PgnBrowserTest, LongTagsAreCutToAReadableLength)
    {
        const std::string huge(1 << 16, 'e');
        write("Long.pgn",
            "[Event \"" + huge + "\"]\n[Date \"2024.01.02\"]\n[White \"" + huge
                + "\"]\n[Black \"Bob\"]\n[Result \"1-0\"]\n[Variant \"" + huge
                + "\"]\n\n1. e4 1-0\n");
        PgnBrowser b = browser();
        ASSERT_TRUE(b.openRow(0));
        const std::string cut = std::string(100, 'e') + "\u2026";
        EXPECT_EQ(b.rowDetail(0), cut);
        EXPECT_LE(b.rowTitle(0).size(), 200u) << b.rowTitle(0).substr(0, 200);
        EXPECT_TRUE(b.rowTitle(0).ends_with("\u2026")) << b.rowTitle(0);
        EXPECT_EQ(b.rowSpoken(0), cut + ", " + cut + " - Bob, 1-0, " + cut);
        EXPECT_LE(b.refusal(0).sentence.size(), 200u);
    }

    // A player's name longer than the title shows is cut with a sign that it was, whatever the
    // file's encoding; a name that fits shows whole.
    TEST_F(PgnBrowserTest, ACutNameInTheTitleEndsWithASign)
    {
        const struct {
            const char* name;
            std::string white;
            std::string title;
        } rows[] = {
            { "a name of 150 characters", std::string(150, 'n'),
                std::string(20, 'n') + "\u2026 - Bob 1-0" },
            { "a long name in Latin-1", std::string(30, '\xDC'),
                [] {
                    std::string shown;
                    for (int i = 0; i < 20; ++i)
                        shown += "\u00DC";
                    return shown + "\u2026 - Bob 1-0";
                }() },
            { "a name of 20 characters", std::string(20, 'n'),
                std::string(20, 'n') + " - Bob 1-0" },
        };
        for (const auto& row : rows) {
            write("Long.pgn",
                "[White \"" + row.white + "\"]\n[Black \"Bob\"]\n[Result \"1-0\"]\n\n1. e4 1-0\n");
            cache.forget(documents.path() / "Long.pgn");
            PgnBrowser b = browser();
            ASSERT_TRUE(b.openRow(0)) << row.name;
            EXPECT_EQ(b.rowTitle(0), row.title) << row.name;
        }
    }

    TEST_F(PgnBrowserTest, DeletingFiles)
    {
        write("Games.pgn");
        PgnBrowser b = browser();
        ASSERT_TRUE(b.openRow(0));
        EXPECT_TRUE(cache.holds(documents.path() / "Games.pgn"));
        b.back();
        ASSERT_TRUE(b.deleteRow(0));
        EXPECT_FALSE(std::filesystem::exists(documents.path() / "Games.pgn"));
        EXPECT_FALSE(cache.holds(documents.path() / "Games.pgn"));
        // The caption stays; with nothing left to delete, Edit goes.
        EXPECT_EQ(b.rowCount(), 0);
        EXPECT_EQ(b.caption(), infoLine());
        EXPECT_FALSE(b.showsEditButton());
        EXPECT_FALSE(b.deleteRow(0));

        // Written again, the file is read afresh.
        write("Games.pgn", std::string(kOneGame) + "\n" + kOneGame);
        PgnBrowser again = browser();
        ASSERT_TRUE(again.openRow(0));
        EXPECT_EQ(again.rowCount(), 2);
    }

    TEST_F(PgnBrowserTest, FileHandedToTheProgram)
    {
        write("Game-1.pgn");
        PgnBrowser b = browser(true);
        b.openFile(documents.path() / "Game-1.pgn");
        EXPECT_EQ(b.mode(), Mode::GameList);
        EXPECT_EQ(b.rowCount(), 1);
        ASSERT_TRUE(b.back());
        EXPECT_EQ(b.mode(), Mode::FileList);
    }

    TEST_F(PgnBrowserTest, UnreadableFileOpensEmpty)
    {
        write("Binary.pgn", std::string("[Event \"x\"]\n1. e4 \xff\xfe *\n"));
        PgnBrowser b = browser();
        ASSERT_TRUE(b.openRow(0));
        EXPECT_EQ(b.mode(), Mode::GameList);
    }

    TEST(MailGamesCommandTest, FileIsOneArgument)
    {
        const MailCommand command = mailGamesCommand("/home/u/Corvane Chess/a;rm -rf ~.pgn");
        EXPECT_EQ(command.program, "xdg-email");
        EXPECT_EQ(command.arguments,
            (std::vector<std::string> { "--subject", "PGN file mailed from Corvane Chess",
                "--attach", "/home/u/Corvane Chess/a;rm -rf ~.pgn" }));
    }

    TEST(PgnBrowserPageTest, Texts)
    {
        EXPECT_NE(pgnBrowserPageHtml(PgnBrowser::Page::NoFiles)
                      .find("No Pgn files have been opened by this App."),
            std::string::npos);
        EXPECT_NE(pgnBrowserPageHtml(PgnBrowser::Page::PlayingPrompt)
                      .find("While playing the user can only open Pgn files in this view."),
            std::string::npos);
    }

} // namespace
} // namespace corvane::openings
