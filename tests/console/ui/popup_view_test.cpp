/*
 * Builds single panels from queued entries and checks their text, buttons, layout and callbacks
 * with no controller involved. The entry's type decides the button titles and whether there is a
 * decline button, its message fills the text, and its id is what the callbacks receive. A
 * challenge can be answered only if a name is found in its message.
 */
#include "console/ui/popup_view.h"

#include "console/popup_panel.h"

#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace corvane::console::ui {
namespace {

    QueuedPopup queued(int type, const std::string& message)
    {
        QueuedPopup popup;
        // A fixed id, so the tests can check that callbacks pass on the entry's own id.
        popup.id = 7;
        popup.data.type = type;
        popup.data.message = message;
        return popup;
    }

    TEST(PopupView, ChallengePanelShowsTextFooterAndBothButtons)
    {
        const std::string line = "Challenge: bob (1500) alice (1600) rated blitz 5 0\n";
        PopupView view(queued(PopupData::challenge, line), QRect(0, 0, 400, 200));
        EXPECT_EQ(view.tv()->toPlainText().toStdString(), line + std::string(popupFooter));
        EXPECT_EQ(view.accept()->text(), "Accept");
        ASSERT_NE(view.decline(), nullptr);
        EXPECT_EQ(view.decline()->text(), "Decline");
        // In a panel 200 high the text takes the top 140 and the buttons start at 150, which
        // leaves a gap of 10.
        EXPECT_EQ(view.tv()->geometry(), QRect(0, 0, 400, 140));
        EXPECT_EQ(view.accept()->geometry().topLeft(), QPoint(0, 150));

        std::vector<std::string> answers;
        view.setOnAccept(
            [&](std::uint64_t id) { answers.push_back("accept " + std::to_string(id)); });
        view.setOnDecline(
            [&](std::uint64_t id) { answers.push_back("decline " + std::to_string(id)); });
        QTest::mousePress(view.accept(), Qt::LeftButton);
        // The panel does not close itself or block a second answer; taking it down after the first
        // is left to its owner.
        QTest::mousePress(view.decline(), Qt::LeftButton);
        EXPECT_EQ(answers, (std::vector<std::string> { "accept 7", "decline 7" }));
    }

    TEST(PopupView, NamesFromTheServerCannotReorderTheText)
    {
        // U+202E makes the text after it run right to left, so a name could disguise the rest of
        // the line. It is replaced by U+FFFD, not dropped, which leaves a visible mark where it
        // stood.
        const std::string line = "Challenge: bob\u202Egnp (1500) alice (1600) rated blitz 5 0\n";
        PopupView view(queued(PopupData::challenge, line), QRect(0, 0, 400, 200));
        EXPECT_TRUE(view.tv()->toPlainText().startsWith(
            QString::fromUtf8("Challenge: bob\uFFFDgnp (1500)")));
        EXPECT_FALSE(view.accessibleName().contains(QChar(0x202E)));
    }

    TEST(PopupView, ButtonsByKind)
    {
        PopupView message(queued(PopupData::popup, "note"), QRect(0, 0, 400, 200));
        EXPECT_EQ(message.accept()->text(), "Ok");
        // A plain message has no decline button at all, so decline() has to be checked for null
        // before use.
        EXPECT_EQ(message.decline(), nullptr);

        PopupView suggestion(
            queued(PopupData::qsuggest, "Play?\nmatch bob"), QRect(0, 0, 400, 200));
        EXPECT_EQ(suggestion.accept()->text(), "Ok");
        EXPECT_NE(suggestion.decline(), nullptr);

        // With no name there is nobody to answer, so both buttons exist but are disabled.
        PopupView nameless(queued(PopupData::challenge, "Challenge:\n"), QRect(0, 0, 400, 200));
        EXPECT_FALSE(nameless.accept()->isEnabled());
        EXPECT_FALSE(nameless.decline()->isEnabled());
    }

} // namespace
} // namespace corvane::console::ui
