#include "board/ui/board_tab_controls.h"

#include "board/ui/server_board_view.h"
#include "chessboard/square_names.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/press_button.h"
#include "platform/qt/qt_rect.h"
#include "platform/qt/reading_order.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace corvane::board::ui {

namespace {

    using platform::qt::localizedText;

    constexpr std::array<int, kQuickSeekCount> kQuickSeekMinutes = { 1, 3, 5, 15, 25 };
    constexpr std::array<const char*, kArrowCount> kArrowTitles = { "<<", "<", ">", ">>" };
    // The chat-policy notice above the console: its line and its button.
    constexpr int kNoticeHeight = 40;

    QRect inTab(const platform::ViewRect& inBoard, const platform::ViewRect& board)
    {
        return platform::qt::toQRect(
            { inBoard.x + board.x, inBoard.y + board.y, inBoard.width, inBoard.height });
    }

    // The widest title among `buttons` with `room` to spare.
    template <typename Buttons> double widestTitle(const Buttons& buttons, int room)
    {
        double widest = 0;
        for (const QPushButton* button : buttons) {
            const int needed = button->fontMetrics().horizontalAdvance(button->text()) + room;
            widest = std::max(widest, static_cast<double>(needed));
        }
        return widest;
    }

} // namespace

BoardTabControls::BoardTabControls(
    QWidget& tab, QWidget& board, const BoardTabControlActions& actions)
{
    const auto button = [&tab](const QString& title, std::function<void()> action) {
        QPushButton* made = new platform::qt::PressButton(title, &tab);
        // Return works on a focused button as Space does.
        made->setAutoDefault(true);
        // Buttons over the board act when pressed, not on release, at every press.
        QObject::connect(made, &QPushButton::pressed, &tab, std::move(action));
        return made;
    };
    nextGame = button(QStringLiteral("Next"), actions.nextGame);
    nextGame->setAccessibleDescription(localizedText("Shows the next open game"));
    previousGame = button(QStringLiteral("Previous"), actions.previousGame);
    previousGame->setAccessibleDescription(localizedText("Shows the previous open game"));
    engine = button(localizedText("Engine"), actions.engine);
    engine->setAccessibleDescription(localizedText("Engine analysis of the game"));
    for (QPushButton* hidden : { nextGame, previousGame, engine })
        hidden->hide();

    console = actions.makeConsole(&tab);
    console->console()->setAccessibleName(localizedText("Game console"));

    for (int arrow = 1; arrow <= kArrowCount; ++arrow) {
        auto* made = button(QString::fromLatin1(kArrowTitles[static_cast<std::size_t>(arrow - 1)]),
            [arrow, clicked = actions.arrow] { clicked(arrow); });
        // Named in words, as the arrows of every board are; the title stays the drawn glyph.
        made->setAccessibleName(QString::fromStdString(chessboard::arrowAction(arrow)));
        made->hide();
        arrows[static_cast<std::size_t>(arrow - 1)] = made;
    }

    typingField = new QLineEdit(&tab);
    typingField->setAccessibleName(localizedText("Type a command"));
    typingField->setPlaceholderText(localizedText("Type a command"));
    QObject::connect(typingField, &QLineEdit::returnPressed, &tab, actions.typed);
    console->setInputBox(typingField);

    for (std::size_t i = 0; i < quickSeeks.size(); ++i) {
        const int minutes = kQuickSeekMinutes[i];
        quickSeeks[i] = button(QStringLiteral("%1 min").arg(minutes),
            [minutes, seek = actions.quickSeek] { seek(minutes); });
        quickSeeks[i]->setAccessibleDescription(
            localizedText("Seeks a %1 minute game").arg(minutes));
    }
    clearChat = button(localizedText("Clear Chat"), actions.clearChat);
    help = button(localizedText("Help"), actions.help);
    videos = button(localizedText("Videos"), actions.videos);
    help->hide();
    videos->hide();

    options = button(localizedText("Options"), actions.options);
    this->actions = button(localizedText("Actions"), actions.actions);
    board_ = &board;
}

