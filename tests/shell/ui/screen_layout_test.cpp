// The running window at a table of sizes, from its minimum up: on every screen what a reader
// and an eye find (controls, lists, the board's squares, names and clocks) lies inside the window,
// no part covers another, and every button's title reads in full. Screens: the log-on tab, the
// Board tab observing a game, playing White and playing Black against the scripted server, the
// play screen with its Rules page, the explorer with its control bar and its analysis in place of
// the book list, and the PGN browser. With CORVANE_SCREENSHOTS naming a folder, each screen is
// also saved there as a picture.
#include "shell/ui/application.h"

#include "board/ui/board_tab.h"
#include "board/ui/server_board_view.h"
#include "offline/ui/play_screen.h"
#include "openings/ui/explorer_screen.h"
#include "platform/qt/fonts.h"
#include "shell/ui/main_window.h"
#include "shell/ui/support/running_window_fixture.h"
#include "shell/ui/support/server_lines.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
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
            QWidget* page = app_->tabWidget()->currentWidget();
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
        }

        void saveShot(const std::string& screenName)
        {
            const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOTS");
            if (folder.isEmpty())
                return;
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
    };

    TEST_P(ScreenLayoutTest, EveryScreenFitsTheWindowWithNothingCovered)
    {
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
        checkLayout("log-on", app_->logOnTab());
        logOnAsBob();
        ASSERT_FALSE(HasFatalFailure());
        app_->tabWidget()->setCurrentIndex(3);
        auto* tab = app_->boardTab();
        auto& overlays = tab->overlays();

        ASSERT_TRUE(overlays.addQuorixView());
        auto* play = static_cast<offline::ui::PlayScreen*>(overlays.quorixView()->widget());
        play->rulesButtonPressed();
        checkLayout("play screen with rules", tab);
        overlays.dismissQuorixView();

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
        overlays.dismissOpeningsView();
        QApplication::processEvents();

        type("observe 12");
        ASSERT_TRUE(QTest::qWaitFor([&] { return boardShows("12"); }, 10000));
        checkLayout("Board tab observing", tab);
        type("match alice");
        ASSERT_TRUE(QTest::qWaitFor([&] { return boardShows("7"); }, 10000));
        checkLayout("Board tab playing White", tab);
        type("match carol");
        ASSERT_TRUE(QTest::qWaitFor([&] { return boardShows("8"); }, 10000));
        checkLayout("Board tab playing Black", tab);
        type("finger bob");
        EXPECT_TRUE(QTest::qWaitFor([&] { return serverHad("finger bob"); }, 10000));
    }

    INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutTest,
        ::testing::Values(WindowSize { "minimum", shell::ui::MainWindow::minimumSize() },
            WindowSize { "screen-1024x768", QSize(922, 691) },
            WindowSize { "screen-1440x900", QSize(1296, 810) },
            WindowSize { "tall", QSize(960, 1200) }, WindowSize { "wide", QSize(1900, 720) }),
        [](const ::testing::TestParamInfo<WindowSize>& info) {
            std::string name = info.param.name;
            std::replace(name.begin(), name.end(), '-', '_');
            return name;
        });

} // namespace
} // namespace corvane
