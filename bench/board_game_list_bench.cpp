// What a long game list costs the Board tab's game-list overlay: 100,000 rows (My Recent Games of
// a long history) arrive one at a time while the overlay is shown with the keyboard on its rows,
// the event loop turning every thousand rows as the socket's reads let it. Prints whether
// accessibility is active, the time the rows took, the memory they added, and how long one
// question of a screen reader about the list takes (how many rows, the last one, its place). The
// time is the processor's, which a busy machine disturbs less than the clock's. Run it through
// on_accessibility_bus.py to compare accessibility off and on.
#include "board/ui/game_list_overlay.h"

#include "process_usage.h"
#include "widget_bench.h"

#include "platform/qt/reader_notices.h"
#include "session/game_list.h"

#include <QAccessible>
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    corvane::bench::preferOffscreen();
    QApplication app(argc, argv);
    // As the client does, every accessibility notice passes the one door to the bridge.
    corvane::platform::qt::installReaderNotices();

    corvane::session::GameList list;
    corvane::bench::NoConnection sender;
    corvane::board::ui::GameListOverlay overlay(list, sender);
    overlay.resize(600, 700);
    overlay.show();
    overlay.activateWindow();
    overlay.table()->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    std::printf("accessibility active: %s\n", QAccessible::isActive() ? "yes" : "no");

    using Clock = std::chrono::steady_clock;
    constexpr int rows = 100000;
    const double memoryBefore = corvane::bench::residentMegabytes();
    const double processorBefore = corvane::bench::processorSeconds();
    const auto start = Clock::now();
    for (int i = 0; i < rows; ++i) {
        const std::string number = std::to_string(i);
        list.addGameItem(
            number + ": + 1500 Player" + number + " 1600 [ br  5   0] D40 Res Dec 12 2025",
            "multi examine someone " + number);
        if (i % 1000 == 999)
            QApplication::processEvents();
    }
    QApplication::processEvents();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double processor = corvane::bench::processorSeconds() - processorBefore;
    const double memoryAfter = corvane::bench::residentMegabytes();

    const auto asked = Clock::now();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(overlay.table());
    const int count = table->childCount();
    QAccessibleInterface* last = table->child(count - 1);
    const int place = table->indexOfChild(last);
    const QString name = last->text(QAccessible::Name);
    const double question = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();

    std::printf("rows: %d (the last at %d, \"%s\")\n", count, place, qPrintable(name.left(20)));
    std::printf("time: %.0f ms of processor for the rows (%.0f ms elapsed)\n", processor * 1000,
        seconds * 1000);
    std::printf("memory: %.1f MB added by the rows\n", memoryAfter - memoryBefore);
    std::printf("a reader's question: %.2f ms\n", question);
    return 0;
}
