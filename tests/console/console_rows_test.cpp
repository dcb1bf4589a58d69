/*
 * Checks how a console turns the chat log into rows: which entries pass its filters, and what
 * text, colour, background and underline each row gets. A typical test puts lines in the fixture's
 * log, sets the focus, split mode or menu highlight, and reads what buildEntries returns. Settings
 * changed between two calls show in the next result, so a test can change one and simply build
 * again. The chat colours manager supplies the split set as well as the row colours, so taking it
 * away affects both. The last test covers the double tap that moves the focus.
 */
#include "console/console_rows.h"

#include "console/console_focus_listener.h"
#include "console/support/console_fixture.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    using Entries = std::vector<std::pair<std::string, std::string>>;

    // Everything is public because the filter table changes the fixture through a ConsoleRowsTest
    // reference. A test body is a class derived from this one and could not reach protected
    // members through such a reference.
    class ConsoleRowsTest : public ::testing::Test, public test::ConsoleFixture {
    public:
        // The log and the manager come from ConsoleFixture. As a base it is built before rows and
        // destroyed after it, so the addresses given here stay good for as long as rows exists.
        // Settings and session state are not connected here; the filter test does that itself.
        ConsoleRowsTest()
        {
            rows.setChatLog(&log);
            rows.setChatColors(&manager);
        }

        std::vector<std::string> shownTexts() const
        {
            std::vector<std::string> texts;
            for (const auto& entry : rows.buildEntries())
                texts.push_back(entry.text);
            return texts;
        }

        ConsoleRows rows;
    };

    // One line of each kind of chat, its text naming its type.
    const Entries mixedChat {
        { "server", "server_text" },
        { "finger", "server_text_finger_Anna" },
        { "typed_text", "typed_text" },
        { "typed", "typed" },
        { "tell", "tell" },
        { "bot", "bot_tell" },
        { "shout", "shout" },
        { "s-shout", "s-shout" },
        { "notify", "notify" },
        { "ch0", "0" },
        { "ch5", "5" },
        { "game", "game_history_Anna_1" },
    };

    TEST_F(ConsoleRowsTest, WindowHoldsTheNewest400Entries)
    {
        for (int i = 0; i < 450; ++i)
            log.addChat("line " + std::to_string(i), "server_text");
        const auto texts = shownTexts();
        ASSERT_EQ(texts.size(), 400u);
        EXPECT_EQ(texts.front(), "line 50");
        EXPECT_EQ(texts.back(), "line 449");

        // The window size depends on the focus and changes with the selector at once, without a
        // call to buildEntries in between.
        rows.setChatSelector("game_list");
        EXPECT_EQ(rows.windowSize(), 450);
        rows.setChatSelector("server_text");
        EXPECT_EQ(rows.windowSize(), 400);
    }

    TEST_F(ConsoleRowsTest, FocusedWindowCountsOnlyTheFocusedType)
    {
        // The two types alternate, so the newest 400 of all 1000 entries hold just 200 tells,
        // starting at tell 300. Expecting 400 rows from tell 100 on proves that the filter runs
        // before the window is cut.
        for (int i = 0; i < 500; ++i) {
            log.addChat("tell " + std::to_string(i), "tell");
            log.addChat("shout " + std::to_string(i), "shout");
        }
        rows.setChatSelector("tell");
        const auto texts = shownTexts();
        ASSERT_EQ(texts.size(), 400u);
        EXPECT_EQ(texts.front(), "tell 100");
    }

    TEST_F(ConsoleRowsTest, EmptyOrMissingLogShowsNothing)
    {
        EXPECT_TRUE(rows.buildEntries().empty());
        // A null log is a legal state and gives the same empty result as a log without entries.
        rows.setChatLog(nullptr);
        EXPECT_TRUE(rows.buildEntries().empty());
    }

    TEST_F(ConsoleRowsTest, ChatThatWouldReorderOrCutTheRowIsShownWithStandIns)
    {
        // The zero character is added separately because a string built from a literal ends at its
        // first zero. U+202E, which reverses the reading direction, becomes U+FFFD, and the zero
        // becomes its visible picture U+2400. The final newline is kept.
        log.addChat(std::string("bob\u202Egnp.exe tells you: a") + '\0' + "b\n", "tell");
        const auto entries = rows.buildEntries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].text, "bob\uFFFDgnp.exe tells you: a\u2400b\n");
    }

    TEST_F(ConsoleRowsTest, EachFilterInItsOrder)
    {
        add(mixedChat);
        // Each case changes a freshly reset console with configure and lists the texts that must
        // remain, in log order. The texts are the short first halves of the mixedChat pairs.
        const struct {
            const char* name;
            std::function<void(ConsoleRowsTest&)> configure;
            std::vector<std::string> shown;
        } cases[] = {
            { "plain console shows everything", [](ConsoleRowsTest&) {},
                { "server", "finger", "typed_text", "typed", "tell", "bot", "shout", "s-shout",
                    "notify", "ch0", "ch5", "game" } },
            { "chat lock keeps server text, notices, the user's own lines, bot tells, game lists",
                [](ConsoleRowsTest& t) { t.settings.setAgreedToEula(false); },
                { "server", "finger", "typed_text", "typed", "bot", "notify", "game" } },
            { "a guest's chat is never locked",
                [](ConsoleRowsTest& t) {
                    // The agreement is refused here just as in the lock case above. Only the guest
                    // flag differs, and it brings back the tell, the shouts and both channels.
                    t.settings.setAgreedToEula(false);
                    t.sessionState.setGuest(true);
                },
                { "server", "finger", "typed_text", "typed", "tell", "bot", "shout", "s-shout",
                    "notify", "ch0", "ch5", "game" } },
            { "hidden type in a plain console",
                [](ConsoleRowsTest& t) { t.rows.setDisallowedChatType("5"); },
                { "server", "finger", "typed_text", "typed", "tell", "bot", "shout", "s-shout",
                    "notify", "ch0", "game" } },
            { "game console with its switches off keeps s-shouts",
                [](ConsoleRowsTest& t) {
                    // Compared with the plain console, tells, shouts, notices and channels
                    // disappear. The s-shout stays although the ordinary shout goes, so the two
                    // types must not be treated as one.
                    t.rows.setGame(true);
                    t.rows.setSharedSettings(&t.settings, &t.sessionState);
                },
                { "server", "finger", "typed_text", "typed", "bot", "s-shout", "game" } },
            { "focus on server text takes all but channels and shouts",
                [](ConsoleRowsTest& t) { t.rows.setChatSelector("server_text"); },
                { "server", "finger", "typed_text", "typed", "tell", "bot", "notify", "game" } },
            { "focus on one game list takes every game-list line",
                [](ConsoleRowsTest& t) { t.rows.setChatSelector("game_stored_Bob_Anna"); },
                { "game" } },
            { "split bottom drops the split set",
                [](ConsoleRowsTest& t) {
                    // The split set is a list separated by blanks that can mix channel numbers and
                    // type names. Here it takes channel 5 and the tell away from the bottom
                    // console.
                    t.manager.setSplit_Channels("5 tell");
                    t.rows.setSplitConsole(splitBottom);
                    // The shout is still among the expected rows, so hiding a type has no effect
                    // in the split bottom console, unlike in the plain one above.
                    t.rows.setDisallowedChatType("shout");
                },
                { "server", "finger", "typed_text", "typed", "bot", "shout", "s-shout", "notify",
                    "ch0", "game" } },
            { "split top keeps the set and stars its window's start",
                [](ConsoleRowsTest& t) {
                    // The window starts with the server line, which is outside the set. It is not
                    // dropped like the other outsiders but stays as a row reading "*", followed by
                    // the two members of the set.
                    t.manager.setSplit_Channels("5 tell");
                    t.rows.setSplitConsole(splitTop);
                },
                { "*", "tell", "ch5" } },
            { "channel-list top shows tells as a notice",
                [](ConsoleRowsTest& t) {
                    // The set is the same as in the split top case, yet the tell's own text is
                    // replaced by a fixed notice, while the channel line is shown as it is.
                    t.manager.setSplit_Channels("5 tell");
                    t.rows.setSplitConsole(channelListTop);
                },
                { "*", "Incoming tell on Main View", "ch5" } },
            { "channel-list top focused on tells shows them",
                [](ConsoleRowsTest& t) {
                    // With the focus on tells the real text appears instead of the notice, and
                    // there is no star at the start.
                    t.rows.setSplitConsole(channelListTop);
                    t.rows.setChatSelector("tell");
                },
                { "tell" } },
            { "split top without a manager shows nothing",
                [](ConsoleRowsTest& t) {
                    // The split set lives in the manager, so without one the top console has
                    // nothing to select by and stays empty.
                    t.rows.setChatColors(nullptr);
                    t.rows.setSplitConsole(splitTop);
                },
                {} },
        };
        for (const auto& c : cases) {
            // This is a reference to the same fixture, not a new one. The log filled before the
            // loop therefore serves every case, and so would any setting that is not reset below.
            ConsoleRowsTest& fresh = *this;
            // Replacing the whole object clears the focus, split mode, hidden type and game flag
            // left by the previous case. It also loses the connections, which is why they are made
            // again.
            fresh.rows = ConsoleRows();
            fresh.rows.setChatLog(&log);
            fresh.rows.setChatColors(&manager);
            fresh.rows.setSharedSettings(&settings, &sessionState);
            fresh.sessionState.setGuest(false);
            fresh.settings.setAgreedToEula(true);
            fresh.manager.setSplit_Channels("*");
            // Runs after the resets, since they would otherwise undo what the case sets up.
            c.configure(fresh);
            EXPECT_EQ(shownTexts(), c.shown) << c.name;
        }
    }

    TEST_F(ConsoleRowsTest, SplitTopWithNothingOfItsSetIsBlank)
    {
        // After log-on the split set is "*", which names no chat type.
        add({ { "a", "shout" }, { "b", "server_text_finger_Bob" }, { "c", "tell" } });
        rows.setSplitConsole(splitTop);
        EXPECT_TRUE(rows.buildEntries().empty());
        // A real channel number changes nothing while the log has no line of that channel. The
        // star is not shown on its own: it needs at least one member of the set in the window.
        manager.setSplit_Channels("7");
        EXPECT_TRUE(rows.buildEntries().empty());

        // A finger entry standing at the start keeps its own type and background as the mark.
        log.clearChat();
        // Channel 7 now has a line, so two rows remain: the finger entry as the star and "d". The
        // tell between them is dropped because it is neither at the start nor in the set.
        add({ { "b", "server_text_finger_Bob" }, { "c", "tell" }, { "d", "7" } });
        const auto finger = rows.buildEntries();
        ASSERT_EQ(finger.size(), 2u);
        EXPECT_EQ(finger[0].text, "*");
        EXPECT_EQ(finger[0].type, "server_text_finger_Bob");
        EXPECT_EQ(finger[0].background, RowBackground::finger);
    }

    TEST_F(ConsoleRowsTest, ColoursFromTheManagerThenTheDefaults)
    {
        add({ { "s", "shout" }, { "c", "221" }, { "b", "bot_tell" }, { "g", "game_search_x_1" },
            { "f", "server_text_finger_Anna" }, { "t", "tell" } });
        const auto red = platform::Color::fromComponents(1, 0, 0);
        const auto green = platform::Color { 0, 200, 0, 255 };
        // Sets two slots of the manager's colours. The shout reads the first, and the finger block
        // reads the second, the one for server text, as it has no colour of its own.
        manager.channelColorsArray()[console::ChatColors::shoutNumber()] = green;
        manager.channelColorsArray()[console::ChatColors::lineNumber()] = green;
        auto entries = rows.buildEntries();
        EXPECT_EQ(entries[0].color, green) << "chosen shout colour";
        EXPECT_EQ(entries[1].color, platform::Color::fromComponents(0.4, 0, 0.8)) << "channel 221";
        EXPECT_EQ(entries[2].color, platform::Color::fromComponents(0.9, 0.5, 0)) << "other types";
        EXPECT_EQ(entries[3].color, (platform::Color { 0, 0, 0, 255 })) << "game lists are black";
        EXPECT_EQ(entries[4].color, green) << "finger blocks take the server-text colour";
        EXPECT_EQ(entries[5].color, platform::Color::fromComponents(1, 1, 0, 0.8)) << "tell";

        // Without a manager the chosen green gives way to the built-in red. Game lists lose their
        // black and take the orange of the other types, so black depends on a manager being
        // present.
        rows.setChatColors(nullptr);
        entries = rows.buildEntries();
        EXPECT_EQ(entries[0].color, red) << "default shout colour";
        EXPECT_EQ(entries[3].color, platform::Color::fromComponents(0.9, 0.5, 0))
            << "game lists without a manager";
    }

    TEST_F(ConsoleRowsTest, FirstWebWordUnderlinedExceptInTypedText)
    {
        add({ { "see www.x.org and http://y.org\n", "server_text" },
            { "see www.x.org\n", "typed_text" } });
        const auto entries = rows.buildEntries();
        EXPECT_EQ(entries[0].underline, (TextRange { 4, 9 }));
        EXPECT_EQ(entries[1].underline, std::nullopt);
    }

    TEST_F(ConsoleRowsTest, BackgroundsOfGameListsFingersAndTheMenusSubject)
    {
        add({ { "a", "server_text" }, { "h", "game_history_A" }, { "1", "game_history_A_1" },
            { "2", "game_history_A_2" }, { "b", "tell" }, { "3", "game_search_A_3" },
            { "f", "server_text_finger_A" } });
        // Builds the rows on every call, so that each check sees the highlight as it stands at
        // that moment.
        auto backgrounds = [this] {
            std::vector<RowBackground> result;
            for (const auto& entry : rows.buildEntries())
                result.push_back(entry.background);
            return result;
        };
        using B = RowBackground;
        // The shade follows neither the number at the end of the type nor a running count of game
        // rows. The search line ends in 3, odd like the light row ending in 1, and is the fourth
        // game row, yet it is dark.
        EXPECT_EQ(backgrounds(),
            (std::vector<B> { B::clear, B::gameListDark, B::gameListLight, B::gameListDark,
                B::clear, B::gameListDark, B::finger }));
        // The highlight is addressed by the entry's type, not by its row index. Switching it off
        // must bring back the light shade the row had before.
        rows.setMenuHighlight("game_history_A_1", true);
        EXPECT_EQ(backgrounds()[2], B::selected);
        rows.setMenuHighlight("game_history_A_1", false);
        EXPECT_EQ(backgrounds()[2], B::gameListLight);
        EXPECT_TRUE(rows.buildEntries()[1].historyFont);
        EXPECT_FALSE(rows.buildEntries()[0].historyFont);
    }

    // Keeps each selector it is told, in order, so that repeated and empty ones can be checked
    // too.
    struct RecordingTapDelegate : ConsoleFocusListener {
        void rowDoubleClicked(const std::string& selector) override
        {
            selectors.push_back(selector);
        }
        std::vector<std::string> selectors;
    };

    // A tap focuses on the tapped type only when nothing is focused. With a focus in place, a tap
    // on another type clears it instead of moving to that type, as the tap on the tell shows.
    TEST_F(ConsoleRowsTest, DoubleTapTogglesTheFocus)
    {
        RecordingTapDelegate listener;
        rows.setFocusListener(&listener);
        EXPECT_EQ(rows.handleDoubleTap("shout"), "After double click now focused on shout");
        EXPECT_EQ(rows.chatSelector(), "shout");
        // The request to scroll can be taken once. Reading it resets it, so the second call must
        // return false.
        EXPECT_TRUE(rows.takeDoubleTapScroll());
        EXPECT_FALSE(rows.takeDoubleTapScroll());
        EXPECT_EQ(rows.handleDoubleTap("tell"), "After double click now focused on all chat");
        EXPECT_EQ(rows.chatSelector(), "");
        // No row was hit, so there is no type to focus on. The listener is told all the same,
        // which accounts for the second empty selector in its list.
        rows.handleDoubleTap(std::nullopt);
        EXPECT_EQ(rows.chatSelector(), "") << "empty space below the rows keeps all chat";
        EXPECT_EQ(listener.selectors, (std::vector<std::string> { "shout", "", "" }));
    }

} // namespace
} // namespace corvane::console