QRect BoardTabControls::layOut(ServerBoardView& boardView, const Room& room)
{
    BoardTabSpace space;
    space.tab = { room.width, room.height, 0 };
    const platform::ViewRect board = boardFrame(space.tab);
    space.boardWidth = board.width;
    space.boardHeight = board.height;
    space.minConsoleHeight = room.minConsoleHeight;
    measure(space);
    space.buttonRow = !nextGame->isHidden() || room.engineOffered;
    space.arrowRow = room.arrowsShown;
    const int boardWidth = static_cast<int>(board.width);
    const int boardHeight = static_cast<int>(board.height);
    // A wide board leaves the column beside it its width, a tall one leaves room under it for
    // the console with the notice; the board keeps its size when the notice goes or the analysis
    // panel takes the console's place: the console or the panel has what the notice leaves.
    space.consoleArea = boardView.setConsoleBounds(boardWidth, boardHeight);
    space.noticeHeight = kNoticeHeight;
    boardView.setConsoleRoom({ static_cast<int>(consoleRoomUnderBoard(space)), kLeastColumnWidth });
    space.noticeHeight = console->chatPolicyNotice()->isHidden() ? 0 : kNoticeHeight;
    space.consoleArea = boardView.setConsoleBounds(boardWidth, boardHeight);
    space.vertical = boardView.vertical();
    if (!space.vertical) {
        space.lowerTextTop = boardView.lowerPlayerTop(boardWidth, boardHeight);
        space.upperTextBottom = boardView.upperPlayerBottom(boardWidth, boardHeight);
    }
    return place(layOutBoardTab(space), board, room.arrowsShown);
}

void BoardTabControls::measure(BoardTabSpace& space) const
{
    space.arrowWidth = std::max(space.arrowWidth, widestTitle(arrows, 16));
    space.chatButtonWidth = std::max(space.chatButtonWidth,
        widestTitle(std::array<QPushButton*, 3> { clearChat, help, videos }, 16));
    // The title with a little room on both sides: five fit one row of a narrow column.
    space.quickSeekWidth = std::max(space.quickSeekWidth, widestTitle(quickSeeks, 10));
}

QRect BoardTabControls::place(
    const BoardTabFrames& f, const platform::ViewRect& board, bool arrowsShown)
{
    const QRect consoleFrame = inTab(f.console, board);
    console->console()->setGeometry(consoleFrame);
    console->chatPolicyNotice()->setGeometry(inTab(f.notice, board));
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        arrows[i]->setGeometry(inTab(f.arrows[i], board));
        arrows[i]->setVisible(arrowsShown);
    }
    nextGame->setGeometry(inTab(f.nextGame, board));
    previousGame->setGeometry(inTab(f.previousGame, board));
    engine->setGeometry(inTab(f.engine, board));
    actions->setGeometry(inTab(f.actions, board));
    options->setGeometry(inTab(f.options, board));
    typingField->setGeometry(inTab(f.typingField, board));
    for (std::size_t i = 0; i < quickSeeks.size(); ++i)
        quickSeeks[i]->setGeometry(inTab(f.quickSeeks[i], board));
    clearChat->setGeometry(inTab(f.clearChat, board));
    help->setGeometry(inTab(f.help, board));
    videos->setGeometry(inTab(f.videos, board));
    chainInReadingOrder();
    return consoleFrame;
}

void BoardTabControls::chainInReadingOrder()
{
    // The keyboard reads the tab as the eye does in the layout of the moment (the menus stand
    // beside the quick seeks in a narrow tab, under them in a wide one): the board first, then
    // the controls row by row.
    std::vector<platform::qt::TabStop> stops;
    for (QWidget* control : std::initializer_list<QWidget*> { previousGame, nextGame, engine,
             console->console(), typingField, clearChat, help, videos, options, actions })
        stops.push_back({ control, { control } });
    QWidget* notice = console->chatPolicyNotice();
    stops.push_back({ notice, platform::qt::tabStopsWithin(notice) });
    for (QWidget* control : arrows)
        stops.push_back({ control, { control } });
    for (QWidget* control : quickSeeks)
        stops.push_back({ control, { control } });
    platform::qt::orderTabStopsByPlace(board_, std::move(stops));
}

} // namespace corvane::board::ui
