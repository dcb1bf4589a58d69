// A window of the client's own widgets for the screen-reader test on the real accessibility bus:
// a name field, the offline, explorer and server boards, a lobby row list, a chat console and a
// drop-down list labelled "Variant", in that Tab order, a seek graph beside them, and the in-game
// message box, hidden until asked for. It reads one command a line on its standard input and
// answers each with one line once the event loop has carried it out:
//   "rows N"     the lobby list shows N rows
//   "tells N"    N more channel tells arrive in the console
//   "seeks C…"   the seek graph's store changes, all in one turn of the event loop: "+N:R" or
//                "+N:R:T" announces seek N of rating R at T minutes (5 when not given), "-N"
//                withdraws seek N
//   "start"      the keyboard goes to the name field
//   "message"    the message box shows and takes the keyboard
//   "focus"      answers the accessible name of the widget with the keyboard
// It answers "ready" once shown and active, and quits at the end of its input.
#include "board/support/board_fixtures.h"
#include "board/ui/game_message_box.h"
#include "board/ui/server_board_view.h"
#include "chessboard/ui/board_image_cache.h"
#include "console/chat_colors.h"
#include "console/ui/console_view.h"
#include "offline/offline_game.h"
#include "offline/ui/offline_board_view.h"
#include "openings/explorer_game_state.h"
#include "openings/opening_databases.h"
#include "openings/ui/explorer_board_view.h"
#include "platform/qt/combo_box_accessible.h"
#include "platform/qt/focus_proxy_accessible.h"
#include "platform/user_defaults.h"
#include "rules/position_fen.h"
#include "seeks/ui/lobby_row_list.h"
#include "seeks/ui/seek_graph_view.h"
#include "session/chat_log.h"
#include "session/seek_graph_data.h"
#include "settings/shared_settings.h"
#include "support/recording_sender.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTimer>
#include <QVBoxLayout>

#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

// The window's widgets keep Qt's caches to the end of the process.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace {

using namespace corvane;

class ScreenReaderWindow : public QWidget {
public:
    ScreenReaderWindow()
        : offline_(game_, settings_, images_, [] { return false; })
        , explorer_(explored_, settings_, images_, nullptr)
        , server_(board::ui::ServerBoardView::Mode::BoardTab, settings_, sender_, nullptr, images_)
        , console_(sender_)
        , message_(protocol::GameMessageKind::TellOpponent, sender_, log_, this)
    {
        setWindowTitle("Screen reader test");
        settings_.setAgreedToEula(true);
        game_.fenBoard = rules::readFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR")->board;
        game_.useFenBoard = true;
        game_.truncateMoves(0);
        game_.reloadMovesFromMoveList();
        server_.setShownGame(board::testing::startGame());
        offline_.setAccessibleName("Offline board");
        explorer_.setAccessibleName("Explorer board");
        server_.setAccessibleName("Server board");
        name_.setAccessibleName("Name");
        rows_.setAccessibleName("Seeks");
        console_.setAccessibleName("Chat");
        // The graph is read, not walked by Tab.
        graph_.setFocusPolicy(Qt::NoFocus);
        console_.setChatLog(&log_);
        console_.setChatColors(&colors_);
        variant_.addItems({ "Chess", "Atomic", "Crazyhouse" });
        variantLabel_.setBuddy(&variant_);

        auto* side = new QVBoxLayout;
        side->addWidget(&rows_, 1);
        side->addWidget(&console_, 2);
        side->addWidget(&graph_, 2);
        side->addWidget(&variantLabel_);
        side->addWidget(&variant_);
        auto* boards = new QHBoxLayout;
        for (QWidget* board : { static_cast<QWidget*>(&offline_), static_cast<QWidget*>(&explorer_),
                 static_cast<QWidget*>(&server_) })
            boards->addWidget(board);
        auto* columns = new QHBoxLayout;
        columns->addLayout(boards, 3);
        columns->addLayout(side, 1);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&name_);
        layout->addLayout(columns, 1);
        message_.setGeometry(20, 60, 330, 110);
        message_.hide();
    }

    // Carries out one command; answers the reply.
    std::string carryOut(const std::string& command)
    {
        const auto space = command.find(' ');
        const std::string verb = command.substr(0, space);
        const int count = space == std::string::npos || verb == "seeks"
            ? 0
            : std::stoi(command.substr(space + 1));
        if (verb == "rows") {
            std::vector<std::string> texts;
            for (int i = 0; i < count; ++i)
                texts.push_back("Seek " + std::to_string(i + 1) + ", 5 0 rated");
            rows_.setRows(texts, 24);
        } else if (verb == "tells") {
            for (int i = 0; i < count; ++i)
                log_.addChat("bob(250): tell " + std::to_string(++tells_) + "\n", "250");
            console_.scheduleRebuild();
        } else if (verb == "seeks") {
            changeSeeks(command.substr(space + 1));
        } else if (verb == "start") {
            name_.setFocus(Qt::OtherFocusReason);
        } else if (verb == "message") {
            message_.show();
            message_.raise();
            message_.setFocus(Qt::OtherFocusReason);
        } else if (verb == "focus") {
            QWidget* focused = QApplication::focusWidget();
            return focused ? focused->accessibleName().toStdString() : "none";
        } else {
            return "unknown command " + command;
        }
        return "done";
    }

