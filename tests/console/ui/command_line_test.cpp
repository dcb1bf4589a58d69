/*
 * Drives a CommandLine through its input box, Send button and prefix menu, and compares what
 * reaches a recording sender with what the chat log echoes. Typed text gets the prefix in force
 * unless it starts with a slash, is cut to length and ended with a newline, and is echoed once it
 * has been sent. The line works on the fixture's own prefix memory, session state and log, so a
 * test can change these between sends and see the effect at the next one.
 */
#include "console/ui/command_line.h"

#include "protocol/send_line.h"
#include "support/accessible_names.h"

#include "support/recording_sender.h"
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <QTest>
#include <gtest/gtest.h>

namespace corvane::console::ui {
namespace {

    struct CommandLineTest : ::testing::Test {
        QWidget view;
        SendPrefixMemory memory;
        session::SessionState sessionState;
        session::ChatLog chatLog;
        corvane::testing::RecordingSender sender;
        // Both references point into sender, so they have to stay below it: members are
        // initialised in the order they are declared.
        std::vector<std::string>& sent = sender.writes;
        bool& connected = sender.connected;
        bool examining = false;
        // The lambda reads examining at each call, so a test can flip the flag after construction.
        // As the last member, the line is destroyed before the objects it was given.
        CommandLine line { &view, memory, sessionState, chatLog, sender,
            [this] { return examining; } };

        void type(const QString& text)
        {
            line.inputBox()->setText(text);
            line.inputDidEnd();
        }
        std::string newestEcho() const
        {
            return chatLog.total() ? chatLog.getChatAt(chatLog.total() - 1) : std::string();
        }
    };

    TEST_F(CommandLineTest, SendOnAnEmptyBoxSendsALineEndEchoedUnlessExamining)
    {
        line.sendButton()->click();
        EXPECT_EQ(sent, std::vector<std::string> { "\n" });
        EXPECT_EQ(newestEcho(), "\n");
        EXPECT_EQ(chatLog.getTypeAt(0), "typed_text");

        examining = true;
        line.sendButton()->click();
        EXPECT_EQ(sent.size(), 2u);
        EXPECT_EQ(chatLog.total(), 1) << "stepping through an examined game is not echoed";
    }

    TEST_F(CommandLineTest, EchoShowsExactlyWhatWasSentAndNothingWithoutAConnection)
    {
        // 1200 characters are cut to 999, and the newline makes 1000 bytes. The echo is compared
        // with the sent bytes, not with what was typed.
        type(QString(1200, 'a'));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], std::string(999, 'a') + "\n");
        EXPECT_EQ(newestEcho(), sent[0]);
        EXPECT_TRUE(line.inputBox()->text().isEmpty());

        connected = false;
        type("finger bob");
        EXPECT_EQ(chatLog.total(), 1) << "nothing sent, nothing echoed";
        EXPECT_TRUE(line.inputBox()->text().isEmpty());
    }

    TEST_F(CommandLineTest, MenuFromTheChatLogSetsThePrefix)
    {
        chatLog.addChat("a\n", "250");
        chatLog.addChat("b\n", "shout");
        chatLog.addChat("c\n", "250");
        line.launchSendTextMenu();
        ASSERT_TRUE(line.popupQuery());
        EXPECT_EQ(line.popupQuery()->windowTitle(), "Send Text Type");
        QStringList titles;
        for (auto* b : line.popupQuery()->buttons())
            titles << b->text();
        // The two lines of channel 250 give one entry, worded as the command that answers it.
        EXPECT_EQ(titles, (QStringList { "Command", "tell 250", "shout" }));

        line.popupQuery()->buttons()[1]->click();
        EXPECT_EQ(line.sendTextPrompt()->text(), "tell 250");
        // Curly quotes go out as plain ones. The slash command further down skips the prefix but
        // leaves it in force.
        type("hello \u201Call\u201D");
        EXPECT_EQ(sent.back(), "tell 250 hello \"all\"\n");
        type("/observe 12");
        EXPECT_EQ(sent.back(), "/observe 12\n");

        line.launchSendTextMenu();
        line.popupQuery()->buttons()[0]->click();
        type("who");
        EXPECT_EQ(sent.back(), "who\n");
    }

    TEST_F(CommandLineTest, TellerEntryShowsJustTheName)
    {
        sessionState.setLastTeller("bob");
        line.launchSendTextMenu();
        line.choosePrefix(1);
        EXPECT_EQ(line.sendTextPrompt()->text(), "bob");
        EXPECT_EQ(memory.inForce, "tell bob");
        type("hi");
        EXPECT_EQ(sent.back(), "tell bob hi\n");

        // Leaving the tab and coming back keeps both the prompt and the prefix in force.
        line.rememberPrompt();
        // Overwrites the prefix, so that restorePrefix() has to bring the saved one back and
        // cannot pass by finding it untouched.
        line.setSelectedPrefix("Command");
        line.restorePrefix();
        EXPECT_EQ(line.sendTextPrompt()->text(), "bob");
        EXPECT_EQ(line.selectedPrefix(), "tell bob");
    }

    TEST_F(CommandLineTest, FieldsAreNamedByWhatTheyShow)
    {
        view.show();
        EXPECT_TRUE(testing::controlsWithWrongNames(&view).isEmpty())
            << testing::controlsWithWrongNames(&view).join("; ").toStdString();
        // The box's accessible name has to follow the prefix, not keep the one it had when the
        // view was shown.
        line.followChatType("250");
        EXPECT_EQ(testing::accessibleName(line.inputBox()), "tell 250");
    }

} // namespace
} // namespace corvane::console::ui
