/*
 * Builds the description of the board that is to be drawn and read aloud, without drawing
 * anything. offlineShownModel turns the game and the picked-up square into position, last move and
 * targets; offlineBoardPicture adds colours, texts, arrows and reading order around it. The layout
 * and the texts come in ready made and must belong together, because arrows are placed from the
 * one and reading frames are taken from the other. Texts are matched to their place in the reading
 * order by key, not by their position in the list.
 */
#include "offline/offline_board_scene.h"

#include "chessboard/board_colors.h"
#include "offline/offline_board_rules.h"
#include "offline/offline_game.h"

#include <array>
#include <cmath>

#include <algorithm>

namespace corvane::offline {

namespace {

    using chessboard::ReadingEntry;
    using Part = ReadingEntry::Part;

    // The background number on which the arrows are drawn more opaque, at alpha 200 and 80 instead
    // of 80 and 30.
    constexpr int kDarkBackground = 6;

    // The reading order of the texts around the squares, hand cells and arrows.
    constexpr std::array<TextKey, 4> kTextsBefore { TextKey::GameString, TextKey::LastMove,
        TextKey::TopName, TextKey::TopClock };
    constexpr std::array<TextKey, 4> kTextsAfter { TextKey::BottomName, TextKey::BottomClock,
        TextKey::ThinkingScore, TextKey::ThinkingLine };

    // Looks a text up by its key; if several share it, the last one wins. A key that is absent
    // still yields an entry, without name or frame, so the reading order keeps its length.
    ReadingEntry textEntry(const std::vector<OfflineText>& texts, TextKey key)
    {
        ReadingEntry entry;
        for (const OfflineText& text : texts) {
            if (text.key == key) {
                entry.name = text.text;
                entry.frame = text.frame;
                entry.shown = true;
            }
        }
        return entry;
    }

    std::vector<ReadingEntry> readingOrder(const std::vector<OfflineText>& texts)
    {
        std::vector<ReadingEntry> reading;
        for (const TextKey key : kTextsBefore)
            reading.push_back(textEntry(texts, key));
        // The three parts stand for whole groups of elements, which is why they carry no name or
        // frame here.
        reading.push_back({ Part::Squares });
        reading.push_back({ Part::Holdings });
        reading.push_back({ Part::Arrows });
        for (const TextKey key : kTextsAfter)
            reading.push_back(textEntry(texts, key));
        return reading;
    }

    // Where a screen reader is told arrow 1 to 4 stands.
    platform::ViewRect arrowFrame(const OfflineBoardLayout& layout, int arrow)
    {
        // The frame is worked out apart from the drawn and clicked rectangles and cut to whole
        // points. With an arrow's left edge at 100 and a width of 60, x is 100 + 12 = 112.
        constexpr double box = 45;
        const double x = std::trunc(std::trunc(layout.arrowLeft(arrow)) + 0.2 * layout.arrowWidth);
        const double y = std::trunc(layout.arrowTop());
        // The two middle arrows get 54 points and the outer ones 45; a wide view halves this to 27
        // and 22.5, as its arrows overlap.
        platform::ViewRect frame { x, y, arrow == 2 || arrow == 3 ? 1.2 * box : box, box };
        if (!layout.vertical) {
            if (arrow == 4)
                frame.x += 0.3 * layout.arrowWidth;
            frame.width /= 2;
        }
        return frame;
    }

