/*
 * Builds the picture of the explorer's board from the game state, the settings and the view's
 * space. explorerBoardPicture drives it: it works out the geometry once, takes the shown model
 * from the game, and then the place functions append texts, arrows, labels and the reading order
 * to the same surroundings. The geometry comes first because each of them positions its items from
 * it. The game state is only read, so a new picture is needed after each change of it.
 */
#include "openings/explorer_board_scene.h"

#include "chessboard/board_colors.h"
#include "openings/explorer_board_accessibility.h"
#include "text/visible_text.h"

namespace corvane::openings {

namespace {

    using chessboard::ReadingEntry;
    using chessboard::SceneLabel;
    using Part = ReadingEntry::Part;

    constexpr std::size_t kResultCharacters = 20;

    std::string openingText(const ExplorerGameState& game)
    {
        // Only a loaded PGN game has a listing to put before the opening name; without one the
        // name stands alone.
        if (game.pgnEntry() < 0)
            return game.openingCode();
        // The result as the file wrote it, kept to one short line.
        return text::shortLineText(game.pgnListing(), kResultCharacters) + "  "
            + game.openingCode();
    }

    chessboard::BoardGeometry boardGeometry(const ExplorerBoardGeometry& g)
    {
        chessboard::BoardGeometry board;
        board.squareX = g.squareX;
        board.squareY = g.squareY;
        board.boardX = g.boardX;
        board.boardY = g.boardY;
        return board;
    }

    void placeTexts(const ExplorerSceneInput& input, const ExplorerBoardGeometry& g, bool flipped,
        chessboard::BoardSurroundings& around)
    {
        const ExplorerGameState& game = *input.game;
        std::vector<PlacedBoardText> texts
            = explorerBoardTexts(g, input.space, openingText(game), game.resultText());
        for (PlacedBoardText& arrow : explorerArrowTexts(g))
            texts.push_back(std::move(arrow));
        // Of the three groups of texts only the coordinates depend on which way the board is
        // turned.
        for (PlacedBoardText& coordinate : explorerCoordinateTexts(g, flipped))
            texts.push_back(std::move(coordinate));
        for (const PlacedBoardText& text : texts)
            around.texts.push_back({ text.text, text.x, text.y, text.fontSize });
    }

    void placeLabelsAndReading(const ExplorerSceneInput& input, const ExplorerBoardGeometry& g,
        chessboard::BoardSurroundings& around)
    {
        const ExplorerGameState& game = *input.game;
        const std::string material = materialCountText(game.board());
        around.labels.push_back({ input.whiteName, g.whiteNameLabel, SceneLabel::Alignment::Left });
        around.labels.push_back(
            { input.blackName, g.blackNameLabel, SceneLabel::Alignment::Right });
        // A hidden count is left out of the labels, but its reading entry below stays in the list
        // and is marked false instead, as are the entries of empty names. The order of the list is
        // therefore the same with and without a PGN game.
        if (g.materialLabelShown)
            around.labels.push_back({ material, g.materialLabel, SceneLabel::Alignment::Centre });
        // The opening's element covers the left third of the strip at full height. The width is
        // cut to a whole number and divided as an integer, so a strip 500 wide gives 166.
        const platform::ViewRect strip = g.openingStrip;
        around.reading = {
            { Part::Text, input.whiteName, g.whiteNameLabel, !input.whiteName.empty() },
            { Part::Text, material, g.materialLabel, g.materialLabelShown && !material.empty() },
            { Part::Text, input.blackName, g.blackNameLabel, !input.blackName.empty() },
            { Part::Squares },
            { Part::Arrows },
            { Part::Text, openingElementName(game),
                { strip.x, strip.y, static_cast<double>(static_cast<int>(strip.width) / 3),
                    strip.height },
                true },
        };
    }

