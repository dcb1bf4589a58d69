/*
 * Puts a real ConsoleView on screen over a chat log and checks what it draws, scrolls, sends and
 * tells accessibility readers. Tests add entries to the log and then build the rows with
 * buildFrames(); row rectangles, texts and accessible items describe the log as of the last build,
 * so they are read after it. Gestures go in through direct calls or Qt events, and their effects
 * are read from the recording sender, the log, the open menu or the list of opened links.
 */
#include "console/ui/console_view.h"

#include "console/support/console_fixture.h"
#include "platform/qt/reader_notices.h"
#include "support/recording_sender.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace corvane::console::ui {
namespace {

    // The log, colours, settings and session state come from ConsoleFixture. A base is built
    // before the members and destroyed after them, so the pointers handed to the view stay good
    // for its whole life.
    class ConsoleViewTest : public ::testing::Test, public test::ConsoleFixture {
    protected:
        ConsoleViewTest()
        {
            view.setChatLog(&log);
            view.setChatColors(&manager);
            // Collects links in place of opening them, so no browser starts and a test can look at
            // each URL.
            view.setLinkOpener([this](const QUrl& url) { opened.push_back(url); });
            view.resize(400, 300);
            view.show();
            // Row rectangles and grabbed images need a window that is really laid out. This is an
            // EXPECT because gtest's fatal assertions cannot be used in a constructor.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        }

        // The centre of a row in the content's coordinates, at a character column.
        QPointF atRow(int row, int column = 1) const
        {
            // Half a character is added to land inside a glyph, not on the edge between two:
            // column 1 is 1.5 character widths from the left, the middle of the second character.
            // One width serves for every column because the font is fixed-width.
            const QRectF rect = view.rowRect(row);
            const double charWidth = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('M'));
            return QPointF(rect.left() + (column + 0.5) * charWidth, rect.center().y());
        }

        // Has to match the font the view draws with, or atRow() lands on the wrong column. A test
        // that changes the view's font size and then uses columns must change fontSize too.
        QFont font() const
        {
            QFont font;
            font.setFamilies({ QStringLiteral("Courier"), QStringLiteral("Liberation Mono") });
            font.setPixelSize(view.rowRect(0).height() > 0 ? fontSize : 14);
            return font;
        }

        // Needs an open menu, so tests assert activeMenu() first. With enabledOnly set, greyed-out
        // entries are left out as well as separators.
        QStringList menuTitles(bool enabledOnly) const
        {
            QStringList titles;
            for (const auto* action : view.activeMenu()->actions()) {
                if (!action->isSeparator() && (!enabledOnly || action->isEnabled()))
                    titles << action->text();
            }
            return titles;
        }

        // A title that is not in the menu does nothing here, so it shows up only in the caller's
        // next check.
        void trigger(const QString& title)
        {
            for (auto* action : view.activeMenu()->actions()) {
                if (action->text() == title)
                    action->trigger();
            }
        }

        int fontSize = 14;
        // Declared before the view, which is constructed with it.
        corvane::testing::RecordingSender socket;
        ConsoleView view { socket };
        std::vector<QUrl> opened;
    };

