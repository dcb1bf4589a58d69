// How long a console takes to rebuild and paint its rows when its chat log is full (1,600
// entries, of which it lays out the newest 400): the first layout, then redraws after each new
// line. Prints milliseconds; a frame at 60 Hz is 16.7 ms.
#include "widget_bench.h"

#include "console/chat_colors.h"
#include "console/ui/console_view.h"
#include "platform/user_defaults.h"
#include "session/chat_log.h"
#include "settings/shared_settings.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    corvane::bench::preferOffscreen();
    QApplication app(argc, argv);

    corvane::platform::MemoryUserDefaults defaults;
    corvane::settings::SharedSettings settings;
    settings.setAgreedToEula(true);
    corvane::console::ChatColors manager(defaults);
    corvane::session::ChatLog log;
    const char* types[] = { "server_text", "tell", "shout", "250", "game_history_Anna_1" };
    for (int i = 0; i < corvane::session::ChatLog::capacity; ++i) {
        log.addChat("Player" + std::to_string(i % 37) + "(1500) says: a line of chat number "
                + std::to_string(i) + " with a link www.example.org and some more words\n",
            types[i % 5]);
    }

    corvane::bench::NoConnection sender;
    corvane::console::ui::ConsoleView view(sender);
    view.setChatLog(&log);
    view.setChatColors(&manager);
    view.resize(800, 600);
    view.show();
    QImage target(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);

    using Clock = std::chrono::steady_clock;
    const auto coldStart = Clock::now();
    view.buildFrames();
    const double cold = std::chrono::duration<double, std::milli>(Clock::now() - coldStart).count();

    // The usual redraw: one new line arrived since the last one.
    constexpr int rounds = 50;
    double rebuild = 0;
    double paint = 0;
    for (int round = 0; round < rounds; ++round) {
        log.addChat("a new line " + std::to_string(round) + "\n", types[round % 5]);
        const auto start = Clock::now();
        view.buildFrames();
        const auto built = Clock::now();
        QPainter painter(&target);
        view.viewport()->render(&painter);
        painter.end();
        const auto painted = Clock::now();
        rebuild += std::chrono::duration<double, std::milli>(built - start).count();
        paint += std::chrono::duration<double, std::milli>(painted - built).count();
    }
    std::printf("rows: %d\n", view.rowCount());
    std::printf("first layout: %.2f ms\n", cold);
    std::printf("rebuild: %.2f ms per redraw\n", rebuild / rounds);
    std::printf("paint:   %.2f ms per redraw\n", paint / rounds);
    std::printf("total:   %.2f ms per redraw\n", (rebuild + paint) / rounds);
    return 0;
}
