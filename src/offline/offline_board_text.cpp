#include "offline/offline_board_text.h"

#include <algorithm>

#include "offline/offline_game.h"

#include "platform/localized.h"

namespace corvane::offline {

namespace {

    constexpr int kFiles = 8;

    // The player's at the bottom; the opponent's at the top.
    struct Side {
        std::string name;
        std::string title;
        std::string rating;
        std::string clock;
    };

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

    // The material, the two blank fields the line keeps from the server's board and the variant.
    std::string materialAndVariant(const OfflineGame& game)
    {
        return game.materialText() + "    " + platform::localized(chess::variantName(game.variant));
    }

    platform::ViewRect frameAt(double x, double y, double width, double height)
    {
        return { x, y, width, height };
    }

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
        std::vector<OfflineText> take() { return std::move(texts_); }

    private:
        std::vector<OfflineText> texts_;
    };

    void wideTexts(const OfflineGame& game, const OfflineBoardLayout& layout, TextList& out)
    {
        const chessboard::BoardGeometry& g = layout.geometry;
        const int columns = game.variant == Variant::Crazyhouse ? 9 : kFiles;
        const double x = g.boardX + columns * g.squareX + 8;
        const double bottomY = 6 * g.squareY + 40 + g.boardY;
        const double clockDrop = g.squareY / 2;
        const int clockSize = 48;
        const Side top = sideOf(game, !game.playerWhite);
        const Side bottom = sideOf(game, game.playerWhite);

        out.add(materialAndVariant(game), x, 10, 24, TextKey::GameString, frameAt(x, 10, 150, 25));
        const std::string last = game.lastMove().empty() ? "" : " " + game.lastMove();
        out.add(last, x, 40, 24, TextKey::LastMove, frameAt(x, 40, 150, 25));
        out.add(nameWithTitle(top), x, 80, 24, TextKey::TopName, frameAt(x, 80, 150, 25));
        out.add(top.clock, x + 20, 80 + clockDrop, clockSize, TextKey::TopClock,
            frameAt(x + 20, 80 + clockDrop, 150, clockSize));
        out.add(nameWithTitle(bottom), x, bottomY, 24, TextKey::BottomName,
            frameAt(x, bottomY, 150, 25));
        out.add(bottom.clock, x + 20, bottomY + clockDrop, clockSize, TextKey::BottomClock,
            frameAt(x + 20, bottomY + clockDrop, 150, clockSize));
        out.add(game.gameNumber, x + 20, 2.5 * g.squareY, 36);
        out.add(top.rating, x, 3.5 * g.squareY, 24);
        out.add(bottom.rating, x, 4.2 * g.squareY, 24);
        // Under the lower clock, which reaches past 7.5 squares when the squares are small.
        const double clockFoot = bottomY + clockDrop + clockSize + 4;
        const double scoreY = std::max(7.5 * g.squareY + 10 + g.boardY, clockFoot);
        out.add(
            game.thinkingScore, x, scoreY, 17, TextKey::ThinkingScore, frameAt(x, scoreY, 150, 18));
        const double lineY = scoreY + 0.28 * g.squareY;
        out.add(game.thinkingLine, x, lineY, 14, TextKey::ThinkingLine, frameAt(x, lineY, 150, 20));
    }

    void tallTexts(const OfflineGame& game, const OfflineBoardLayout& layout, TextList& out)
    {
        const chessboard::BoardGeometry& g = layout.geometry;
        const double left = g.boardX + 15;
        const double gameY = 10;
        const double clockX = left + 375 + 120;
        const double topY = 40;
        const double bottomY
            = kFiles * g.squareY + 10 + g.boardY + layout.examineOffset + layout.coordinateDim;
        const int textSize = 24;
        const int clockSize = 36;
        const Side top = sideOf(game, !game.playerWhite);
        const Side bottom = sideOf(game, game.playerWhite);
        const std::string& last = game.lastMove();

        std::string line = game.gameNumber + " " + materialAndVariant(game);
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
        const double scoreX = 160;
        const double scoreY = bottomY + 5;
        out.add(game.thinkingScore, scoreX, scoreY, 18, TextKey::ThinkingScore,
            frameAt(scoreX, scoreY, 150, 18));
        const double lineY = bottomY + 5 + 0.28 * g.squareY;
        out.add(
            game.thinkingLine, 10, lineY, 18, TextKey::ThinkingLine, frameAt(10, lineY, 150, 20));
    }

    void coordinateLabels(const OfflineGame& game, const OfflineBoardLayout& layout, TextList& out)
    {
        const chessboard::BoardGeometry& g = layout.geometry;
        const int size = 30;
        const int rankX
            = g.boardX - layout.coordinateDim >= 3 ? g.boardX - layout.coordinateDim : 2;
        for (int k = 0; k < kFiles; ++k) {
            const int rank = game.playerWhite ? kFiles - k : k + 1;
            out.add(std::to_string(rank), rankX, g.boardY + k * g.squareY + g.squareX / 6, size);
        }
        for (int k = 0; k < kFiles; ++k) {
            const int file = game.playerWhite ? k + 1 : kFiles - k;
            out.add(rowLetter(file), g.boardX + k * g.squareX + g.squareX / 4,
                g.boardY + kFiles * g.squareY + 2, size);
        }
    }

} // namespace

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
    if (layout.showCoordinates)
        coordinateLabels(game, layout, out);
    return out.take();
}

} // namespace corvane::offline
