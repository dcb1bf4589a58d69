/*
 * Ties the offline game to the general board widget: the scenery and the move rules are built on
 * the same game and handed to the base. A chosen move goes to the owner first and is drawn
 * afterwards.
 */
#include "offline/ui/offline_board_view.h"

#include "chessboard/board_colors.h"
#include "platform/qt/localized_text.h"

namespace corvane::offline::ui {

// The base is constructed before scenery_ and rules_, so its constructor may only keep these
// references, not call through them.
OfflineBoardView::OfflineBoardView(OfflineGame& game, const settings::SharedSettings& settings,
    chessboard::ui::BoardImageCache& images, std::function<bool()> computerBusy, QWidget* parent)
    : BoardView(scenery_, rules_, settings, images, parent)
    , settings_(settings)
    , scenery_(game, settings)
    , rules_(game, std::move(computerBusy))
{
    setAccessibleName(platform::qt::localizedText("Board"));
    setBackground();
}

void OfflineBoardView::setOnMoveChosen(MoveChosen chosen)
{
    rules_.setOnMoveChosen([this, chosen = std::move(chosen)](const rules::Move& move) {
        if (chosen)
            chosen(move);
        redraw();
    });
}

void OfflineBoardView::redraw()
{
    // The clocks redraw ten times a second; the reader hears of new elements only.
    const int before = elementCount();
    redrawBoard();
    if (elementCount() != before)
        platform::qt::notifyElementsChanged(this);
}

void OfflineBoardView::setBackground()
{
    const int choice = settings_.boardBackground();
    // A texture is passed by its number without a colour, a plain colour as number 0 with it; a
    // choice that is neither leaves the background as it was.
    if (chessboard::isTextureBackground(choice)) {
        setBackgroundFill(choice, std::nullopt);
    } else if (const auto colour = chessboard::backgroundColor(choice, false, false)) {
        setBackgroundFill(0, QColor(colour->red, colour->green, colour->blue));
    }
}

} // namespace corvane::offline::ui
