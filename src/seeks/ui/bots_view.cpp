/*
 * Fills the shared list with the bot rows and turns an activated row into one sent command. A list
 * row's index is also its index in rows_, so the two must keep the same order.
 */
#include "seeks/ui/bots_view.h"

#include "platform/qt/localized_text.h"
#include "seeks/lobby_panel_geometry.h"
#include "seeks/ui/lobby_row_list.h"

#include <QTimer>

namespace corvane::seeks::ui {

PlayBotsView::PlayBotsView(bool guest, protocol::CommandSender& sender, QWidget* parent)
    : LobbyPanel(platform::qt::localizedText("Play Bots"), parent)
    , sender_(sender)
    , rows_(botRows(guest))
{
    std::vector<std::string> texts;
    std::vector<bool> headers;
    for (const auto& row : rows_) {
        texts.push_back(row.text);
        headers.push_back(row.command.empty());
    }
    table()->setRows(texts, static_cast<int>(botsRowHeight()), headers);
    table()->setOnActivate([this](int row) { rowActivated(row); });
    // The view is the timer's context object, so the call is dropped if the panel is deleted
    // within the 500 ms.
    QTimer::singleShot(500, this, &PlayBotsView::enableTouch);
}

void PlayBotsView::layoutPanel()
{
    const auto frames = botsPanelFrames(width(), height());
    placeParts(frames.table, frames.cancel, frames.title);
}

void PlayBotsView::rowActivated(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return;
    const BotRow& bot = rows_[static_cast<std::size_t>(row)];
    if (bot.command.empty() || delayTouch_)
        return;
    // A refused send leaves the panel open, so its status line can say so.
    if (!sender_.send(bot.command)) {
        showNotSent();
        return;
    }
    requestClose();
}

} // namespace corvane::seeks::ui
