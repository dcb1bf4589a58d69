// How long one full repaint of the Board tab's board takes with its board 800 pixels high (a
// 1200 x 800 view, squares of 100): the first paint, which draws every piece from its SVG
// file, then the usual repaints from the cached piece images, and last a paint during a window
// resize, which scales the cached images. Prints milliseconds; the aim is under 2 ms for a
// repaint.
#include "board/ui/server_board_view.h"

#include "widget_bench.h"

#include "chessboard/ui/board_image_cache.h"
#include "protocol/server_move_text.h"
#include "protocol/server_variants.h"
#include "protocol/style12_line.h"
#include "session/game_state.h"
#include "settings/shared_settings.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    corvane::bench::preferOffscreen();
    QApplication app(argc, argv);

    corvane::settings::SharedSettings settings;
    settings.setBoardBackground(9);
    corvane::bench::NoConnection sender;
    corvane::chessboard::ui::BoardImageCache images(CORVANE_RESOURCES);
    auto game = std::make_shared<corvane::session::GameState>();
    corvane::session::GameStart start;
    start.variant = corvane::protocol::serverVariant("0");
    start.ratingType = "Blitz";
    start.rated = true;
    start.whiteRating = "1500";
    start.blackRating = "1600";
    start.blackTitles = "GM";
    game->startGame(start);
    corvane::protocol::applyStyle12Line(*game,
        *corvane::protocol::parseStyle12Line(
            "<12> r-bqkbnr pppp-ppp --n----- -B--p--- ----P--- -----N-- PPPP-PPP RNBQK--R B -1 1 "
            "1 1 1 3 7 WhiteUser BlackUser -1 5 0 39 39 300 300 3 B/f1-b5 (0:02) Bb5 0\n"),
        false);
    corvane::protocol::recordMove(*game, "f1b5");

    corvane::board::ui::ServerBoardView view(
        corvane::board::ui::ServerBoardView::Mode::BoardTab, settings, sender, nullptr, images);
    view.resize(1200, 800);
    view.setShownGame(game);
    view.setBackground();
    view.show();
    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);

    using Clock = std::chrono::steady_clock;
    const auto paint = [&] {
        const auto start = Clock::now();
        QPainter painter(&target);
        view.render(&painter);
        painter.end();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };

    const double cold = paint();
    constexpr int rounds = 200;
    double total = 0;
    double slowest = 0;
    for (int round = 0; round < rounds; ++round) {
        const double took = paint();
        total += took;
        slowest = std::max(slowest, took);
    }
    std::printf("first paint (pieces drawn from SVG): %.3f ms\n", cold);
    std::printf("repaint of an 800-pixel board, mean of %d: %.3f ms (slowest %.3f ms)\n", rounds,
        total / rounds, slowest);

    // A window being dragged smaller, 5 pixels a step, painting into the same target.
    constexpr int steps = 20;
    double resizing = 0;
    for (int step = 1; step <= steps; ++step) {
        view.resize(1200 - 5 * step, 800 - 5 * step);
        QCoreApplication::processEvents();
        resizing += paint();
    }
    std::printf(
        "paint while the window is resized, mean of %d steps: %.3f ms\n", steps, resizing / steps);
    return 0;
}
