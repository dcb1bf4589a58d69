/*
 * Checks what a long press, a menu choice and a pinch on a console row do. A long press takes the
 * row's type, its text and a character index, decides between a name menu, a game list menu, a
 * link or nothing, and leaves the selection in the menu. canPerformAction and perform then work on
 * that selection, so each test has to press before it asks or acts. Effects are caught by a
 * recording sender for server commands, a recording owner for boards and dialogs, and a string
 * that takes the place of the clipboard.
 */
#include "console/console_menu.h"

#include "console/chat_policy_launcher.h"
#include "console/small_board_opener.h"
#include "console/support/console_fixture.h"
#include "support/recording_sender.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    using A = ConsoleAction;

    // One object takes both roles, so board and dialog calls land in one list in the order they
    // were made. The hint is put in quotes to make an empty one visible as ''.
    struct RecordingOwner : SmallBoardOpener, ChatPolicyLauncher {
        void addBoard(int fade, const std::string& hint) override
        {
            calls.push_back("addBoard " + std::to_string(fade) + " '" + hint + "'");
        }
        void showBlockDialog(const std::string& name) override
        {
            calls.push_back("block " + name);
        }
        void showReportDialog(const std::string& name) override
        {
            calls.push_back("report " + name);
        }
        std::vector<std::string> calls;
    };

    class ConsoleMenuTest : public ::testing::Test, public test::ConsoleFixture {
    protected:
        ConsoleMenuTest()
        {
            // The body runs once all members are built, so owner and clipboard can be handed over
            // here although they are declared after menu.
            menu.setChatLog(&log);
            menu.setBoardOpener(&owner);
            menu.setChatPolicyLauncher(&owner);
            menu.setClipboard([this](const std::string& text) { clipboard = text; });
        }

        // Keeps the order of the given actions, so an expected list must follow the order of
        // allActions.
        std::vector<A> enabled(const std::vector<A>& actions) const
        {
            std::vector<A> result;
            for (const auto action : actions) {
                if (menu.canPerformAction(action))
                    result.push_back(action);
            }
            return result;
        }

        // Declared before menu, which is constructed with it.
        corvane::testing::RecordingSender socket;
        ConsoleMenu menu { socket };
        RecordingOwner owner;
        std::string clipboard;
    };

    // removeThisList is not in this list, so a test that compares enabled(allActions) says nothing
    // about it. The pinch test checks it separately.
    const std::vector<A> allActions { A::finger, A::block, A::report, A::observe, A::history,
        A::liblist, A::line, A::examine, A::saveToPgn, A::libappend, A::removeGameList };

    TEST(ConsoleMenuItems, NameMenuAndItsShorterBoardForm)
    {
        std::vector<std::string> titles;
        for (const auto& item : nameMenuItems("Anna", false))
            titles.push_back(item.title);
        EXPECT_EQ(titles,
            (std::vector<std::string> { "Profile Anna", "Block Anna", "Report Anna", "Observe Anna",
                "History Anna", "Liblist Anna", "Copy Line" }));
        // The board form has five of the seven items.
        EXPECT_EQ(nameMenuItems("Anna", true).size(), 5u);
        const auto gameList = gameListMenuItems();
        ASSERT_EQ(gameList.size(), 3u);
        EXPECT_EQ(gameList[0].title, "Examine");
        EXPECT_EQ(gameList[1].title, "Save PGN");
        EXPECT_EQ(gameList[2].title, "Add to Library");
    }

    TEST_F(ConsoleMenuTest, LongPressOnANameEnablesEveryNameItem)
    {
        const std::string line = "Anna(1500) tells you: hi\n";
        // Index 2 lies in "Anna", and the word ends before the bracket, so the rating is not part
        // of the name.
        const auto press = menu.longPress("tell", line, 2);
        EXPECT_EQ(press.kind, LongPress::Kind::nameMenu);
        EXPECT_EQ(press.target, "Anna");
        EXPECT_EQ(menu.selectedWord(), "Anna");
        EXPECT_EQ(enabled(allActions),
            (std::vector<A> {
                A::finger, A::block, A::report, A::observe, A::history, A::liblist, A::line }));
    }

    TEST_F(ConsoleMenuTest, NameThatIsNoHandleOffersOnlyCopyLine)
    {
        menu.longPress("tell", "über says hi\n", 1);
        EXPECT_EQ(menu.selectedWord(), "über");
        // The word is still selected as a name, but it can't be used in a server command. Copying
        // stays possible because it needs only the line.
        EXPECT_EQ(enabled(allActions), (std::vector<A> { A::line }));
        // perform is called for a disabled item on purpose: it must refuse by itself and not rely
        // on the menu hiding the item.
        menu.perform(A::finger);
        EXPECT_TRUE(socket.writes.empty());
    }

    TEST_F(ConsoleMenuTest, NameItemsSendTheirCommandsAndClearTheName)
    {
        const struct {
            A action;
            std::vector<std::string> writes;
            std::vector<std::string> calls;
            bool keepsName;
        } cases[] = {
            { A::finger, { "Finger Anna\n" }, {}, false },
            { A::observe, { "Observe Anna\n" }, { "addBoard 1 ''" }, false },
            { A::history, { "History Anna\n" }, {}, false },
            { A::liblist, { "Liblist Anna\n" }, {}, false },
            { A::block, {}, { "block Anna" }, true },
            { A::report, {}, { "report Anna" }, true },
        };
        for (const auto& c : cases) {
            socket.writes.clear();
            owner.calls.clear();
            // Pressed again for each row, because the action before it may have cleared the name.
            menu.longPress("tell", "Anna tells you: hi\n", 1);
            menu.perform(c.action);
            EXPECT_EQ(socket.writes, c.writes) << static_cast<int>(c.action);
            EXPECT_EQ(owner.calls, c.calls) << static_cast<int>(c.action);
            EXPECT_EQ(menu.selectedWord().empty(), !c.keepsName) << static_cast<int>(c.action);
        }
    }

    TEST_F(ConsoleMenuTest, CopyLineCopiesTheWholeEntry)
    {
        const std::string entry = "a long entry that wrapped over rows\n";
        // Index 20 falls inside the text, yet the copy must hold the full entry with its line
        // break and not the word under the finger.
        menu.longPress("server_text", entry, 20);
        menu.perform(A::line);
        EXPECT_EQ(clipboard, entry);
    }

    TEST_F(ConsoleMenuTest, QuotedObserveOnEitherWordEnablesOnlyObserve)
    {
        for (const std::string line :
            { "Type \"observe 12\" to watch\n", "Type 'observe 12' to watch\n" }) {
            // Index 6 is the "o" of observe and 15 the "2" of 12, so a press on either word must
            // find the whole quoted command.
            for (const std::size_t index : { 6u, 15u }) {
                socket.writes.clear();
                const auto press = menu.longPress("server_text", line, index);
                EXPECT_EQ(press.kind, LongPress::Kind::nameMenu) << line << index;
                // The target is only the argument, while selectedWord holds the full command,
                // which is then sent as it was quoted, in lower case.
                EXPECT_EQ(press.target, "12") << line << index;
                EXPECT_EQ(enabled(allActions), (std::vector<A> { A::observe })) << line << index;
                menu.perform(A::observe);
                EXPECT_EQ(socket.writes, (std::vector<std::string> { "observe 12\n" }));
                EXPECT_EQ(menu.selectedWord(), "observe 12") << "a command stays selected";
            }
        }
    }

    TEST_F(ConsoleMenuTest, QuotedCommandWithABadArgumentIsDisabled)
    {
        // Index 6 lies in "finger". The menu still opens, but the semicolon makes the argument
        // unusable, so not even Copy Line is enabled.
        const auto press = menu.longPress("server_text", "try \"finger x;y\"\n", 6);
        EXPECT_EQ(press.kind, LongPress::Kind::nameMenu);
        EXPECT_TRUE(enabled(allActions).empty());
    }

    TEST_F(ConsoleMenuTest, LinksOpenWithAScheme)
    {
        const struct {
            const char* line;
            LongPress::Kind kind;
            const char* target;
        } cases[] = {
            { "see www.example.org now\n", LongPress::Kind::openLink, "http://www.example.org" },
            { "see https://example.org/x\n", LongPress::Kind::openLink, "https://example.org/x" },
            { "see httpfoo now\n", LongPress::Kind::nameMenu, "httpfoo" },
            { "see  now\n", LongPress::Kind::none, "" },
        };
        // Index 4 is the first character of the second word, or the empty word between two spaces.
        for (const auto& c : cases) {
            const auto press = menu.longPress("server_text", c.line, 4);
            EXPECT_EQ(press.kind, c.kind) << c.line;
            EXPECT_EQ(press.target, c.target) << c.line;
        }
    }

    TEST_F(ConsoleMenuTest, GameListItemsSendExactCommands)
    {
        // The command is built from the row type: "game_history_P_3" gives the player P and game
        // 3. A search row sends the number without the name, and a liblist number keeps its
        // percent sign.
        const struct {
            const char* rowType;
            A action;
            std::vector<std::string> writes;
            std::vector<std::string> calls;
        } cases[] = {
            { "game_search_P_3", A::saveToPgn, { "logpgn 3\n" }, {} },
            { "game_history_P_3", A::saveToPgn, { "logpgn P 3\n" }, {} },
            { "game_history_P_3", A::examine, { "Examine P 3\n" },
                { "addBoard 1 'Click Send To Move Forward'" } },
            { "game_liblist_P_%4", A::libappend, { "Libappend P %4\n" }, {} },
        };
        for (const auto& c : cases) {
            socket.writes.clear();
            owner.calls.clear();
            // The row type alone leads to this menu: the text "row" and index 0 play no part in
            // the commands expected below.
            EXPECT_EQ(menu.longPress(c.rowType, "row\n", 0).kind, LongPress::Kind::gameListMenu);
            EXPECT_EQ(enabled(allActions),
                (std::vector<A> { A::examine, A::saveToPgn, A::libappend, A::removeGameList }))
                << c.rowType;
            menu.perform(c.action);
            EXPECT_EQ(socket.writes, c.writes) << c.rowType;
            EXPECT_EQ(owner.calls, c.calls) << c.rowType;
            EXPECT_EQ(menu.selectedWord(), "") << c.rowType;
        }
    }

    TEST_F(ConsoleMenuTest, GameListHeaderRowHasEveryItemDisabled)
    {
        // A header type ends after the player and has no game number, so there is no game for the
        // items to act on.
        menu.longPress("game_history_P", "history P\n", 0);
        for (const auto& item : gameListMenuItems())
            EXPECT_FALSE(menu.canPerformAction(item.action)) << item.title;
    }

    TEST_F(ConsoleMenuTest, WithoutAConnectionNothingIsSentButTheDelegateActs)
    {
        // Without a connection the command is dropped, but the board is still opened, so the two
        // effects of observe do not depend on each other.
        socket.connected = false;
        menu.longPress("tell", "Anna tells you\n", 1);
        menu.perform(A::observe);
        EXPECT_TRUE(socket.writes.empty());
        EXPECT_EQ(owner.calls, (std::vector<std::string> { "addBoard 1 ''" }));
    }

    TEST_F(ConsoleMenuTest, PinchRemovesWholeBlocksOnly)
    {
        add({ { "history P", "game_history_P" }, { "1", "game_history_P_1" },
            { "2", "game_history_P_2" }, { "f1", "server_text_finger_Bob" },
            { "f2", "server_text_finger_Bob" }, { "t", "tell" } });
        menu.pinch("game_history_P", "history P");
        EXPECT_EQ(log.total(), 6) << "the header row alone removes nothing";
        menu.pinch("tell", "t");
        EXPECT_EQ(log.total(), 6);
        // Pinching one numbered entry takes the header and both entries, 6 - 3 = 3 rows, and
        // leaves the finger rows and the tell.
        menu.pinch("game_history_P_2", "2");
        EXPECT_EQ(log.total(), 3) << "the whole list with its header goes";
        // Finger rows have no number, and both lines share one type. Removing from the first line
        // takes the second as well, which leaves only the tell row.
        menu.longPress("server_text_finger_Bob", "f1", 0);
        EXPECT_TRUE(menu.canPerformAction(A::removeThisList));
        menu.perform(A::removeThisList);
        ASSERT_EQ(log.total(), 1);
        EXPECT_EQ(log.getTypeAt(0), "tell");
        menu.longPress("tell", "t", 0);
        // An ordinary chat row belongs to no list, so the item is disabled after a press on it.
        EXPECT_FALSE(menu.canPerformAction(A::removeThisList));
    }

} // namespace
} // namespace corvane::console
