// The running window at a table of sizes, from its minimum up: on every screen what a reader
// and an eye find (controls, lists, the board's squares, names and clocks) lies inside the window,
// no part covers another, and every button's title reads in full. Screens: the log-on tab, the
// Board tab observing a game, playing White and playing Black against the scripted server, the
// play screen with a finished game in chess and in crazyhouse (where every text, arrow and the
// holdings column the board draws is checked too) and with its Rules page, the explorer with its
// control bar and its analysis in place of the book list, and the PGN browser; the Board tab's
// console and engine panel read three lines observing, with the engine on and under the chat-policy
// notice, and the message box leaves the board in sight. The Main View, the Channels tab with and
// without its channel chooser, Settings, the New Game dialog, the Find a Game panel and the
// chat-policy dialog are checked too. On every screen no page scrolls sideways; each control that
// takes the keyboard, and a board's cursor on each corner square, lies wholly in sight; whatever
// reports showing to a reader is in sight where a reader's pointer would go; and a dialog opens
// with its default button in sight. A window made smaller while a page shows lays that page out
// again. With CORVANE_SCREENSHOTS naming a folder, each screen is also saved there as a picture.
#include "shell/ui/application.h"

#include "board/ui/board_tab.h"
#include "board/ui/server_board_view.h"
#include "chessboard/ui/board_view.h"
#include "connection/ui/log_on_tab.h"
#include "console/console_geometry.h"
#include "console/ui/channels_list.h"
#include "console/ui/channels_tab.h"
#include "console/ui/chat_policy_launch.h"
#include "console/ui/main_view_tab.h"
#include "offline/offline_board_text.h"
#include "offline/offline_game.h"
#include "offline/ui/new_game_dialog.h"
#include "offline/ui/offline_board_view.h"
#include "offline/ui/play_screen.h"
#include "openings/ui/explorer_screen.h"
#include "openings/ui/pgn_browser_view.h"
#include "openings/ui/row_list.h"
#include "platform/qt/drawn_elements_accessible.h"
#include "platform/qt/fonts.h"
#include "settings/ui/settings_tab.h"
#include "shell/ui/main_window.h"
#include "shell/ui/support/running_window_fixture.h"
#include "shell/ui/support/server_lines.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace corvane {
namespace {

    using testing::board;
    using testing::dg;
    using testing::expect;
    using testing::kStart;
    using testing::send;

    // The board line as the server sends it to the player of Black: turned round.
    std::string flipped(std::string line)
    {
        line.replace(line.rfind(" 0 0 0"), 6, " 1 0 0");
        return line;
    }

    struct WindowSize {
        const char* name;
        QSize size;
        // A window manager's frame and panel leave the window less than the screen's room.
        bool framed = false;
    };

    // A part of a screen as a reader finds it, in the screen's coordinates.
    struct Part {
        std::string name;
        QRect rect;
        // Where it is drawn: two elements a board draws are the board's own affair.
        QWidget* widget;
    };

