/*
 * Joins the explorer's game to the general board widget. The scenery supplies the space and names
 * to draw, while the rules carry out moves and report to the callbacks at the end, which pass the
 * news to the explorer's hooks. The Analyze button is a child widget laid over the drawing, so it
 * has to be placed again whenever the size or shape changes.
 */
#include "openings/ui/explorer_board_view.h"

#include "chessboard/board_colors.h"
#include "openings/ui/button_titles.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_rect.h"

#include <QPushButton>

namespace corvane::openings::ui {

namespace {

    using platform::qt::localizedText;
    using platform::qt::toQColor;

} // namespace

ExplorerBoardView::ExplorerBoardView(ExplorerGameState& game,
    const settings::SharedSettings& settings, chessboard::ui::BoardImageCache& images,
    platform::SoundPlayer* sounds, QWidget* parent)
    : BoardView(scenery_, rules_, settings, images, parent)
    , game_(game)
    , settings_(settings)
    , sounds_(sounds)
    , scenery_(game, settings)
    , rules_(game, settings, *this)
    , analyzeButton_(makeLargeButton(localizedText("Analyze"), this))
{
    setAccessibleName(localizedText("Explorer board"));
    analyzeButton_->hide();
    // Set first because setBoardBackgroundColor leaves the fill alone when the setting names
    // neither a texture nor a known colour.
    setBackgroundFill(0, toQColor(kExplorerDefaultBackground));
    setBoardBackgroundColor();
}

void ExplorerBoardView::setOnAnalyze(std::function<void()> analyze)
{
    // The earlier handler goes first, so one click never runs two. An empty function also hides
    // the button.
    disconnect(analyzeButton_, nullptr, this, nullptr);
    analyzeButton_->setVisible(static_cast<bool>(analyze));
    if (analyze)
        connect(analyzeButton_, &QPushButton::clicked, this, std::move(analyze));
}

void ExplorerBoardView::setShape(bool portrait, int columnWidth)
{
    // Does not redraw, unlike setNames: the button keeps its old place until redraw or a resize.
    scenery_.setShape(portrait, columnWidth);
}

void ExplorerBoardView::setNames(std::string white, std::string black)
{
    scenery_.setNames(std::move(white), std::move(black));
    redraw();
}

void ExplorerBoardView::setBoardBackgroundColor()
{
    const int choice = settings_.boardBackground();
    if (chessboard::isTextureBackground(choice))
        setBackgroundFill(choice, std::nullopt);
    else if (const auto colour = explorerBackground(choice))
        setBackgroundFill(0, toQColor(*colour));
}

void ExplorerBoardView::redraw()
{
    redrawBoard();
    placeAnalyzeButton();
}

bool ExplorerBoardView::sendMove(const rules::Move& move)
{
    // A move from elsewhere leaves no half-made move behind on the board.
    dismissPromotion();
    // The redraw and the notification below run even when this returns false, since dismissing a
    // promotion can alter the board by itself.
    const bool made = rules_.sendMove(move);
    redrawBoard();
    platform::qt::notifyElementsChanged(this);
    return made;
}

ExplorerBoardGeometry ExplorerBoardView::geometry() const
{
    return explorerBoardGeometry(scenery_.space(width(), height()));
}

void ExplorerBoardView::resizeEvent(QResizeEvent* event)
{
    BoardView::resizeEvent(event);
    placeAnalyzeButton();
}

void ExplorerBoardView::placeAnalyzeButton()
{
    // Geometry comes before the title, because fitTitle measures against the button's present
    // width.
    analyzeButton_->setGeometry(platform::qt::toQRect(geometry().analyzeButton));
    fitTitle(analyzeButton_);
}

// What the rules tell the explorer.

void ExplorerBoardView::lineChanged()
{
    // The hook is optional; calling an empty std::function would throw.
    if (lineChanged_)
        lineChanged_();
}

void ExplorerBoardView::analysisChanged(
    AnalysisChange change, const std::optional<rules::Move>& move)
{
    if (analysisChanged_)
        analysisChanged_(change, move);
}

void ExplorerBoardView::playSound(std::string_view name)
{
    sounds_.play(name);
}

} // namespace corvane::openings::ui
