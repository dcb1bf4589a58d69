/*
 * Fills a lobby panel with one of two segments of the event list and acts on the row that is
 * activated. The segment, started from the memory when there is one, decides title, rows and note
 * in reload(), and how tapEvent() reads a row. Each way of closing runs through closeWith(), which
 * passes the host a game-list request or an empty string.
 */
#include "seeks/ui/top_games_view.h"

#include "platform/localized.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_rect.h"
#include "seeks/lobby_panel_geometry.h"
#include "seeks/ui/lobby_row_list.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace corvane::seeks::ui {

namespace {

    // Keeps the order of the rows, so a row number of the table is also an index into
    // segmentRows().
    std::vector<std::string> rowTexts(const std::vector<session::EventData>& rows)
    {
        std::vector<std::string> texts;
        for (const auto& event : rows)
            texts.push_back(event.entry);
        return texts;
    }

} // namespace

TopGamesView::TopGamesView(const session::EventList& events, SeekScreensMemory* memory, bool guest,
    protocol::CommandSender& sender, QWidget* parent)
    : LobbyPanel(QString(), parent)
    , events_(events)
    , memory_(memory)
    , guest_(guest)
    , sender_(sender)
    , viewSelected_(initialSegment(memory != nullptr ? memory->topGamesTab : 0, guest))
    , choiceSegment_(new QTabBar(this))
{
    // The base class is named because this class's own setOnClose() hides it and takes another
    // kind of callback. A close from the base carries no request.
    LobbyPanel::setOnClose([this] { closeWith({}); });
    choiceSegment_->addTab(platform::qt::localizedText("Online"));
    choiceSegment_->addTab(platform::qt::localizedText("Broadcast"));
    // Set before the signal is connected, so the starting segment does not pass through
    // pickSegment().
    choiceSegment_->setCurrentIndex(static_cast<int>(viewSelected_));
    choiceSegment_->setAccessibleName(platform::qt::localizedText("Games to show"));
    choiceSegment_->setFocusPolicy(Qt::StrongFocus);
    // A guest has only the broadcasts.
    choiceSegment_->setVisible(!guest);
    connect(choiceSegment_, &QTabBar::currentChanged, this,
        [this](int index) { pickSegment(static_cast<TopGamesSegment>(index)); });
    setTabOrder(choiceSegment_, cancel());
    setTabOrder(cancel(), table());
    table()->setOnActivate([this](int row) { rowActivated(row); });
    reload();
}

// Serves both the tab bar and direct callers. viewSelected_ is set before the bar is moved: the
// bar's signal then calls this method again with the same segment, and the first check ends that
// call.
void TopGamesView::pickSegment(TopGamesSegment segment)
{
    if (segment == viewSelected_)
        return;
    viewSelected_ = segment;
    if (memory_ != nullptr)
        memory_->topGamesTab = static_cast<int>(segment);
    if (choiceSegment_->currentIndex() != static_cast<int>(segment))
        choiceSegment_->setCurrentIndex(static_cast<int>(segment));
    reload();
}

void TopGamesView::reload()
{
    const QString title = QString::fromStdString(segmentTitle(viewSelected_));
    titleLabel()->setText(title);
    setAccessibleName(title);
    table()->setAccessibleName(title);
    table()->setRows(
        rowTexts(segmentRows(events_, viewSelected_)), static_cast<int>(listPanelRowHeight()));
    table()->setNote(segmentNote(events_, viewSelected_));
}

void TopGamesView::layoutPanel()
{
    const auto frames = topGamesPanelFrames(width(), height(), guest_);
    placeParts(frames.table, frames.cancel, frames.title);
    choiceSegment_->setGeometry(platform::qt::toQRect(topGamesSegmentsFrame(width())));
}

void TopGamesView::rowActivated(int row)
{
    // Read now, not when drawn: the list may have changed in between.
    const auto rows = segmentRows(events_, viewSelected_);
    // Covers a list that shrank since the last reload: with ten rows drawn and eight left, row 8
    // is ignored.
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return;
    const EventTap tap = tapEvent(rows[static_cast<std::size_t>(row)], viewSelected_);
    switch (tap.kind) {
    case EventTap::Kind::Nothing:
        return;
    case EventTap::Kind::Refused:
        showStatus(platform::localized("This entry's command is not one this program sends."));
        return;
    case EventTap::Kind::OpenGameList:
        closeWith(tap.text);
        return;
    case EventTap::Kind::Send:
        // When the command cannot be sent the panel stays open with a notice, so the user can try
        // again.
        if (!sender_.send(tap.text)) {
            showNotSent();
            return;
        }
        closeWith({});
        return;
    }
}

void TopGamesView::closeWith(const std::string& request)
{
    // The callback is copied because it may replace the member or destroy this panel while it
    // runs.
    auto close = closeWithRequest_;
    if (close)
        close(request);
}

} // namespace corvane::seeks::ui