    void placeArrows(const ExplorerBoardGeometry& g, chessboard::BoardSurroundings& around)
    {
        around.stepArrows = true;
        // The arrow numbers run from 1 to 4, as the cases of ExplorerBoardRules::arrowClicked do;
        // each arrow has one rectangle for touch and another for its frame.
        for (int arrow = 1; arrow <= 4; ++arrow)
            around.arrows.push_back(
                { arrow, explorerArrowTouch(g, arrow), explorerArrowFrame(g, arrow), true });
    }

} // namespace

std::string materialCountText(const chess::Board& board)
{
    // Indexed by White's piece codes, pawn to king, with entry 0 unused; Black's codes reach the
    // same entries once blackOffset is taken off. A full side gives 8 + 6 + 6 + 10 + 9 = 39.
    constexpr int kValues[] = { 0, 1, 3, 3, 5, 9, 0 };
    int white = 0;
    int black = 0;
    for (const int32_t code : board) {
        // An empty square falls in neither range and adds nothing.
        if (code >= chess::piece::whitePawn && code <= chess::piece::whiteKing)
            white += kValues[code];
        else if (code >= chess::piece::blackPawn && code <= chess::piece::blackKing)
            black += kValues[code - chess::piece::blackOffset];
    }
    return std::to_string(white) + "-" + std::to_string(black);
}

std::optional<platform::Color> explorerBackground(int boardBackground)
{
    if (boardBackground < 1 || boardBackground > 8)
        return std::nullopt;
    return chessboard::backgroundColor(boardBackground, false, false);
}

// The board and the squares stay the right way up here; only the `flipped` flag says that the
// drawing is turned. Without a selection both target lists stay empty, otherwise they are equal.
chessboard::ShownBoard explorerShownModel(const ExplorerGameState& game, int from)
{
    chessboard::ShownBoard shown;
    shown.position.board = game.board();
    shown.flipped = game.userFlip();
    shown.lastFrom = game.lastFrom();
    shown.lastTo = game.lastTo();
    if (from == chess::kNoSquare)
        return shown;
    for (const ExplorerMove& move : game.legalMoves()) {
        if (move.from == from)
            shown.legalTargets.push_back(move.to);
    }
    shown.shownTargets = shown.legalTargets;
    return shown;
}

chessboard::BoardPicture explorerBoardPicture(const ExplorerSceneInput& input)
{
    chessboard::BoardPicture picture;
    // The game and settings pointers are null by default in the input, so the caller must set both
    // before asking for a picture.
    const ExplorerGameState& game = *input.game;
    const settings::SharedSettings& settings = *input.settings;
    ExplorerBoardSpace space = input.space;
    // Whether a game is loaded is taken from the game state, not from the caller's space, so the
    // geometry below always agrees with the line on view.
    space.pgnLoaded = game.pgnEntry() >= 0;
    const ExplorerBoardGeometry g = explorerBoardGeometry(space);
    picture.shown = explorerShownModel(game, input.from);
    chessboard::BoardSurroundings& around = picture.around;
    around.hasGame = true;
    around.geometry = boardGeometry(g);
    around.light = settings.currentLightSquareColor();
    around.dark = settings.currentDarkSquareColor();
    around.textColor = chessboard::textColor(settings.boardBackground());
    around.frameWidth = g.frameWidth;
    // Compares the ply on view with the line's length: ply 12 of a line of 30 gets the frame for
    // earlier moves, ply 30 the usual one.
    around.lastMoveColor = game.scrollMoveTop() != game.moveTop() ? kExplorerEarlierMoveFrame
                                                                  : chessboard::kLastMoveFrame;
    around.targets = chessboard::TargetLook::Bars;
    around.announceEmpty = settings.announceEmpty();
    around.underlays.push_back({ g.openingStrip, kExplorerOpeningStrip });
    placeTexts(input, g, picture.shown.flipped, around);
    placeArrows(g, around);
    placeLabelsAndReading(input, g, around);
    return picture;
}

} // namespace corvane::openings
