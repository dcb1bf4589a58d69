/*
 * Checks the dialogs for blocking, reporting, agreeing to the chat policy and clearing the chat,
 * along with the rule that decides when the policy bar is shown. Each dialog is created on the
 * heap with an owner and a listener, presented, given its content where it has any, and answered
 * by a press on one of its buttons. The answer reaches the listener as a command or a plain call,
 * and the dialog then deletes itself. A test therefore creates a new dialog for each answer and
 * must not use the old pointer after pressing.
 */
#include "console/ui/agree_dialog.h"
#include "console/ui/block_dialog.h"
#include "console/ui/chat_policy_bar.h"
#include "console/ui/clear_chat_dialog.h"
#include "console/ui/report_dialog.h"
#include "support/accessible_names.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <fstream>

namespace corvane::console::ui {
namespace {

    // One object stands in for the listeners of all the dialogs, and one vector takes every call,
    // so the order of answers from different dialogs can be compared too.
    struct Answers : AgreeListener, BlockReportListener, ClearChatListener {
        std::vector<std::string> calls;
        void agreeToEula() override { calls.push_back("agree"); }
        void dismissAgreeToEula() override { calls.push_back("dismiss"); }
        void sendBlockReport(const std::string& command) override { calls.push_back(command); }
        void doClearChat() override { calls.push_back("clear"); }
    };

    // Finds a button by its exact title, hidden ones included, and returns null if there is none.
    // Callers can thus tell a hidden button from a missing one.
    QPushButton* button(QWidget* dialog, const QString& title)
    {
        for (auto* b : dialog->findChildren<QPushButton*>()) {
            if (b->text() == title)
                return b;
        }
        return nullptr;
    }

    struct DialogTest : ::testing::Test {
        QWidget owner;
        Answers answers;

        // Presses `title` and checks that the dialog closed and went away.
        void press(QPointer<ChatPolicyDialog> dialog, const QString& title)
        {
            // The dialog comes in as a guarded pointer because the click leads to its deletion;
            // the pointer then reads as null.
            auto* b = button(dialog, title);
            ASSERT_NE(b, nullptr) << title.toStdString();
            ASSERT_TRUE(b->isVisible()) << title.toStdString();
            b->click();
            // The dialog is deleted later, not inside the click, and no event loop runs here, so
            // the pending deletion is carried out by hand.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(dialog.isNull()) << "the dialog is gone once it answered";
        }
    };

    TEST_F(DialogTest, BlockSendsCensorForTheName)
    {
        auto* dialog = new BlockDialog(&owner, &answers);
        // The dialog is presented before it gets its content, so setContent has to update widgets
        // that are already on screen.
        dialog->present();
        dialog->setContent("bob", "DAZ");
        EXPECT_TRUE(dialog->findChild<QTextEdit*>()->toPlainText().startsWith(
            "Click the Block button to block bob's chat on DAZ. Later"));
        EXPECT_TRUE(testing::controlsWithWrongNames(dialog).isEmpty())
            << testing::controlsWithWrongNames(dialog).join("; ").toStdString();
        press(dialog, "Block");
        // The command reaches the listener without a line end.
        EXPECT_EQ(answers.calls, std::vector<std::string> { "multi +censor bob" });
    }

    TEST_F(DialogTest, ReportSendsComplainWithTheOptionalText)
    {
        struct Row {
            const char* name;
            QString text;
            std::string command;
        };
        // The command is put together as "multi complain ", the name, a blank and the text, so an
        // empty text leaves "multi complain bob " with the blank at its end.
        const Row rows[] = {
            { "empty text keeps the blank", "", "multi complain bob " },
            { "typed text follows the name", "spam in 250", "multi complain bob spam in 250" },
        };
        for (const auto& row : rows) {
            // The recorder is shared by the rows, so each one starts from an empty list and
            // compares a single command.
            answers.calls.clear();
            auto* dialog = new ReportDialog(&owner, &answers);
            dialog->present();
            dialog->setContent("bob", "DAZ");
            dialog->inputField()->setText(row.text);
            EXPECT_TRUE(testing::controlsWithWrongNames(dialog).isEmpty()) << row.name;
            press(dialog, "Report");
            EXPECT_EQ(answers.calls, std::vector<std::string> { row.command }) << row.name;
        }
    }

    TEST_F(DialogTest, NameThatIsNotAHandleOffersNoBlockOrReport)
    {
        auto* block = new BlockDialog(&owner, &answers);
        block->present();
        // A line end in the name would split the command into two lines, and a blank would make
        // "quit" part of the complaint. In both cases the button is present but hidden, and Cancel
        // remains as the way out.
        block->setContent("bob\nquit", "DAZ");
        EXPECT_FALSE(button(block, "Block")->isVisible());
        auto* report = new ReportDialog(&owner, &answers);
        report->present();
        report->setContent("bob quit", "DAZ");
        EXPECT_FALSE(button(report, "Report")->isVisible());
        press(report, "Cancel");
        press(block, "Cancel");
        // Cancelling a block or a report makes no call at all, unlike the policy dialog, which
        // reports its dismissal.
        EXPECT_TRUE(answers.calls.empty());
    }

