/*
 * Writes every text around the offline board, with its position, size, reading key and reading
 * frame. offlineBoardTexts chooses the tall or the wide arrangement by the layout's flag, then
 * adds coordinate labels if they are on; all of them append to one TextList, which is handed over
 * at the end. The wide arrangement takes its rows from the layout and shrinks texts to fit, while
 * the tall one computes its own offsets from the board and uses fixed sizes. Those offsets have to
 * stay in step with the room the layout leaves above and under the board.
 */
#include "offline/offline_board_text.h"

#include <algorithm>

#include "offline/offline_game.h"

#include "platform/localized.h"

namespace corvane::offline {

namespace {

    constexpr int kFiles = 8;
    // A floor for the engine's variation alone; other wide texts may shrink as far as size 1.
    constexpr int kSmallestVariation = 11;

    // The player's at the bottom; the opponent's at the top.
    struct Side {
        std::string name;
        std::string title;
        std::string rating;
        std::string clock;
    };

    // Takes the colour, not the place: callers pass playerWhite for the bottom side and its
    // opposite for the top.
    Side sideOf(const OfflineGame& game, bool white)
    {
        if (white)
            return { platform::localized(game.whiteName), game.whiteTitle, game.whiteELO,
                game.whiteClock };
        return { platform::localized(game.blackName), game.blackTitle, game.blackELO,
            game.blackClock };
    }

    std::string nameWithTitle(const Side& side)
    {
        return side.title.empty() ? side.name : side.name + "(" + side.title + ")";
    }

    // How the game ended, in the user's words; empty while it goes on.
    std::string shownResult(const OfflineGame& game)
    {
        return game.finished() ? platform::localized(resultText(game.result)) : std::string();
    }

    // The material, the two blank fields the line keeps from the server's board and the variant.
    std::string materialAndVariant(const OfflineGame& game)
    {
        return game.materialText() + "    " + platform::localized(chess::variantName(game.variant));
    }

    platform::ViewRect frameAt(double x, double y, double width, double height)
    {
        return { x, y, width, height };
    }

    // Collects texts in drawing order. Those added without a key are drawn but have no entry of
    // their own in the reading order; those added by readOnly have size 0 and are marked as not
    // drawn.
    class TextList {
    public:
        void add(
            std::string text, double x, double y, int size, TextKey key, platform::ViewRect frame)
        {
            texts_.push_back({ std::move(text), x, y, size, key, frame, true });
        }
        void add(std::string text, double x, double y, int size)
        {
            add(std::move(text), x, y, size, TextKey::None, {});
        }
        void readOnly(std::string text, TextKey key, platform::ViewRect frame)
        {
            texts_.push_back({ std::move(text), frame.x, frame.y, 0, key, frame, false });
        }
        // Moves the texts out, so this is the last call on a list.
        std::vector<OfflineText> take() { return std::move(texts_); }

    private:
        std::vector<OfflineText> texts_;
    };

    void wideTexts(const OfflineGame& game, const OfflineBoardLayout& layout, TextList& out)
    {
        const double x = layout.columnX;
        const Side top = sideOf(game, !game.playerWhite);
        const Side bottom = sideOf(game, game.playerWhite);
        // Each text in its row of the column, smaller where it is too long for the column.
        const auto add = [&](std::string text, WideRow which, double indent, TextKey key) {
            const TextRow& row = layout.row(which);
            // The indent is taken off the width, so an indented clock still ends at the column's
            // right edge. The floor of zero covers a column narrower than the indent.
            const double width = std::max(layout.columnWidth - indent, 0.0);
            // Twenty characters in a width of 200 give 200 / (20 * 0.61), cut to size 16, even if
            // the row allows 24. The row's top and height stay as laid out.
            int size = courierSizeToFit(text.size(), row.fontSize, width);
            // A long variation keeps a readable size; the view's edge cuts what is left over.
            if (which == WideRow::ThinkingLine)
                size = std::max(size, std::min(row.fontSize, kSmallestVariation));
            out.add(std::move(text), x + indent, row.y, size, key,
                frameAt(x + indent, row.y, width, row.height));
        };
        add(materialAndVariant(game), WideRow::GameLine, 0, TextKey::GameString);
        // With no move yet the row is still added with empty text, so its key is found; the tall
        // arrangement adds no such text.
        add(game.lastMove().empty() ? "" : " " + game.lastMove(), WideRow::LastMove, 0,
            TextKey::LastMove);
        add(nameWithTitle(top), WideRow::TopName, 0, TextKey::TopName);
        add(top.clock, WideRow::TopClock, 20, TextKey::TopClock);
        add(shownResult(game), WideRow::Result, 20, TextKey::None);
        add(top.rating, WideRow::TopRating, 0, TextKey::None);
        add(bottom.rating, WideRow::BottomRating, 0, TextKey::None);
        add(nameWithTitle(bottom), WideRow::BottomName, 0, TextKey::BottomName);
        add(bottom.clock, WideRow::BottomClock, 20, TextKey::BottomClock);
        add(game.thinkingScore, WideRow::ThinkingScore, 0, TextKey::ThinkingScore);
        add(game.thinkingLine, WideRow::ThinkingLine, 0, TextKey::ThinkingLine);
    }