    // Gives each arrow a glyph rectangle, a click rectangle and a reader frame. An arrow that
    // cannot step is still added to both lists; just its glyph turns fainter.
    void placeArrows(const OfflineSceneInput& input, chessboard::BoardSurroundings& around)
    {
        const OfflineGame& game = *input.game;
        const OfflineBoardLayout& layout = *input.layout;
        const int background = input.settings->boardBackground();
        const int liveAlpha = background == kDarkBackground ? 200 : 80;
        const int faintAlpha = background == kDarkBackground ? 80 : 30;
        platform::Color colour = chessboard::textColor(background);
        around.stepArrows = true;
        for (int arrow = 1; arrow <= 4; ++arrow) {
            const platform::ViewRect box = layout.arrowRect(arrow);
            // It can step: 1 and 2 once a move is shown, 3 and 4 while an earlier position is.
            const bool live
                = arrow <= 2 ? game.scrollMoveTop() > 0 : game.scrollMoveTop() != game.moveTop();
            colour.alpha = static_cast<std::uint8_t>(live ? liveAlpha : faintAlpha);
            // The left fifth of an arrow belongs to its neighbour; the glyph sits in the rest.
            around.arrowGlyphs.push_back(
                { arrow, { box.x + box.width * 0.2, box.y, box.width * 0.7, box.height }, colour });
            around.arrows.push_back(
                { arrow, arrowTouch(layout, arrow), arrowFrame(layout, arrow), true });
        }
    }

} // namespace

// The squares in the model are real ones, and the flip is passed on as a flag. Without a picked-up
// square both target lists stay empty.
chessboard::ShownBoard offlineShownModel(const OfflineGame& game, int from)
{
    chessboard::ShownBoard shown;
    shown.position = game.position();
    shown.flipped = game.flipped();
    shown.lastFrom = game.lastFrom();
    shown.lastTo = game.lastTo();
    shown.holdings = game.variant == Variant::Crazyhouse;
    // The human's pieces fill the lower half of the column.
    shown.blackHandBelow = game.flipped();
    if (from == chess::kNoSquare)
        return shown;
    for (const rules::Move& move : movesFrom(game, from)) {
        const int32_t rook = game.castleRook(move);
        // The four promotions of a pawn share one target, so each square is entered once.
        if (std::find(shown.legalTargets.begin(), shown.legalTargets.end(), move.to)
            == shown.legalTargets.end())
            shown.legalTargets.push_back(move.to);
        // The two lists differ for a Chess960 castle: a king going to g1 with its rook on h1 adds
        // g1 to the legal targets and h1 to the shown ones.
        const int target = rook != kNoSquare ? rook : move.to;
        if (std::find(shown.shownTargets.begin(), shown.shownTargets.end(), target)
            == shown.shownTargets.end())
            shown.shownTargets.push_back(target);
    }
    return shown;
}

chessboard::BoardPicture offlineBoardPicture(const OfflineSceneInput& input)
{
    chessboard::BoardPicture picture;
    // With an input pointer missing, the picture is returned as constructed, and hasGame is not
    // set.
    if (!input.game || !input.settings || !input.layout || !input.texts)
        return picture;
    const OfflineGame& game = *input.game;
    const settings::SharedSettings& settings = *input.settings;
    picture.shown = offlineShownModel(game, input.from);
    chessboard::BoardSurroundings& around = picture.around;
    around.hasGame = true;
    around.geometry = input.layout->geometry;
    around.light = settings.currentLightSquareColor();
    around.dark = settings.currentDarkSquareColor();
    around.textColor = chessboard::textColor(settings.boardBackground());
    around.frameWidth = 3;
    around.lastMoveColor
        = game.scrollMoveTop() != game.moveTop() ? kScrolledBackFrame : chessboard::kLastMoveFrame;
    // This changes the look alone: the model's target lists are filled even when the setting hides
    // them.
    around.targets
        = settings.showLegalMoves() ? chessboard::TargetLook::Filled : chessboard::TargetLook::None;
    // The three highest colour schemes show textured hand cells.
    const int scheme = settings.boardColorType();
    const int schemeMax = settings::SharedSettings::boardColorMax();
    around.lightTile = chessboard::holdingsTileFile(scheme, schemeMax, true);
    around.darkTile = chessboard::holdingsTileFile(scheme, schemeMax, false);
    around.announceEmpty = settings.announceEmpty();
    for (const OfflineText& text : *input.texts) {
        // A text that is not drawn is left out here but still reaches the reading order below,
        // which gets the full list.
        if (text.drawn)
            around.texts.push_back({ text.text, text.x, text.y, text.fontSize });
    }
    placeArrows(input, around);
    around.reading = readingOrder(*input.texts);
    around.holdingsReading = chessboard::HoldingsReading::ByPiece;
    return picture;
}

} // namespace corvane::offline
