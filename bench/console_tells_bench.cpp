// What a steady flow of chat costs a console: 500 channel tells a second for 20 seconds (a number
// of seconds may be given instead), as a busy server sends them, arrive in the chat log while the
// console is shown; the console redraws at most once a frame. Prints whether accessibility is
// active and the processor time the process used meanwhile, as a share of one core. Run it
// through on_accessibility_bus.py to compare accessibility off and on.
#include "process_usage.h"
#include "widget_bench.h"

#include "console/chat_colors.h"
#include "console/ui/console_view.h"
#include "platform/qt/reader_notices.h"
#include "platform/user_defaults.h"
#include "session/chat_log.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    corvane::bench::preferOffscreen();
    QApplication app(argc, argv);
    // As the client does, every accessibility notice passes the one door to the bridge.
    corvane::platform::qt::installReaderNotices();
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    constexpr int perSecond = 500;

    corvane::platform::MemoryUserDefaults defaults;
    corvane::console::ChatColors colors(defaults);
    corvane::session::ChatLog log;
    corvane::bench::NoConnection sender;
    corvane::console::ui::ConsoleView view(sender);
    view.setChatLog(&log);
    view.setChatColors(&colors);
    view.resize(800, 600);
    view.show();
    QApplication::processEvents();
    std::printf("accessibility active: %s\n", QAccessible::isActive() ? "yes" : "no");

    QElapsedTimer clock;
    int told = 0;
    QTimer tells;
    QObject::connect(&tells, &QTimer::timeout, [&] {
        const auto due = static_cast<int>(clock.elapsed() * perSecond / 1000);
        for (; told < due; ++told)
            log.addChat("Player" + std::to_string(told % 37) + "(1500)(250): tell number "
                    + std::to_string(told) + " in a busy channel\n",
                "250");
        view.scheduleRebuild();
        if (clock.elapsed() >= seconds * 1000)
            QApplication::quit();
    });
    const double before = corvane::bench::processorSeconds();
    clock.start();
    tells.start(4);
    QApplication::exec();
    const double used = corvane::bench::processorSeconds() - before;
    const double wall = static_cast<double>(clock.elapsed()) / 1000;
    std::printf("tells: %d in %.1f s\n", told, wall);
    std::printf("processor: %.2f s, %.3f of a core\n", used, used / wall);
    return 0;
}