    // Smoothed glyph edges blend text and background, so an exact match is not asked for: the
    // three channel differences must add up to less than 30. Against pure red, (240, 8, 5) differs
    // by 15 + 8 + 5 = 28 and counts, while (235, 10, 0) differs by 30 and does not. The loops
    // include right() and bottom(), which in a QRect are the last pixels inside.
    bool hasPixelNear(const QImage& image, const QRect& area, const QColor& colour)
    {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                        + std::abs(pixel.blue() - colour.blue())
                    < 30)
                    return true;
            }
        }
        return false;
    }

    TEST_F(ConsoleViewTest, ScreenshotShowsTypeColoursAndRowBackgrounds)
    {
        fontSize = 20;
        view.setFontSize(fontSize);
        // The text is the same in all six entries, so only the type can account for a difference
        // in colour.
        add({ { "MMMM ####\n", "server_text" }, { "MMMM ####\n", "shout" },
            { "MMMM ####\n", "game_history_P_1" }, { "MMMM ####\n", "game_history_P_2" },
            { "MMMM ####\n", "server_text_finger_Bob" }, { "MMMM ####\n", "221" } });
        view.buildFrames();
        ASSERT_EQ(view.rowCount(), 6);
        // Six rows fit without scrolling, so row rectangles can be used directly as positions in
        // the image.
        const QImage image = view.viewport()->grab().toImage();

        const struct {
            const char* name;
            QColor text;
            QColor background;
        } rows[] = {
            { "server text", QColor::fromRgbF(0.9f, 0.9f, 0.9f), Qt::black },
            { "shout", Qt::red, Qt::black },
            { "game list, first shade", Qt::black, QColor(237, 237, 237) },
            { "game list, second shade", Qt::black, QColor(248, 248, 248) },
            { "finger block", QColor::fromRgbF(0.9f, 0.9f, 0.9f), QColor(0, 0, 50) },
            { "channel 221", QColor::fromRgbF(0.4f, 0, 0.8f), Qt::black },
        };
        for (int row = 0; row < 6; ++row) {
            const QRect rect = view.rowRect(row).toRect();
            // The far right of a row holds no text: only its background shows there.
            EXPECT_EQ(image.pixelColor(rect.right() - 2, rect.center().y()), rows[row].background)
                << rows[row].name;
            // Nine characters stay well within the left half of the row, so the search is kept to
            // that half.
            EXPECT_TRUE(
                hasPixelNear(image, rect.adjusted(0, 0, -rect.width() / 2, 0), rows[row].text))
                << rows[row].name;
        }
    }

    TEST_F(ConsoleViewTest, FollowsNewLinesOnlyWhenNotScrolledUp)
    {
        // A hundred rows are taller than the 300 pixel view, which gives the scroll bar a range to
        // test with.
        for (int i = 0; i < 100; ++i)
            log.addChat("line " + std::to_string(i) + "\n", "server_text");
        // The result tells whether the build left the view at the newest line.
        EXPECT_TRUE(view.buildFrames());
        auto* bar = view.verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), bar->maximum());

        bar->setValue(0);
        log.addChat("newer\n", "server_text");
        EXPECT_FALSE(view.buildFrames());
        EXPECT_EQ(bar->value(), 0) << "scrolled up: stays put";

        // The point is far below the last row, so the tap hits no entry. It puts the view back to
        // following, which the next build reports and the scroll bar confirms.
        view.handleTap(QPointF(10, 5000));
        EXPECT_TRUE(view.buildFrames()) << "a double tap scrolls to the newest line";
        EXPECT_EQ(bar->value(), bar->maximum());
    }

    TEST_F(ConsoleViewTest, LongWordsWrapAndANarrowViewStillEnds)
    {
        // With no space to break at, the word has to be split between characters to fit.
        log.addChat(std::string(200, 'x') + "\n", "server_text");
        view.buildFrames();
        EXPECT_GT(view.rowCount(), 2);
        // Six pixels are narrower than one character. Layout still has to use up some text on each
        // row, or it would never reach the end of the entry.
        view.resize(6, 300);
        view.buildFrames();
        EXPECT_GT(view.rowCount(), 0);
    }

    TEST_F(ConsoleViewTest, FontOutsideTheLimitsKeepsTheConfiguredRowHeight)
    {
        log.addChat("x\n", "server_text");
        view.setFontSize(60);
        view.buildFrames();
        // The height comes from the size asked for plus 26 percent of it: 60 + 15.6 = 75.6.
        EXPECT_DOUBLE_EQ(view.rowRect(0).height(), 60 + 60 * 0.26);
    }

    TEST_F(ConsoleViewTest, OneAccessibilityElementPerEntryAtItsLastRow)
    {
        // 120 characters do not fit on one row, so the third entry covers several rows but must
        // still be a single item carrying its whole text.
        add({ { "same\n", "server_text" }, { "same\n", "server_text" },
            { std::string(120, 'y') + "\n", "tell" } });
        view.buildFrames();
        QAccessibleInterface* console = QAccessible::queryAccessibleInterface(&view);
        ASSERT_NE(console, nullptr);
        // A repeated line is drawn twice and read twice; no name ends in a line break.
        ASSERT_EQ(console->childCount(), 3);
        EXPECT_EQ(console->child(0)->text(QAccessible::Name), QStringLiteral("same"));
        EXPECT_EQ(console->child(1)->text(QAccessible::Name), QStringLiteral("same"));
        EXPECT_NE(console->child(0), console->child(1));
        EXPECT_EQ(console->child(2)->text(QAccessible::Name), QString(120, QLatin1Char('y')));
        // The short entries sit on rows 0 and 1. The wrapped one is represented by its last row,
        // which is also the last row of the console.
        EXPECT_EQ(view.accessibleRows(), (std::vector<int> { 0, 1, view.rowCount() - 1 }));

        // A third "same" arrives: one item more, the two kept.
        QAccessibleInterface* first = console->child(0);
        add({ { "same\n", "server_text" } });
        view.buildFrames();
        ASSERT_EQ(console->childCount(), 4);
        // Comparing pointers shows that the old item was kept, not replaced by a new one with the
        // same name.
        EXPECT_EQ(console->child(0), first);
        EXPECT_EQ(console->child(3)->text(QAccessible::Name), QStringLiteral("same"));
    }

    TEST_F(ConsoleViewTest, AnEntryKeepsItsAccessibleItemWhileNewChatSlidesTheWindow)
    {
        for (int i = 0; i < 400; ++i)
            log.addChat("line " + std::to_string(i) + "\n", "server_text");
        view.buildFrames();
        QAccessibleInterface* console = QAccessible::queryAccessibleInterface(&view);
        ASSERT_EQ(console->childCount(), 400);
        QAccessibleInterface* second = console->child(1);
        // The first item goes away with its line, so an id is kept instead of a pointer that would
        // then dangle. Looking up the id of a deleted item gives null.
        const QAccessible::Id firstId = QAccessible::uniqueId(console->child(0));
        view.setCurrentElement(5);

        // A reader hears of the line that went and the line that came, each by an item it can
        // place in the console.
        static std::vector<std::pair<QAccessible::Event, std::string>> heard;
        heard.clear();
        const auto previous = platform::qt::listenToNotices([](QAccessibleEvent& event) {
            QAccessibleInterface* item = event.accessibleInterface();
            // Events for an item that is no longer valid or has no parent are skipped: a reader
            // could not tell where such an item belongs. The removal must therefore be announced
            // while the item is still in place.
            if (!item->isValid() || item->parent() == nullptr)
                return;
            const bool came = event.type() == QAccessible::ObjectCreated;
            heard.emplace_back(
                event.type(), came ? item->text(QAccessible::Name).toStdString() : "");
        });
        // One build both drops the oldest line and adds the newest; the removal has to be heard
        // before the arrival.
        add({ { "newest\n", "server_text" } });
        view.buildFrames();
        // Lets anything still queued arrive while this listener is in place. The previous listener
        // goes back before the next ASSERT, which could leave the test early.
        QApplication::processEvents();
        platform::qt::listenToNotices(previous);
        EXPECT_EQ(heard,
            (std::vector<std::pair<QAccessible::Event, std::string>> {
                { QAccessible::ObjectDestroyed, "" }, { QAccessible::ObjectCreated, "newest" } }));
        ASSERT_EQ(console->childCount(), 400);
        EXPECT_EQ(console->child(0), second) << "the item follows its line to the top";
        EXPECT_EQ(console->indexOfChild(second), 0);
        EXPECT_EQ(second->text(QAccessible::Name), QStringLiteral("line 1"));
        EXPECT_EQ(console->child(399)->text(QAccessible::Name), QStringLiteral("newest"));
        EXPECT_EQ(view.currentElement(), 4) << "the keyboard stays on its line";
        EXPECT_EQ(QAccessible::accessibleInterface(firstId), nullptr) << "its line went";

        // Focusing on another chat type replaces every line; no old item stands for a new one.
        const QAccessible::Id secondId = QAccessible::uniqueId(second);
        // The log holds only server_text, so this selector leaves no entries at all.
        view.setChatSelector("tell");
        view.buildFrames();
        QApplication::processEvents();
        EXPECT_EQ(console->childCount(), 0);
        EXPECT_EQ(QAccessible::accessibleInterface(secondId), nullptr);
    }

    TEST_F(ConsoleViewTest, ChatFlowingPastAReaderThatNeverReadTheConsoleIsToldNothing)
    {
        view.buildFrames();
        // Asking for the console's interface does not count as reading it; asking for its child
        // count, further down, does.
        ASSERT_NE(QAccessible::queryAccessibleInterface(&view), nullptr);
        static int notices = 0;
        notices = 0;
        const auto previous = platform::qt::listenToNotices([](QAccessibleEvent& event) {
            if (event.type() == QAccessible::ObjectCreated
                || event.type() == QAccessible::ObjectDestroyed)
                ++notices;
        });
        for (int i = 0; i < 100; ++i) {
            add({ { "tell " + std::to_string(i) + "\n", "server_text" } });
            view.buildFrames();
        }
        QApplication::processEvents();
        EXPECT_EQ(notices, 0);

        // Once a reader has read how many entries there are, it hears of each that comes.
        QAccessible::queryAccessibleInterface(&view)->childCount();
        // Two entries in one build make two notices, so they are counted by entry and not by
        // build.
        add({ { "one more\n", "server_text" }, { "and another\n", "server_text" } });
        view.buildFrames();
        QApplication::processEvents();
        platform::qt::listenToNotices(previous);
        EXPECT_EQ(notices, 2);
    }

    TEST_F(ConsoleViewTest, ABurstOfNewLinesIsDrawnOnceAtTheNextFrame)
    {
        // Settles any work left from showing the view, so that the count taken next is a fixed
        // starting point.
        view.buildFrames();
        const int before = view.rebuildCount();
        for (int i = 0; i < 1000; ++i) {
            log.addChat("tell " + std::to_string(i) + "\n", "tell");
            // A request made while one is already waiting adds nothing: a thousand requests end in
            // one rebuild, which sees all the lines.
            view.scheduleRebuild();
        }
        EXPECT_EQ(view.rebuildCount(), before) << "nothing is rebuilt before the frame";
        EXPECT_TRUE(QTest::qWaitFor([&] { return view.rebuildCount() > before; }));
        // Gives a second, unwanted rebuild the chance to run before the count is checked.
        QApplication::processEvents();
        EXPECT_EQ(view.rebuildCount(), before + 1);
        EXPECT_EQ(view.rowText(view.rowCount() - 1), "tell 999\n");
    }

    TEST_F(ConsoleViewTest, DoubleClickFocusesOnTheRowsTypeAndBack)
    {
        add({ { "a shout\n", "shout" }, { "a tell\n", "tell" } });
        view.buildFrames();
        const QPoint onTell = view.rowRect(1).center().toPoint();
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, onTell);
        EXPECT_EQ(view.chatSelector(), "tell");
        // The double click changes only the selector. The rows have to be rebuilt before row 0 can
        // be clicked, since the tell moves up from row 1.
        view.buildFrames();
        ASSERT_EQ(view.rowCount(), 1);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.rowRect(0).center().toPoint());
        // An empty selector means that every type is shown again.
        EXPECT_EQ(view.chatSelector(), "");
    }

    TEST_F(ConsoleViewTest, NameMenuOnALongPressSendsItsCommand)
    {
        add({ { "Anna(1500) tells you: hello\n", "tell" } });
        view.buildFrames();
        // Column 1 is the first "n" of "Anna". A press inside the name gives the name menu, and
        // the rating in brackets is not taken as part of the name.
        view.doLongTouch(atRow(0, 1));
        ASSERT_NE(view.activeMenu(), nullptr);
        EXPECT_EQ(menuTitles(false),
            (QStringList { "Profile Anna", "Block Anna", "Report Anna", "Observe Anna",
                "History Anna", "Liblist Anna", "Copy Line" }));
        trigger("Profile Anna");
        EXPECT_EQ(socket.writes, (std::vector<std::string> { "Finger Anna\n" }));
        view.activeMenu()->close();
    }

    TEST_F(ConsoleViewTest, BoardConsoleNameMenuIsShorter)
    {
        // Marks the console as the one beside a board. A name there gets five entries, against the
        // seven of the test above.
        view.setGame(true);
        view.setSharedSettings(&settings, &sessionState);
        add({ { "Anna whispers: hi\n", "server_text" } });
        view.buildFrames();
        view.doLongTouch(atRow(0, 1));
        ASSERT_NE(view.activeMenu(), nullptr);
        EXPECT_EQ(menuTitles(false).size(), 5);
        view.activeMenu()->close();
    }

    TEST_F(ConsoleViewTest, RightClickOnAGameListRowOffersItsMenuAndRemoval)
    {
        // The header's type names the list and the row's type adds the game number. The number
        // reaches the command: game_history_P_3 becomes "logpgn P 3".
        add({ { "history P\n", "game_history_P" }, { "3: + 1500 P ...\n", "game_history_P_3" },
            { "after\n", "server_text" } });
        view.buildFrames();
        const QPoint onRow = view.rowRect(1).center().toPoint();
        QContextMenuEvent event(
            QContextMenuEvent::Mouse, onRow, view.viewport()->mapToGlobal(onRow));
        QApplication::sendEvent(view.viewport(), &event);
        ASSERT_NE(view.activeMenu(), nullptr);
        EXPECT_EQ(menuTitles(true),
            (QStringList { "Examine", "Save PGN", "Add to Library", "Remove this list" }));
        trigger("Save PGN");
        EXPECT_EQ(socket.writes, (std::vector<std::string> { "logpgn P 3\n" }));
        view.activeMenu()->close();

        // A long press on the row opens the same menu as the right click did.
        view.doLongTouch(view.rowRect(1).center());
        trigger("Remove this list");
        // Header and game row both go, so of the three entries only "after" is left.
        EXPECT_EQ(log.total(), 1) << "the list goes with its header";
        view.activeMenu()->close();
    }

    TEST_F(ConsoleViewTest, CtrlWheelInRemovesAFingerBlock)
    {
        // Both lines of the block share one type. The wheel turns over the second, yet the first
        // has to go too, leaving one entry of three.
        add({ { "Finger of Bob:\n", "server_text_finger_Bob" },
            { "Rating 1500\n", "server_text_finger_Bob" }, { "kept\n", "server_text" } });
        view.buildFrames();
        const QPointF onRow = view.rowRect(1).center();
        // An angle of -120 is one notch of the wheel. Control has to be held for it to act on the
        // block.
        QWheelEvent wheel(onRow, view.viewport()->mapToGlobal(onRow), QPoint(), QPoint(0, -120),
            Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
        ASSERT_EQ(log.total(), 1);
        EXPECT_EQ(log.getTypeAt(0), "server_text");
    }

    TEST_F(ConsoleViewTest, OnlyWebLinksWithAHostAreOpened)
    {
        add({ { "go www.example.org\n", "server_text" }, { "go http:///nohost\n", "server_text" },
            { "go https://example.org/a b\n", "server_text" } });
        view.buildFrames();
        // "go " takes columns 0 to 2, so column 4 is the second character of each link.
        for (int row = 0; row < 3; ++row)
            view.doLongTouch(atRow(row, 4));
        EXPECT_TRUE(opened.empty()) << "links open after the gesture's handling";
        QApplication::processEvents();
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_EQ(opened[0], QUrl("http://www.example.org"));
        EXPECT_EQ(opened[1].host(), QStringLiteral("example.org"));
        // Schemes other than web ones are refused whatever follows them.
        EXPECT_FALSE(isOpenableLink(QUrl("javascript:alert(1)")));
        EXPECT_FALSE(isOpenableLink(QUrl("file:///etc/passwd")));
    }

} // namespace
} // namespace corvane::console::ui