    TEST_F(DialogTest, AgreeAndCancelAnswerTheDelegate)
    {
        const auto policy = std::filesystem::temp_directory_path() / "corvane_helpatmosphere.txt";
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the dialog reads it.
        std::ofstream(policy) << "Be kind.\n";
        auto* agree = new AgreeDialog(&owner, &answers);
        agree->present();
        agree->setContent("DAZ", policy);
        const auto views = agree->findChildren<QTextEdit*>();
        // The count is asserted first because the lines below index into the list: the policy is
        // in the second view, and the first one is checked to be read-only.
        ASSERT_EQ(views.size(), 2);
        // The line end that closes the file is not shown.
        EXPECT_EQ(views[1]->toPlainText(), "Be kind.");
        EXPECT_TRUE(views[0]->isReadOnly());
        press(agree, "Agree");

        auto* cancel = new AgreeDialog(&owner, &answers);
        cancel->present();
        // A policy file that does not exist leaves the view empty, and the dialog can still be
        // answered.
        cancel->setContent("DAZ", policy.parent_path() / "no such policy file.txt");
        EXPECT_TRUE(cancel->findChildren<QTextEdit*>()[1]->toPlainText().isEmpty());
        press(cancel, "Cancel");
        std::filesystem::remove(policy);
        EXPECT_EQ(answers.calls, (std::vector<std::string> { "agree", "dismiss" }));
    }

    TEST_F(DialogTest, ShippedPolicyAsksForCivilChatWithoutHarassmentOrSpam)
    {
        auto* agree = new AgreeDialog(&owner, &answers);
        agree->present();
        // Reads the policy from the resource directory given by the build, so an edit to that text
        // can fail this test.
        agree->setContent("DAZ", std::filesystem::path(CORVANE_RESOURCES) / "helpatmosphere.txt");
        const QString policy = agree->findChildren<QTextEdit*>()[1]->toPlainText();
        // Each word is looked for without regard to case, and "harass" also matches longer forms
        // such as "harassment".
        for (const char* point : { "civil", "harass", "spam", "server's own rules" })
            EXPECT_TRUE(policy.contains(QLatin1String(point), Qt::CaseInsensitive)) << point;
        // Paragraphs wrap at the window's width: no line break inside one.
        for (const QString& paragraph : policy.split("\n\n"))
            EXPECT_FALSE(paragraph.contains('\n')) << paragraph.toStdString();
        EXPECT_TRUE(policy.contains("keep it a place where everyone is welcome"));
        press(agree, "Cancel");
    }

    TEST(AgreeToEulaText, UsageFollowsTheScreenReader)
    {
        const auto prefix = QStringLiteral(
            "In order to chat you must agree to the DAZ's chat policy in help atmosphere shown "
            "below.  If you wish to lock chat in the future this can be done in settings. ");
        // Both texts share the same opening. With a screen reader the user is told commands to
        // type, otherwise a right-click menu, which depends on the mouse.
        EXPECT_EQ(AgreeDialog::description("DAZ", true),
            prefix
                + "Chat is moderated and you can type +censor username to block someone and to "
                  "report type complain username <optional reason> and hit enter.");
        EXPECT_EQ(AgreeDialog::description("DAZ", false),
            prefix
                + "Chat is moderated and you can right-click a name in the console for a menu with "
                  "block and report.");
    }

    TEST_F(DialogTest, ClearAsksFirst)
    {
        auto* dialog = new ClearChatDialog(&owner, &answers);
        dialog->present();
        press(dialog, "Cancel");
        EXPECT_TRUE(answers.calls.empty());
        // The first dialog was deleted by its answer, so the variable gets a new one before it is
        // used again.
        dialog = new ClearChatDialog(&owner, &answers);
        dialog->present();
        press(dialog, "Clear");
        EXPECT_EQ(answers.calls, std::vector<std::string> { "clear" });
    }

    TEST(ChatPolicyBar, ShownExactlyForALoggedOnMemberWithChatLocked)
    {
        struct Row {
            const char* name;
            bool loggedOn;
            bool agreed;
            bool guest;
            bool shown;
        };
        // The first row is the one case that shows the bar; each of the others differs from it in
        // a single flag, so a failure names the condition that broke.
        const Row rows[] = {
            { "member who has not agreed", true, false, false, true },
            { "not logged on", false, false, false, false },
            { "member who agreed", true, true, false, false },
            { "guest", true, false, true, false },
        };
        for (const auto& row : rows) {
            // Settings and session are made anew for each row and all three flags are set, so
            // nothing carries over from the row before.
            settings::SharedSettings settings;
            session::SessionState session;
            session.setLoggedOn(row.loggedOn);
            settings.setAgreedToEula(row.agreed);
            session.setGuest(row.guest);
            EXPECT_EQ(ChatPolicyBar::shownFor(settings, session), row.shown) << row.name;
        }
    }

} // namespace
} // namespace corvane::console::ui
