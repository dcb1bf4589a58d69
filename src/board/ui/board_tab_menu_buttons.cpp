/*
 * Builds a popup menu from a list of items and turns the chosen one into a command, an overlay or
 * the explorer. Both openers take the same path: stop if blocked, close the overlays, read the
 * state of the moment, then hand the items to showMenu. Choosing an item leads to chosen, which
 * looks up the game or the playing state again where it matters, because the menu may have stood
 * open for a while.
 */
#include "board/ui/board_tab_menu_buttons.h"

#include "board/ui/checked_send.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/menu_item_accessible.h"
#include "platform/qt/menu_popup.h"
#include "platform/qt/menu_text.h"
#include "protocol/board_tab_commands.h"

#include <QPushButton>

#include <system_error>

namespace corvane::board::ui {

using platform::qt::localizedText;

BoardTabMenuButtons::BoardTabMenuButtons(Parts parts)
    : parts_(std::move(parts))
{
}

bool BoardTabMenuButtons::blocked() const
{
    // An unset popupShowing counts as no popup; calling an empty std::function would throw.
    return parts_.popupShowing && parts_.popupShowing();
}

void BoardTabMenuButtons::openBoardActions()
{
    if (blocked())
        return;
    parts_.overlays.closeForMenu();
    const auto game = parts_.shownGame();
    // Here false asks about the shown game alone, whereas the Options menu passes true for any
    // open game. With no game shown, the state is worked out from a null pointer.
    const BoardActionsState state = boardActionsState(parts_.amPlaying(false), game.get());
    showMenu(parts_.actionsButton, localizedText("Board Actions"),
        boardActionsItems(state, parts_.session.guest()));
}

void BoardTabMenuButtons::openOptions()
{
    if (blocked())
        return;
    parts_.overlays.closeForMenu();
    showMenu(parts_.optionsButton, localizedText("Options"),
        optionsItems(parts_.amPlaying(true), parts_.session.guest(), guestLogExists(),
            parts_.connected && parts_.connected()));
}

bool BoardTabMenuButtons::guestLogExists() const
{
    std::error_code error;
    // The overload with an error code does not throw: a path that cannot be examined counts as no
    // log.
    return std::filesystem::exists(parts_.documents / std::string(kGuestLogFile), error);
}

void BoardTabMenuButtons::showMenu(
    QPushButton& button, const QString& title, const std::vector<BoardMenuItem>& items)
{
    // One menu at a time: a second press closes the one still open before building its successor.
    if (activeMenu_)
        activeMenu_->close();
    auto* menu = new QMenu(title, &parts_.tab);
    // Closing deletes the menu, and the QPointer in activeMenu_ then turns null by itself, so
    // nothing here has to clear it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(title);
    menu->addSection(title);
    for (const BoardMenuItem& item : items) {
        QAction* action = menu->addAction(platform::qt::menuText(localizedText(item.title)));
        // The connection ends with the action or the tab, but the lambda holds this, so this
        // object must live as long as a menu can be chosen from.
        QObject::connect(action, &QAction::triggered, &parts_.tab,
            [this, chosen = item.action] { this->chosen(chosen); });
        // A screen reader reads why an item that shows cannot be chosen.
        action->setEnabled(item.unavailable.empty());
        if (!item.unavailable.empty())
            platform::qt::setMenuItemDescription(*action, localizedText(item.unavailable));
    }
    activeMenu_ = menu;
    platform::qt::popUpMenu(*menu, button.mapToGlobal(QPoint(0, 0)));
}

void BoardTabMenuButtons::send(const std::optional<std::string>& line)
{
    sendChecked(parts_.sender, line, &parts_.tab);
}

void BoardTabMenuButtons::chosen(BoardMenuAction action)
{
    using Action = BoardMenuAction;
    using protocol::BoardCommand;
    auto& overlays = parts_.overlays;
    const auto command = [this](BoardCommand command) { send(protocol::boardCommand(command)); };
    switch (action) {
    // Both titles open the same message view; the kind passed on does not tell a present opponent
    // from the last one.
    case Action::TellOpponent:
    case Action::TellLastOpponent:
        return overlays.addMessageView(protocol::GameMessageKind::TellOpponent);
    case Action::Kibitz:
        return overlays.addMessageView(protocol::GameMessageKind::Kibitz);
    case Action::Whisper:
        return overlays.addMessageView(protocol::GameMessageKind::Whisper);
    case Action::OfferDraw:
        return command(BoardCommand::OfferDraw);
    case Action::Resign:
        return command(BoardCommand::Resign);
    case Action::OfferAbort:
        return command(BoardCommand::OfferAbort);
    case Action::Adjourn:
        return command(BoardCommand::Adjourn);
    case Action::PlayTrainingBot:
        return command(BoardCommand::PlayTrainingBot);
    case Action::Flip:
        return command(BoardCommand::Flip);
    case Action::Rematch:
        return command(BoardCommand::Rematch);
    case Action::Resume:
        return command(BoardCommand::Resume);
    case Action::Unexamine:
        return command(BoardCommand::Unexamine);
    case Action::ExamineMode:
        return command(BoardCommand::ExamineMode);
    case Action::ObserveAll:
        return command(BoardCommand::ObserveAll);
    case Action::Unobserve:
        // Fetched anew for the game number: if no game is shown by now, nothing is sent.
        if (const auto game = parts_.shownGame())
            send(protocol::unobserveCommand(game->gameNumber()));
        return;
    case Action::ExamineLastGame:
        return send(protocol::examineLastGameCommand(parts_.session.whoAmI()));
    case Action::OpenPgn:
    // Both entries open the explorer on its PGN browser; the opening explorer below passes false.
    case Action::OpenLogFile:
        return parts_.openExplorer(true);
    case Action::OpeningExplorer:
        return parts_.openExplorer(false);
    case Action::FindAGame:
        return overlays.addPlaceSeekView();
    case Action::JoinTournaments:
        return overlays.addTournamentJoinView();
    case Action::PlayAChessEngine:
        // Asked again at the choice, since a game may have started while the menu was open; in
        // that case the choice does nothing.
        if (!parts_.amPlaying(true))
            overlays.addQuorixView();
        return;
    case Action::PlayBots:
        if (!parts_.amPlaying(true))
            overlays.addPlayBotsView();
        return;
    case Action::TopGames:
        return overlays.addTopGamesView();
    case Action::RecentGames:
        return overlays.addGameListView("history");
    case Action::GameLibrary:
        return overlays.addGameListView("liblist");
    case Action::Cancel:
        return;
    }
}

} // namespace corvane::board::ui