private:
    void changeSeeks(const std::string& changes)
    {
        std::istringstream words(changes);
        for (std::string change; words >> change;) {
            std::istringstream fields(change.substr(1));
            std::string index;
            std::getline(fields, index, ':');
            if (change.front() == '-') {
                seeks_.removeSeek(index);
                continue;
            }
            session::SeekAnnouncement seek;
            seek.index = index;
            seek.name = "player" + index;
            std::getline(fields, seek.rating, ':');
            if (!std::getline(fields, seek.time, ':'))
                seek.time = "5";
            seek.inc = "0";
            seek.provisional = "2";
            seek.wild = "0";
            seek.ratingType = "Blitz";
            seek.rated = "r";
            seeks_.addSeek(seek);
        }
    }

    platform::MemoryUserDefaults defaults_;
    settings::SharedSettings settings_;
    chessboard::ui::BoardImageCache images_ { CORVANE_RESOURCES };
    offline::OfflineGame game_;
    // Closed databases: the explorer shows its line without book rows.
    openings::OpeningDatabases databases_;
    openings::ExplorerGameState explored_ { databases_ };
    testing::RecordingSender sender_;
    session::ChatLog log_;
    console::ChatColors colors_ { defaults_ };
    QLineEdit name_;
    offline::ui::OfflineBoardView offline_;
    openings::ui::ExplorerBoardView explorer_;
    board::ui::ServerBoardView server_;
    seeks::ui::LobbyRowList rows_;
    console::ui::ConsoleView console_;
    session::SeekGraphData seeks_;
    seeks::ui::SeekGraphView graph_ { seeks_, sender_ };
    QLabel variantLabel_ { "Variant" };
    QComboBox variant_;
    board::ui::GameMessageBox message_;
    int tells_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("screen-reader-window");
    platform::qt::installFocusProxyAccessibility();
    platform::qt::installComboBoxAccessibility();
    ScreenReaderWindow window;
    window.resize(1000, 700);
    window.show();
    window.activateWindow();

    // Each command is carried out on the event loop, and answered once the turns it started
    // (a console's rebuild at the next frame, the notices after it) have run.
    std::string pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            QApplication::quit();
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string reply = window.carryOut(pending.substr(0, end));
            pending.erase(0, end + 1);
            QTimer::singleShot(200, [reply] { std::cout << reply << std::endl; });
        }
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window.isActiveWindow())
            return;
        poll.stop();
        std::cout << "ready" << std::endl;
    });
    poll.start(20);
    return QApplication::exec();
}
