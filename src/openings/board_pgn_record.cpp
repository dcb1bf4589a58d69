/*
 * Writes the explorer's line up to the position on view as a PGN record and appends it to the
 * user's games file. boardPgnRecord() builds the tags, then replays the moves from the start
 * position to write each in SAN; saveBoardToPgn() stores the result. Move numbers in the FEN and
 * in the movetext come from the same ply count, so they agree.
 */
#include "openings/board_pgn_record.h"

#include "openings/move_notation.h"
#include "platform/documents_file.h"
#include "platform/localized.h"
#include "rules/pgn_export.h"
#include "rules/position_fen.h"
#include "text/utf8.h"

namespace corvane::openings {

namespace {

    constexpr std::size_t kNameLength = 20;

    using rules::pgnTagLine;

    std::string openingName(const ExplorerGameState& game)
    {
        // The name fills both player tags, so a game without an opening code still gets one.
        if (game.openingCode().empty())
            return "Openings";
        return std::string(text::firstCharacters(game.openingCode(), kNameLength));
    }

    // The position with the move number of `ply` plies after move 1 began.
    rules::Position numbered(const ExplorerPosition& position, int64_t ply)
    {
        // Only the copy is renumbered. Plies count from 0, two to a move: plies 6 and 7 both give
        // move 4.
        rules::Position numbered = position.rules();
        numbered.fullmoveNumber = ply / 2 + 1;
        return numbered;
    }

} // namespace

std::string explorerFen(const ExplorerPosition& position, int64_t ply)
{
    return rules::fenText(numbered(position, ply));
}

std::string boardPgnRecord(const ExplorerGameState& game, std::string_view date)
{
    const std::string name = openingName(game);
    // Taking the moves played from the ply on view gives the ply of the start position: ply 9
    // after 6 moves means the line began at ply 3, Black's second move.
    const int64_t startPly = game.plyOnView() - game.scrollMoveTop();
    // The "*" result here must match the "*" that ends the movetext.
    const std::string record = pgnTagLine("Event", "OpeningTree") + pgnTagLine("Site", "iPad")
        + pgnTagLine("Date", date) + pgnTagLine("Round", "-") + pgnTagLine("White", name)
        + pgnTagLine("Black", name) + pgnTagLine("Result", "*")
        + rules::pgnSetUpTags(numbered(game.startPosition(), startPly));
    std::string movetext;
    ExplorerPosition position = game.startPosition();
    // The line holds the core's legal moves of its positions only.
    for (int i = 0; i < game.scrollMoveTop(); ++i) {
        const rules::Move& move = game.moveList()[static_cast<std::size_t>(i)];
        const int64_t ply = startPly + i;
        // White's moves carry a number; Black's does only when it opens the record. From start ply
        // 3 the text runs "2... Nc6 3. Bb5 a6 ".
        if (ply % 2 == 0)
            movetext += std::to_string(ply / 2 + 1) + ". ";
        else if (i == 0)
            movetext += std::to_string(ply / 2 + 1) + "... ";
        // SAN depends on the position before the move, so the text is made first and the move
        // played after it.
        movetext += sanText(position, move) + " ";
        position.playLegal(move);
    }
    return record + "\n" + rules::pgnLines(movetext + "*");
}

BoardSave saveBoardToPgn(const ExplorerGameState& game, const std::filesystem::path& documents,
    std::string_view date, std::string* failure)
{
    // With no move before the position on view, the file is left untouched.
    if (game.scrollMoveTop() < 1)
        return BoardSave::NothingOnView;
    // Appending keeps the games saved earlier, and the extra line end sets this record apart from
    // the next. An empty return text means success.
    const std::string failed = platform::appendToDocumentFile(
        documents / kUserGamesFileName, boardPgnRecord(game, date) + "\r\n");
    if (failed.empty())
        return BoardSave::Saved;
    // The caller may pass null when it does not need the reason.
    if (failure)
        *failure = failed;
    return BoardSave::Failed;
}

std::string aboutSaveBoardText()
{
    using platform::localized;
    // Each paragraph is looked up by its own English text, so changing even a space here also
    // changes the key its translation is found under.
    return localized("Save Board To PGN saves the current moves on the board to a PGN game file "
                     "named openings-user-games.pgn that can be accessed under Load PGN.\n\n")
        + localized("Games save with opening name as player's names such as Sicilian vs "
                    "Sicilian for readily determining which game is what.\n\n")
        + localized("After opening the file in Load Pgn to view the games there is an option to "
                    "mail the file and games out as an email attachment as a way of exporting. "
                    "Saved data can then be viewed via the file on other devices or "
                    "applications.\n\n")
        + localized("The file can be deleted in the file view of Load PGN(click edit button) after "
                    "exporting(or before)  to start over if desired.\n\n")
        + localized("This functionality allows a user to snap shot some favorite lines or related "
                    "lines and review their work later as a study aid.\n");
}

} // namespace corvane::openings