    void tallTexts(const OfflineGame& game, const OfflineBoardLayout& layout, TextList& out)
    {
        const chessboard::BoardGeometry& g = layout.geometry;
        const double left = g.boardX + 15;
        const double gameY = 10;
        const double clockX = left + 375 + 120;
        // Under the game line, whose letters reach 39.
        const double topY = 44;
        // Clears the arrow row and the file labels. With squares of 50 and the board at 100, this
        // is 400 + 10 + 100 + 40 + 30 = 580. The label room is counted even when labels are off,
        // so these lines do not move with the setting.
        const double bottomY
            = kFiles * g.squareY + 10 + g.boardY + layout.examineOffset + layout.coordinateDim;
        const int textSize = 24;
        const int clockSize = 36;
        const Side top = sideOf(game, !game.playerWhite);
        const Side bottom = sideOf(game, game.playerWhite);
        const std::string& last = game.lastMove();

        // The result comes first and is empty during play, so the line then starts with a blank.
        std::string line = shownResult(game) + " " + materialAndVariant(game);
        if (!last.empty())
            line += "   " + last;
        out.add(line, left, gameY, textSize, TextKey::GameString, frameAt(left, gameY, 150, 25));
        // The last move is drawn inside the game line and read on its own.
        if (!last.empty())
            out.readOnly(last, TextKey::LastMove, frameAt(left + 250, gameY, 150, 25));
        const auto playerLine
            = [](const Side& side) { return nameWithTitle(side) + " " + side.rating; };
        out.add(
            playerLine(top), left, topY, textSize, TextKey::TopName, frameAt(left, topY, 250, 25));
        out.add(top.clock, clockX, topY - 5, clockSize, TextKey::TopClock,
            frameAt(clockX, topY - 5, 250, 25));
        out.add(playerLine(bottom), left, bottomY, textSize, TextKey::BottomName,
            frameAt(left, bottomY, 250, 25));
        out.add(bottom.clock, clockX, bottomY - 6, clockSize, TextKey::BottomClock,
            frameAt(clockX, bottomY - 6, 250, 25));
        // The engine's two lines under the lower player's line and clock.
        const double scoreY = bottomY + 42;
        out.add(game.thinkingScore, left, scoreY, 18, TextKey::ThinkingScore,
            frameAt(left, scoreY, 250, 22));
        // With bottomY at 580 the score stands at 622 and this line at 647. Its frame ends at 669,
        // just inside the 170 points the layout keeps under a board ending at 500, so larger steps
        // here need a larger foot there.
        const double lineY = scoreY + 25;
        out.add(game.thinkingLine, left, lineY, 18, TextKey::ThinkingLine,
            frameAt(left, lineY, 250, 22));
    }

    void coordinateLabels(const OfflineGame& game, const OfflineBoardLayout& layout, TextList& out)
    {
        const chessboard::BoardGeometry& g = layout.geometry;
        const int size = 30;
        // The layout puts the board at the label width when coordinates are on, so the difference
        // is 0 and the ranks start at 2, just inside the view.
        const int rankX
            = g.boardX - layout.coordinateDim >= 3 ? g.boardX - layout.coordinateDim : 2;
        for (int k = 0; k < kFiles; ++k) {
            // The top row is rank 8 for a white player and rank 1 for a black one.
            const int rank = game.playerWhite ? kFiles - k : k + 1;
            out.add(std::to_string(rank), rankX, g.boardY + k * g.squareY + g.squareX / 6, size);
        }
        for (int k = 0; k < kFiles; ++k) {
            // Files run the other way round for a black player, whose leftmost column is 8, the
            // letter h.
            const int file = game.playerWhite ? k + 1 : kFiles - k;
            out.add(rowLetter(file), g.boardX + k * g.squareX + g.squareX / 4,
                g.boardY + kFiles * g.squareY + 2, size);
        }
    }

} // namespace

// Files 1 to 7 give a to g, so 3 gives c; 8 and any number out of range give h.
std::string rowLetter(int file)
{
    if (file >= 1 && file <= 7)
        return std::string(1, static_cast<char>('a' + file - 1));
    return "h";
}

std::vector<OfflineText> offlineBoardTexts(
    const OfflineGame& game, const OfflineBoardLayout& layout)
{
    TextList out;
    if (layout.vertical)
        tallTexts(game, layout, out);
    else
        wideTexts(game, layout, out);
    // Runs after either arrangement, since the labels depend on the board's geometry and not on
    // the text column.
    if (layout.showCoordinates)
        coordinateLabels(game, layout, out);
    return out.take();
}

} // namespace corvane::offline
