// How long the seek graph takes to redraw with 500 seeks announced: each round one seek is
// withdrawn and another announced, as the server does, and the graph paints the store again.
// The grids hold fewer slots than 500, so the rest stay listed off the graph. Prints
// milliseconds per redraw; a frame at 60 Hz is 16.7 ms. Then a flood: 10,000 seeks announced in
// one burst and withdrawn in another, each burst with the turn of the event loop after it, while
// the graph is open and a screen reader has read its discs (when accessibility is active: run it
// through on_accessibility_bus.py to compare accessibility off and on).
#include "seeks/ui/seek_graph_view.h"

#include "widget_bench.h"

#include "platform/qt/reader_notices.h"
#include "session/seek_graph_data.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

corvane::session::SeekAnnouncement seek(int index)
{
    const char* times[] = { "1", "2", "3", "5", "10", "15", "20", "45" };
    const char* incs[] = { "0", "1", "2", "5", "12" };
    const char* wilds[] = { "0", "0", "0", "23", "22", "27", "17" };
    corvane::session::SeekAnnouncement a;
    a.index = std::to_string(index);
    a.name = "Player" + std::to_string(index % 97);
    a.titles = index % 11 == 0 ? "C" : "";
    a.rating = std::to_string(700 + (index * 389) % 2200);
    a.provisional = "2";
    a.wild = wilds[index % 7];
    a.ratingType = "Blitz";
    a.time = times[index % 8];
    a.inc = incs[index % 5];
    a.rated = index % 3 == 0 ? "u" : "r";
    return a;
}

} // namespace

int main(int argc, char** argv)
{
    corvane::bench::preferOffscreen();
    QApplication app(argc, argv);
    // As the client does, every accessibility notice passes the one door to the bridge.
    corvane::platform::qt::installReaderNotices();

    corvane::session::SeekGraphData store;
    constexpr int seeks = 500;
    for (int i = 0; i < seeks; ++i)
        store.addSeek(seek(i));
    corvane::bench::NoConnection sender;
    corvane::seeks::ui::SeekGraphView view(store, sender);
    view.resize(800, 534);
    view.show();
    // The desktop's accessibility comes on once its bus has answered.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);

    using Clock = std::chrono::steady_clock;
    constexpr int rounds = 200;
    double change = 0;
    double paint = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        store.removeSeek(std::to_string(round));
        store.addSeek(seek(seeks + round));
        const auto changed = Clock::now();
        QPainter painter(&target);
        view.render(&painter);
        painter.end();
        const auto painted = Clock::now();
        change += std::chrono::duration<double, std::milli>(changed - start).count();
        paint += std::chrono::duration<double, std::milli>(painted - changed).count();
    }
    std::printf(
        "seeks: %zu, discs drawn: %zu\n", store.seekList().size(), view.discsInOrder().size());
    std::printf("store:  %.3f ms per change\n", change / rounds);
    std::printf("paint:  %.3f ms per redraw\n", paint / rounds);
    std::printf("total:  %.3f ms per change and redraw\n", (change + paint) / rounds);

    std::printf("accessibility active: %s\n", QAccessible::isActive() ? "yes" : "no");
    QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(&view);
    for (int i = 0; i < graph->childCount(); ++i)
        graph->child(i)->text(QAccessible::Name);
    constexpr int flood = 10000;
    const auto floodStart = Clock::now();
    for (int i = 0; i < flood; ++i)
        store.addSeek(seek(100000 + i));
    QApplication::processEvents();
    const auto announced = Clock::now();
    for (int i = 0; i < flood; ++i)
        store.removeSeek(std::to_string(100000 + i));
    QApplication::processEvents();
    const auto withdrawn = Clock::now();
    std::printf("flood:  %d seeks announced in %.0f ms, withdrawn in %.0f ms\n", flood,
        std::chrono::duration<double, std::milli>(announced - floodStart).count(),
        std::chrono::duration<double, std::milli>(withdrawn - announced).count());
    return 0;
}