    // What a reader reads whole: a control, a list, a text, a square.
    bool readWhole(QAccessible::Role role)
    {
        switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::StaticText:
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::Tree:
        case QAccessible::Document:
        case QAccessible::Slider:
        case QAccessible::Graphic:
            return true;
        default:
            return false;
        }
    }

    std::string rectText(const QRect& r)
    {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width())
            + "x" + std::to_string(r.height());
    }

    std::string partName(QAccessibleInterface* node)
    {
        QString name = node->text(QAccessible::Name);
        if (name.isEmpty() && node->object() != nullptr)
            name = QString::fromLatin1(node->object()->metaObject()->className());
        return name.left(40).toStdString();
    }

    // The widget that draws a part: the part itself, or the widget whose drawn element it is.
    QWidget* drawnBy(QAccessibleInterface* node)
    {
        if (auto* widget = qobject_cast<QWidget*>(node->object()))
            return widget;
        return node->parent() != nullptr ? qobject_cast<QWidget*>(node->parent()->object())
                                         : nullptr;
    }

    QRect onScreen(const QWidget* widget)
    {
        return { widget->mapToGlobal(QPoint(0, 0)), widget->size() };
    }

    // Where the inside of `widget` can be seen: inside it and every widget around it, so neither
    // scrolled out of a page's view nor under the tab bar.
    QRect sightOf(const QWidget* widget)
    {
        QRect sight = onScreen(widget);
        for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget())
            sight &= onScreen(up);
        return sight;
    }

    // What the eye sees of a part: a widget shows only inside its parents and a drawn element
    // inside the widget that draws it, up to the screen checked.
    QRect seenRect(QAccessibleInterface* node, QWidget* screen)
    {
        QRect rect = node->rect();
        QWidget* clip = drawnBy(node);
        if (clip != nullptr && clip == node->object())
            clip = clip->parentWidget();
        for (; clip != nullptr && clip != screen; clip = clip->parentWidget())
            rect &= QRect(clip->mapToGlobal(QPoint(0, 0)), clip->size());
        return rect;
    }

    void collectParts(QAccessibleInterface* node, QWidget* screen, std::vector<Part>& parts)
    {
        if (node == nullptr || node->state().invisible)
            return;
        if (readWhole(node->role()) || node->childCount() == 0) {
            if (const QRect seen = seenRect(node, screen); !seen.isEmpty())
                parts.push_back({ partName(node), seen, drawnBy(node) });
            return;
        }
        for (int i = 0; i < node->childCount(); ++i)
            collectParts(node->child(i), screen, parts);
    }

    class ScreenLayoutTest
        : public testing::RunningWindowFixture<::testing::TestWithParam<WindowSize>> {
    protected:
        void SetUp() override
        {
            platform::qt::installFontSubstitutions();
            RunningWindowFixture::SetUp();
        }

        // The scripted server and the window at the size of the row, shown.
        void start(std::vector<testing::FakeDazServer::Step> script)
        {
            openOn(std::move(script));
            if (GetParam().framed)
                app_->window()->setMinimumSize(GetParam().size);
            app_->window()->resize(GetParam().size);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(app_->window()));
            ASSERT_EQ(app_->window()->size(), GetParam().size);
        }

        bool boardShows(const std::string& game) const
        {
            const auto shown = app_->boardTab()->boardView()->shownGame();
            return shown && shown->gameNumber() == game;
        }

        // Every part of `screen` inside the window's page, apart from every other, every button's
        // title in full.
        void checkLayout(const std::string& screenName, QWidget* screen)
        {
            // The board and the lists draw what came last.
            QTest::qWait(50);
            const std::string where = std::string(GetParam().name) + ", " + screenName;
            saveShot(screenName);
            std::vector<Part> parts;
            collectParts(QAccessible::queryAccessibleInterface(screen), screen, parts);
            ASSERT_GE(parts.size(), 2u) << where;
            // The tab inside its page's scroll area: a part scrolled out of sight still counts.
            auto* scrolled = qobject_cast<QScrollArea*>(app_->tabWidget()->currentWidget());
            ASSERT_NE(scrolled, nullptr) << where;
            QWidget* page = scrolled->widget();
            const QRect inside(page->mapToGlobal(QPoint(0, 0)), page->size());
            for (std::size_t i = 0; i < parts.size(); ++i) {
                // Neighbours may share an edge pixel where fractions were rounded, and a text's
                // frame may reach a pixel past its letters.
                const QRect a = parts[i].rect.adjusted(2, 2, -2, -2);
                EXPECT_TRUE(inside.contains(a))
                    << where << ": \"" << parts[i].name << "\" leaves the window";
                for (std::size_t j = i + 1; j < parts.size(); ++j) {
                    const bool sameDrawing = parts[i].widget == parts[j].widget
                        && parts[i].widget != nullptr
                        && QAccessible::queryAccessibleInterface(parts[i].widget)->childCount() > 0;
                    if (sameDrawing)
                        continue;
                    EXPECT_FALSE(a.intersects(parts[j].rect.adjusted(2, 2, -2, -2)))
                        << where << ": \"" << parts[i].name << "\" and \"" << parts[j].name
                        << "\" overlap: " << rectText(parts[i].rect) << " "
                        << rectText(parts[j].rect);
                }
            }
            for (auto* button : screen->findChildren<QPushButton*>()) {
                if (!button->isVisible())
                    continue;
                const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 8;
                EXPECT_LE(needed, button->width())
                    << where << ": \"" << button->text().toStdString() << "\" is cut";
            }
            EXPECT_FALSE(scrolled->horizontalScrollBar()->isVisible())
                << where << ": the page scrolls sideways";
            checkShowingInSight(screenName, screen);
            checkKeyboardInSight(screenName, screen);
        }

        // With the page scrolled to its top and to its foot: a part wholly out of sight does not
        // report showing; one that does is in sight where a reader's pointer goes, its middle, and
        // an element a board draws lies in sight with all it reports, not across a scroll bar or
        // the tab bar.
        void checkShowingInSight(const std::string& screenName, QWidget* screen)
        {
            auto* page = qobject_cast<QScrollArea*>(app_->tabWidget()->currentWidget());
            QScrollBar* bar = page->verticalScrollBar();
            for (const int value : { bar->minimum(), bar->maximum() }) {
                bar->setValue(value);
                QApplication::processEvents();
                checkShowingInSightNow(screenName
                        + (bar->maximum() > 0 ? " scrolled to " + std::to_string(value) : ""),
                    screen);
            }
        }

        // Where a part truly lies on screen: a widget's rectangle, an element where its board
        // draws it; else where the part says it lies.
        QRect trueRect(QAccessibleInterface* part)
        {
            if (auto* widget = qobject_cast<QWidget*>(part->object()))
                return onScreen(widget);
            QAccessibleInterface* parent = part->parent();
            auto* owner = parent != nullptr ? qobject_cast<QWidget*>(parent->object()) : nullptr;
            if (auto* drawn = dynamic_cast<platform::qt::DrawnElements*>(owner)) {
                const int index = parent->indexOfChild(part);
                if (index >= 0 && index < drawn->elementCount()) {
                    const QRect local = drawn->elementRect(index);
                    return { owner->mapToGlobal(local.topLeft()), local.size() };
                }
            }
            return part->rect();
        }

        void checkShowingInSightNow(const std::string& screenName, QWidget* screen)
        {
            const std::string where = std::string(GetParam().name) + ", " + screenName;
            std::vector<QAccessibleInterface*> leaves;
            const auto collect = [&](auto&& self, QAccessibleInterface* node) -> void {
                if (node == nullptr || node->state().invisible)
                    return;
                if (readWhole(node->role()) || node->childCount() == 0) {
                    leaves.push_back(node);
                    return;
                }
                for (int i = 0; i < node->childCount(); ++i)
                    self(self, node->child(i));
            };
            collect(collect, QAccessible::queryAccessibleInterface(screen));
            for (QAccessibleInterface* leaf : leaves) {
                QWidget* around = drawnBy(leaf);
                const bool drawn = around != leaf->object();
                if (!drawn)
                    around = around->parentWidget();
                if (around == nullptr)
                    continue;
                const QRect sight = sightOf(around);
                const QRect truly = trueRect(leaf);
                if (!truly.isEmpty() && !sight.intersects(truly)) {
                    EXPECT_TRUE(leaf->state().offscreen)
                        << where << ": \"" << partName(leaf) << "\" at " << rectText(truly)
                        << " is out of sight of " << rectText(sight) << " but reports showing";
                }
                if (leaf->state().offscreen)
                    continue;
                EXPECT_TRUE(sight.contains(leaf->rect().center()))
                    << where << ": \"" << partName(leaf) << "\" reports showing at "
                    << rectText(leaf->rect()) << ", out of sight of " << rectText(sight);
                if (drawn) {
                    EXPECT_TRUE(sight.contains(leaf->rect()))
                        << where << ": \"" << partName(leaf) << "\" reports showing at "
                        << rectText(leaf->rect()) << ", across the edge of " << rectText(sight);
                }
            }
        }

        // Each control that takes the keyboard lies wholly in sight once it has it; on a board
        // the cursor does, on each corner square.
        void checkKeyboardInSight(const std::string& screenName, QWidget* screen)
        {
            const std::string where = std::string(GetParam().name) + ", " + screenName;
            for (QWidget* control : screen->findChildren<QWidget*>()) {
                if (!control->isVisible() || !control->isEnabled()
                    || !(control->focusPolicy() & Qt::TabFocus) || control->focusProxy() != nullptr)
                    continue;
                // As Tab gives it the keyboard: from elsewhere, also after the page was scrolled.
                if (control->hasFocus())
                    control->clearFocus();
                control->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                if (QApplication::focusWidget() != control)
                    continue;
                if (auto* board = qobject_cast<chessboard::ui::BoardView*>(control)) {
                    checkCursorCorners(where, *board);
                    continue;
                }
                EXPECT_TRUE(sightOf(control->parentWidget()).contains(onScreen(control)))
                    << where << ": " << partName(QAccessible::queryAccessibleInterface(control))
                    << " has the keyboard at " << rectText(onScreen(control)) << ", out of "
                    << rectText(sightOf(control->parentWidget()));
            }
        }

        void checkCursorCorners(const std::string& where, chessboard::ui::BoardView& board)
        {
            const auto press = [&](Qt::Key key, int times) {
                for (int i = 0; i < times; ++i)
                    QTest::keyClick(&board, key);
                QApplication::processEvents();
            };
            const std::pair<const char*, std::vector<std::pair<Qt::Key, int>>> corners[] = {
                { "top left", { { Qt::Key_Up, 7 }, { Qt::Key_Left, 7 } } },
                { "top right", { { Qt::Key_Right, 7 } } },
                { "bottom right", { { Qt::Key_Down, 7 } } },
                { "bottom left", { { Qt::Key_Left, 7 } } },
            };
            for (const auto& [corner, keys] : corners) {
                for (const auto& [key, times] : keys)
                    press(key, times);
                const int element = board.focusedElement();
                ASSERT_GE(element, 0) << where << ", the cursor " << corner;
                const QRect square = board.elementRect(element);
                const QRect shown(board.mapToGlobal(square.topLeft()), square.size());
                EXPECT_TRUE(sightOf(&board).contains(shown))
                    << where << ": the cursor on the " << corner << " square is out of sight at "
                    << rectText(shown) << ", seen " << rectText(sightOf(&board));
            }
        }

        // The five tabs lie inside the window, uncovered by a page or its scroll bars, and
        // report showing.
        void checkTabBar()
        {
            QTabBar* tabBar = app_->tabWidget()->tabBar();
            QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabBar);
            ASSERT_EQ(bar->childCount(), 5);
            QWidget* window = app_->window();
            const QRect inWindow(window->mapToGlobal(QPoint(0, 0)), window->size());
            std::vector<std::pair<std::string, QRect>> covers;
            auto* page = qobject_cast<QScrollArea*>(app_->tabWidget()->currentWidget());
            ASSERT_NE(page, nullptr);
            covers.emplace_back("the page",
                QRect(page->viewport()->mapToGlobal(QPoint(0, 0)), page->viewport()->size()));
            for (auto* scrollBar : window->findChildren<QScrollBar*>()) {
                if (scrollBar->isVisible())
                    covers.emplace_back("a scroll bar",
                        QRect(scrollBar->mapToGlobal(QPoint(0, 0)), scrollBar->size()));
            }
            for (int i = 0; i < bar->childCount(); ++i) {
                QAccessibleInterface* tab = bar->child(i);
                const std::string where = std::string(GetParam().name) + ", the tab "
                    + tab->text(QAccessible::Name).toStdString();
                EXPECT_FALSE(tab->state().invisible || tab->state().offscreen) << where;
                EXPECT_TRUE(inWindow.contains(tab->rect()))
                    << where << " leaves the window: " << rectText(tab->rect());
                for (const auto& [name, rect] : covers) {
                    EXPECT_FALSE(rect.intersects(tab->rect())) << where << " lies under " << name;
                }
            }
        }

        void saveShot(const std::string& screenName)
        {
            const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOTS");
            if (folder.isEmpty())
                return;
            // A board that just got its game fades the new picture in.
            QTest::qWait(300);
            QDir().mkpath(folder);
            // Under a real display the screen as it is; elsewhere the window drawn.
            QPixmap shot;
            if (QGuiApplication::platformName() == QStringLiteral("xcb"))
                shot = app_->window()->screen()->grabWindow(0);
            else
                shot = app_->window()->grab();
            QString file = QString::fromLatin1(GetParam().name) + QLatin1Char('-')
                + QString::fromStdString(screenName) + QStringLiteral(".png");
            file.replace(QLatin1Char(' '), QLatin1Char('-'));
            shot.save(folder + QLatin1Char('/') + file);
        }

        // What the offline board draws, where its ink, shape or cells lie: every text in the
        // board's own font, the four arrows, the squares and the holdings column; each inside
        // the board and apart from every other.
        void checkDrawnOnThePlayScreen(const std::string& screenName, offline::ui::PlayScreen& play)
        {
            const std::string where = std::string(GetParam().name) + ", " + screenName;
            offline::ui::OfflineBoardView* view = play.boardView();
            const offline::OfflineBoardLayout layout = view->layout();
            const offline::OfflineGame& game = play.playLoop().game();
            std::vector<std::pair<std::string, QRect>> parts;
            for (const offline::OfflineText& text : offline::offlineBoardTexts(game, layout)) {
                if (!text.drawn || text.text.empty())
                    continue;
                QFont courier(QStringLiteral("Courier"));
                courier.setPixelSize(std::max(text.fontSize, 1));
                const QFontMetrics metrics(courier);
                QRect ink = metrics.tightBoundingRect(QString::fromStdString(text.text));
                ink.translate(
                    static_cast<int>(text.x), static_cast<int>(text.y) + metrics.ascent());
                if (!ink.isEmpty())
                    parts.push_back({ "\"" + text.text + "\"", ink });
            }
            for (int arrow = 1; arrow <= 4; ++arrow) {
                const platform::ViewRect box = layout.arrowRect(arrow);
                parts.push_back({ "arrow " + std::to_string(arrow),
                    QRect(static_cast<int>(box.x + 0.2 * box.width) + 1, static_cast<int>(box.y),
                        static_cast<int>(0.7 * box.width) - 1, static_cast<int>(box.height)) });
            }
            const chessboard::BoardGeometry& g = layout.geometry;
            parts.push_back({ "squares", QRect(g.left(), g.boardY, 8 * g.squareX, 8 * g.squareY) });
            if (game.variant == offline::Variant::Crazyhouse) {
                const platform::ViewRect top = g.holdingsCell(9);
                const platform::ViewRect bottom = g.holdingsCell(0);
                parts.push_back({ "holdings",
                    QRect(static_cast<int>(top.x), static_cast<int>(top.y),
                        static_cast<int>(top.width),
                        static_cast<int>(bottom.y + bottom.height - top.y)) });
            }
            ASSERT_GE(parts.size(), 12u) << where;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                EXPECT_TRUE(view->rect().contains(parts[i].second))
                    << where << ": " << parts[i].first << " leaves the board "
                    << rectText(parts[i].second);
                for (std::size_t j = i + 1; j < parts.size(); ++j)
                    EXPECT_FALSE(parts[i].second.intersects(parts[j].second))
                        << where << ": " << parts[i].first << " and " << parts[j].first
                        << " overlap: " << rectText(parts[i].second) << " "
                        << rectText(parts[j].second);
            }
        }

        // A finished game of `variant` on the play screen, with the engine's lines and ratings.
        void finishOfflineGame(offline::ui::PlayScreen& play, offline::Variant variant)
        {
            offline::OfflineGame& game = play.playLoop().game();
            game.variant = variant;
            game.setPlayers(true, true);
            game.startNewGame([](std::uint32_t) { return 0u; });
            for (const char* ply : { "e2e4", "e7e5", "g1f3" })
                ASSERT_TRUE(game.legalMove(ply) && game.appendPly(*game.legalMove(ply)));
            game.blackELO = "1250";
            game.whiteELO = "1500";
            game.whiteClock = "9:41";
            game.blackClock = "9:57";
            game.thinkingScore = "Depth: 7 Score: -1.45";
            game.thinkingLine = "1... Nc6 2. Bb5 a6 3. Ba4 Nf6";
            play.resignNow();
            game.result = offline::GameResult::PlayerWins;
            play.boardView()->redraw();
        }

        // The console, or the engine panel in its place, reads three lines at least.
        void checkConsoleLines(const std::string& screenName, board::ui::BoardTab& tab)
        {
            const std::string where = std::string(GetParam().name) + ", " + screenName;
            const double rowHeight
                = console::rowGeometry(static_cast<int>(app_->settings()->fontSize())).rowHeight;
            if (tab.console()->isVisible()) {
                EXPECT_GE(tab.console()->height(), 3 * rowHeight + 15)
                    << where << ": the console is " << tab.console()->height() << " high";
            }
            if (tab.analysisPanel() != nullptr) {
                auto* text = tab.analysisPanel()->widget()->findChild<QPlainTextEdit*>();
                ASSERT_NE(text, nullptr) << where;
                EXPECT_GE(text->viewport()->height(), 3 * text->fontMetrics().lineSpacing())
                    << where << ": the engine's score line and two lines of its variation";
                EXPECT_GE(text->viewport()->width(), 200) << where;
            }
        }

        // The Block dialog, as the Main View opens it for a name: inside the screen's room, every
        // button in it and in sight.
        void launchChatPolicyDialog()
        {
            struct : console::BlockReportListener {
                void sendBlockReport(const std::string&) override { }
            } listener;
            console::ui::launchBlockDialog("carol", app_->window(), &listener);
            QDialog* dialog = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    for (QWidget* top : QApplication::topLevelWidgets()) {
                        if (auto* shown = qobject_cast<QDialog*>(top); shown && shown->isVisible())
                            dialog = shown;
                    }
                    return dialog != nullptr;
                },
                5000));
            QTest::qWait(50);
            saveShot("Block dialog");
            const std::string where = std::string(GetParam().name) + ", the Block dialog";
            // A window larger than the offscreen screen stands for a larger screen.
            QRect room = app_->window()->screen()->availableGeometry();
            room |= app_->window()->frameGeometry();
            EXPECT_TRUE(room.contains(dialog->frameGeometry()))
                << where << " leaves the screen: " << rectText(dialog->frameGeometry());
            for (auto* button : dialog->findChildren<QPushButton*>()) {
                EXPECT_TRUE(
                    room.contains(onScreen(button)) && sightOf(button).contains(onScreen(button)))
                    << where << ": \"" << button->text().toStdString() << "\" out of sight";
            }
            dialog->reject();
            QApplication::processEvents();
        }
    };

    TEST_P(ScreenLayoutTest, EveryScreenFitsTheWindowWithNothingCovered)
    {
        const QSize designed = shell::ui::MainWindow::minimumSize();
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        const QSize size = GetParam().size;
        const bool belowDesigned
            = size.width() < designed.width() || size.height() < designed.height();
        // A window under the designed minimum is made on a screen that small, or inside a window
        // manager's frame.
        const bool screenThatSmall = room.width() <= size.width() && room.height() <= size.height();
        if (belowDesigned && !screenThatSmall && !GetParam().framed)
            GTEST_SKIP() << "a window under the designed minimum is made on a screen that small";
        start({ expect("observe 12"),
            send(dg("18 12 carol(GM) dave 0 Blitz 1 3 0 3 0 0 1 2500 2400 1 {} {} 0") + "\n"
                + board(kStart, "W -1", "12", "carol(GM)", "dave", "0", "180 180", "1 none")),
            expect("match alice"),
            send(dg("15 7 bob alice 0 Blitz 1 3 0 3 0 1 1 1600 1500 1 {} {} 0") + "\n"
                + board(kStart, "W -1", "7", "bob", "alice", "1", "180 180", "1 none")),
            expect("match carol"),
            send(dg("15 8 carol bob 0 Blitz 1 3 0 3 0 1 1 1700 1600 1 {} {} 0") + "\n"
                + flipped(board(kStart, "W -1", "8", "carol", "bob", "-1", "180 180", "1 none"))),
            expect("finger bob") });
        ASSERT_FALSE(HasFatalFailure());
        checkTabBar();
        checkLayout("log-on", app_->logOnTab());
        logOnAsBob();
        ASSERT_FALSE(HasFatalFailure());
        app_->tabWidget()->setCurrentIndex(3);
        auto* tab = app_->boardTab();
        auto& overlays = tab->overlays();

        ASSERT_TRUE(overlays.addQuorixView());
        auto* play = static_cast<offline::ui::PlayScreen*>(overlays.quorixView()->widget());
        for (const auto variant : { offline::Variant::Chess, offline::Variant::Crazyhouse }) {
            play->boardView()->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            finishOfflineGame(*play, variant);
            ASSERT_FALSE(HasFatalFailure());
            // With the keyboard on the board, the notice of the saved game appears in sight.
            QLabel* notice = play->statusLine();
            ASSERT_TRUE(notice->isVisible());
            QApplication::processEvents();
            EXPECT_TRUE(sightOf(notice->parentWidget()).contains(onScreen(notice)))
                << GetParam().name << ": the notice appears out of sight at "
                << rectText(onScreen(notice)) << " with the keyboard on "
                << partName(QAccessible::queryAccessibleInterface(QApplication::focusWidget()));
            const std::string name = variant == offline::Variant::Chess
                ? "play screen chess result"
                : "play screen crazyhouse result";
            checkLayout(name, tab);
            checkDrawnOnThePlayScreen(name, *play);
        }
        play->rulesButtonPressed();
        checkLayout("play screen with rules", tab);
        // The New Game dialog opens with the keyboard on Start Game, in sight.
        play->addNewGame();
        QApplication::processEvents();
        ASSERT_NE(play->newGameDialog(), nullptr);
        QPushButton* startGame = play->newGameDialog()->startButton();
        EXPECT_EQ(QApplication::focusWidget(), startGame);
        EXPECT_TRUE(sightOf(startGame->parentWidget()).contains(onScreen(startGame)))
            << GetParam().name << ": Start Game opens out of sight at "
            << rectText(onScreen(startGame));
        checkLayout("New Game dialog", tab);
        play->newGameDialog()->cancelButton()->click();
        overlays.dismissQuorixView();

        overlays.addPlaceSeekView();
        ASSERT_NE(overlays.placeASeekView(), nullptr);
        checkLayout("Find a Game", tab);
        overlays.removeSeekView();

        ASSERT_TRUE(overlays.addOpeningsView(false));
        auto* explorer
            = static_cast<openings::ui::ExplorerScreen*>(overlays.openingsView()->widget());
        checkLayout("explorer", tab);
        explorer->showHideToolbar();
        explorer->showHideAnalysisView();
        ASSERT_NE(explorer->analysisPanel(), nullptr);
        checkLayout("explorer with control bar and analysis", tab);
        explorer->displayPgnView(false);
        checkLayout("PGN browser", tab);
        // A game chosen from a file: the explorer shows it.
        {
            const auto file = root_ / "documents" / "Layout-1.pgn";
            std::ofstream(file) << "[White \"carol\"]\n[Black \"dave\"]\n[Result \"1-0\"]\n\n"
                                   "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 1-0\n";
            ASSERT_NE(explorer->pgnBrowser(), nullptr);
            explorer->pgnBrowser()->openFile(file);
            explorer->pgnBrowser()->table()->activateRow(0);
            QApplication::processEvents();
            checkLayout("PGN browser on a chosen game", tab);
        }
        overlays.dismissOpeningsView();
        QApplication::processEvents();

        type("observe 12");
        ASSERT_TRUE(QTest::qWaitFor([&] { return boardShows("12"); }, 10000));
        checkLayout("Board tab observing", tab);
        checkConsoleLines("Board tab observing", *tab);
        ASSERT_TRUE(tab->engineButton()->isVisible());
        tab->clickedEngineButton();
        ASSERT_NE(tab->analysisPanel(), nullptr);
        checkLayout("Board tab observing with engine", tab);
        checkConsoleLines("Board tab observing with engine", *tab);
        tab->resetTabToConsole();
        // A member whose chat is locked sees the chat-policy notice over the console.
        app_->settings()->setLockChat(true);
        tab->chatPolicyChanged();
        ASSERT_TRUE(tab->chatPolicyNotice()->isVisible());
        checkLayout("Board tab member with chat-policy bar", tab);
        checkConsoleLines("Board tab member with chat-policy bar", *tab);
        const int noticeTop = tab->chatPolicyNotice()->y();
        app_->settings()->setLockChat(false);
        tab->consoleScreens()->updateChatPolicyNotice();
        // The console moves up into the notice's place (its rows may loosen by a few points).
        EXPECT_LE(tab->console()->y(), noticeTop + 6) << "the notice leaves no gap";
        checkConsoleLines("Board tab member after Agree", *tab);
        type("match alice");
        ASSERT_TRUE(QTest::qWaitFor([&] { return boardShows("7"); }, 10000));
        checkLayout("Board tab playing White", tab);
        overlays.addMessageView(protocol::GameMessageKind::TellOpponent);
        ASSERT_NE(overlays.messageView(), nullptr);
        QTest::qWait(150);
        saveShot("Board tab message box");
        EXPECT_FALSE(tab->boardView()->isVisible()) << "covered, and drawn dimmed under the box";
        overlays.dismissSendBox();
        QApplication::processEvents();
        type("match carol");
        ASSERT_TRUE(QTest::qWaitFor([&] { return boardShows("8"); }, 10000));
        checkLayout("Board tab playing Black", tab);
        type("finger bob");
        EXPECT_TRUE(QTest::qWaitFor([&] { return serverHad("finger bob"); }, 10000));

        // A chat-policy dialog fits the screen and opens with its buttons in sight.
        launchChatPolicyDialog();
        ASSERT_FALSE(HasFatalFailure());

        app_->tabWidget()->setCurrentIndex(1);
        checkLayout("Main View", app_->mainView());
        app_->tabWidget()->setCurrentIndex(2);
        auto* channels = app_->channelsTab();
        ASSERT_TRUE(QTest::qWaitFor([&] { return channels->channelsList() != nullptr; }, 5000));
        checkLayout("Channels with the channel chooser", channels);
        channels->channelsList()->enableTouch();
        const auto* rows = channels->channelsList()->table();
        for (int row = 0; row < rows->count(); ++row) {
            if (rows->item(row)->flags() & Qt::ItemIsEnabled) {
                channels->channelsList()->rowActivated(row);
                break;
            }
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return channels->channelsList() == nullptr; }, 5000));
        checkLayout("Channels", channels);
        app_->tabWidget()->setCurrentIndex(4);
        checkLayout("Settings", app_->settingsTab());
    }

    // The window of a 1024 x 768 screen made as small as it goes while each page shows: the page
    // lays itself out again, every part inside it.
    class ResizedWindowTest : public ScreenLayoutTest { };

    TEST_P(ResizedWindowTest, EveryPageFollowsTheWindowDownToItsMinimum)
    {
        start({});
        ASSERT_FALSE(HasFatalFailure());
        logOnAsBob();
        ASSERT_FALSE(HasFatalFailure());
        for (int page = 0; page < app_->tabWidget()->count(); ++page) {
            app_->window()->resize(922, 691);
            app_->tabWidget()->setCurrentIndex(page);
            QApplication::processEvents();
            app_->window()->resize(GetParam().size);
            QApplication::processEvents();
            auto* scrolled = qobject_cast<QScrollArea*>(app_->tabWidget()->currentWidget());
            ASSERT_NE(scrolled, nullptr);
            checkLayout("page " + std::to_string(page) + " made smaller", scrolled->widget());
        }
    }

    INSTANTIATE_TEST_SUITE_P(FromAScreenOf1024x768, ResizedWindowTest,
        ::testing::Values(WindowSize { "minimum", shell::ui::MainWindow::minimumSize() }),
        [](const ::testing::TestParamInfo<WindowSize>& info) {
            return std::string(info.param.name);
        });

    INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutTest,
        ::testing::Values(WindowSize { "minimum", shell::ui::MainWindow::minimumSize() },
            WindowSize { "screen-1024x768", QSize(922, 691) },
            WindowSize { "screen-1440x900", QSize(1296, 810) },
            WindowSize { "tall", QSize(960, 1200) }, WindowSize { "wide", QSize(1900, 720) },
            // Nearly square, and narrow and tall.
            WindowSize { "squarish", QSize(900, 964) }, WindowSize { "narrow", QSize(880, 1400) },
            WindowSize { "large-squarish", QSize(1200, 1262) },
            // The whole of an 800 x 600 screen (run on such a screen), and what a window
            // manager's title bar and panel leave of it and of a 1024 x 600 screen, where the
            // Board tab scrolls.
            WindowSize { "screen-800x600", QSize(800, 600) },
            WindowSize { "screen-800x600-inside-a-window-manager", QSize(800, 540), true },
            WindowSize { "screen-1024x600-inside-a-window-manager", QSize(1024, 540), true }),
        [](const ::testing::TestParamInfo<WindowSize>& info) {
            std::string name = info.param.name;
            std::replace(name.begin(), name.end(), '-', '_');
            return name;
        });

} // namespace
} // namespace corvane
