// Where the keyboard stands on a list, a console, the game list or the message box, one element
// reports the focus to a screen reader: the row, the entry or the field, not the widget around
// it as well.
#include "board/ui/game_list_overlay.h"
#include "board/ui/game_message_box.h"
#include "console/chat_colors.h"
#include "console/ui/console_view.h"
#include "openings/ui/row_list.h"
#include "platform/qt/focus_proxy_accessible.h"
#include "platform/user_defaults.h"
#include "seeks/ui/lobby_row_list.h"
#include "session/chat_log.h"
#include "session/game_list.h"
#include "support/accessible_tree.h"
#include "support/recording_sender.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace corvane::shell::ui {
namespace {

    // What a row's function hands to focusedWith(). The two pointers may be equal, as in the rows
    // below, or focus may be a widget inside the other.
    struct Shown {
        // The widget put in the window, and the one given the keyboard.
        QWidget* widget;
        QWidget* focus;
    };

    // Holds the data that the shown widgets work on. It lives for the whole test, while each
    // widget lives for one call of focusedWith().
    class OneFocusedElementTest : public ::testing::Test {
    protected:
        // Installed before a test body creates a widget, so that the accessible elements asked for
        // later come from it.
        OneFocusedElementTest() { platform::qt::installFocusProxyAccessibility(); }

        // Shows `shown` in a window, gives its focus widget the keyboard and answers what reports
        // the focus under the window.
        QStringList focusedWith(Shown shown)
        {
            // The layout makes the shown widget a child of this window, which deletes it on
            // return. Widgets must therefore be made with new, and the caller must not use them
            // after the call.
            QWidget window;
            (new QVBoxLayout(&window))->addWidget(shown.widget);
            window.resize(500, 400);
            window.show();
            // A widget gets the keyboard focus only in an active window, so the window is
            // activated and waited for before setFocus().
            QApplication::setActiveWindow(&window);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            shown.focus->setFocus();
            // Lets work queued by the focus change run before the tree is read.
            QApplication::processEvents();
            return corvane::testing::focusedItems(&window);
        }

        testing::RecordingSender sender;
        session::ChatLog log;
        // Must stay above colors, which is built from it.
        platform::MemoryUserDefaults defaults;
        console::ChatColors colors { defaults };
        session::GameList games;
    };

    TEST_F(OneFocusedElementTest, TheRowTheEntryOrTheFieldAloneReportsTheFocus)
    {
        const struct {
            const char* name;
            // A function instead of a finished widget: each one is created only when its turn
            // comes, after the window of the row before has been destroyed.
            std::function<Shown()> show;
            QString focused;
        } rows[] = {
            { "a lobby list, its current row",
                [] {
                    auto* list = new seeks::ui::LobbyRowList;
                    list->setRows({ "first", "second" }, 24);
                    // The second row is made current, so a list that always reported its first row
                    // would fail.
                    list->setCurrentIndex(list->model()->index(1, 0));
                    return Shown { list, list };
                },
                "second (" },
            { "an explorer list, its current row",
                [] {
                    auto* list = new openings::ui::RowList;
                    list->setRows({ { "e4", "", "" }, { "d4", "", "" } }, 24);
                    list->setCurrentIndex(list->model()->index(0, 0));
                    return Shown { list, list };
                },
                "e4 (" },
            { "a console, the newest entry",
                [this] {
                    auto* view = new console::ui::ConsoleView(sender);
                    view->setChatLog(&log);
                    view->setChatColors(&colors);
                    // The entry is stored with its line end, but the expected name below has none.
                    log.addChat("bob(250): hello\n", "250");
                    // Called after the log and the colours are set and the entry is added, since
                    // the frames are built from them.
                    view->buildFrames();
                    return Shown { view, view };
                },
                "bob(250): hello (" },
            { "the game list, its first row",
                [this] {
                    games.addGameItem("1 1500 bob 1400 ann [ bu 5 0]", "observe 1");
                    auto* overlay = new board::ui::GameListOverlay(games, sender);
                    return Shown { overlay, overlay };
                },
                "1 1500 bob 1400 ann [ bu 5 0] (" },
            { "the message box, its field",
                [this] {
                    // The kind decides the field's name: Kibitz gives "Type message to kibitz".
                    auto* box = new board::ui::GameMessageBox(
                        protocol::GameMessageKind::Kibitz, sender, log);
                    return Shown { box, box };
                },
                "Type message to kibitz (" },
        };
        for (const auto& row : rows) {
            const QStringList found = focusedWith(row.show());
            // Exactly one element may report the focus: none fails as well as two. The size is
            // tested first, so front() is not called on an empty list.
            EXPECT_TRUE(found.size() == 1 && found.front().startsWith(row.focused))
                << row.name << ": " << found.join(", ").toStdString();
        }
    }

} // namespace
} // namespace corvane::shell::ui
