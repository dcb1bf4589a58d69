/*
 * Checks a small box that sends one typed message behind a prefix set by its kind. A test fills
 * the input and sends by call, Return or button; the line lands in the RecordingSender, its echo
 * in the ChatLog, and the close callback raises a counter. When sending fails, nothing is echoed
 * or closed: the box keeps its text and an alert appears.
 */
#include "board/ui/game_message_box.h"

#include "board/support/recording_sender.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::board::ui {
namespace {

    using Kind = protocol::GameMessageKind;
    using Lines = std::vector<std::string>;
    using testing::RecordingSender;

    class GameMessageBoxTest : public ::testing::Test {
    protected:
        void TearDown() override
        {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<QMessageBox*>(widget))
                    delete widget;
            }
        }

        // The caller owns the box, and the callback counts without destroying it, so a test can go
        // on using a box that has already asked to close.
        std::unique_ptr<GameMessageBox> box(Kind kind)
        {
            auto made = std::make_unique<GameMessageBox>(kind, sender, log);
            made->setOnClose([this] { ++closed; });
            return made;
        }

        RecordingSender sender;
        session::ChatLog log;
        int closed = 0;
    };

    TEST_F(GameMessageBoxTest, SendsTheTextAfterItsTellTypeAndEchoesItAsTyped)
    {
        struct Case {
            const char* name;
            Kind kind;
            const char* typed;
            const char* sent;
        };
        // The slash case goes out with no prefix although its kind is Whisper.
        const Case cases[] = {
            { "tell opponent", Kind::TellOpponent, "hello", "say hello" },
            { "kibitz", Kind::Kibitz, "nice move", "kibitz nice move" },
            { "whisper", Kind::Whisper, "hm", "whisper hm" },
            { "a command goes as typed", Kind::Whisper, "/finger bob", "/finger bob" },
            { "typographic quotes straightened", Kind::Kibitz, "\u201Cgood\u201D",
                "kibitz \"good\"" },
            { "an empty text keeps its prefix", Kind::TellOpponent, "", "say " },
        };
        for (const auto& c : cases) {
            sender.lines.clear();
            // The log is shared by all six cases and grows by one each time, so the total is
            // compared with the count before the case.
            const int echoes = log.total();
            auto made = box(c.kind);
            made->inputBox()->setText(QString::fromUtf8(c.typed));
            made->clickedSendButton();
            EXPECT_EQ(sender.lines, (Lines { c.sent })) << c.name;
            ASSERT_EQ(log.total(), echoes + 1) << c.name;
            // The echo is the typed text plus a newline, not the line sent: the curly quotes stay
            // curly here though they were straightened for the server.
            EXPECT_EQ(log.getChatAt(log.total() - 1), std::string(c.typed) + "\n") << c.name;
            EXPECT_EQ(log.getTypeAt(log.total() - 1), "typed_text") << c.name;
        }
        EXPECT_EQ(closed, 6);
    }

    TEST_F(GameMessageBoxTest, PromptNamesTheTellTypeAndReturnSendsAsTheButtonDoes)
    {
        auto made = box(Kind::Kibitz);
        EXPECT_EQ(made->promptText()->text(), "Type message to kibitz");
        EXPECT_EQ(made->inputBox()->accessibleName(), "Type message to kibitz");
        EXPECT_EQ(made->sendButton()->geometry(), QRect(269, 51, 46, 44));
        made->inputBox()->setText("gg");
        QTest::keyClick(made->inputBox(), Qt::Key_Return);
        EXPECT_EQ(sender.lines, (Lines { "kibitz gg" }));
        // The box is still alive after Return has sent, so the press adds a second line; no
        // release is given, which pins the action to the press.
        QTest::mousePress(made->sendButton(), Qt::LeftButton);
        EXPECT_EQ(sender.lines.size(), 2u) << "the button acts when pressed";
    }

    TEST_F(GameMessageBoxTest, LineThatCannotGoOutKeepsTheBoxAndItsText)
    {
        sender.fails = true;
        auto made = box(Kind::TellOpponent);
        made->inputBox()->setText("are you there?");
        made->clickedSendButton();
        EXPECT_EQ(closed, 0);
        EXPECT_EQ(made->inputBox()->text(), "are you there?");
        EXPECT_EQ(log.total(), 0) << "nothing echoed as sent";
        bool alerted = false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            alerted |= qobject_cast<QMessageBox*>(widget) != nullptr;
        EXPECT_TRUE(alerted);
    }

    TEST_F(GameMessageBoxTest, KeyboardStaysInsideAndEscapeCloses)
    {
        auto made = box(Kind::Whisper);
        made->show();
        // hasFocus() needs an active window, so the box is shown and activated before Tab is
        // tried. Two Tabs go from input to button and back.
        QApplication::setActiveWindow(made.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(made.get()));
        made->inputBox()->setFocus();
        QTest::keyClick(made->inputBox(), Qt::Key_Tab);
        EXPECT_TRUE(made->sendButton()->hasFocus());
        QTest::keyClick(made->sendButton(), Qt::Key_Tab);
        EXPECT_TRUE(made->inputBox()->hasFocus());
        QTest::keyClick(made->inputBox(), Qt::Key_Escape);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(sender.lines.empty());
    }

} // namespace
} // namespace corvane::board::ui
