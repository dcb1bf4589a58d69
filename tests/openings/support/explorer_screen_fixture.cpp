/*
 * Turns names and coordinate texts into squares, moves and PGN text for the explorer's tests, and
 * fills the databases they open.
 */
#include "openings/support/explorer_screen_fixture.h"

#include "chess/board.h"
#include "rules/move_text.h"

#include <gtest/gtest.h>

namespace corvane::openings::testing {

int square(const char* name)
{
    return chess::squareFromName(name).value_or(-1);
}

rules::Move coordinates(const char* text)
{
    return rules::boardMoveOfText(text).value_or(rules::Move {});
}

void play(ExplorerGameState& game, std::initializer_list<const char*> moves)
{
    // A refused move is reported by its text and the later ones are still sent.
    for (const char* move : moves)
        EXPECT_TRUE(game.sendMove(coordinates(move))) << move;
}

std::vector<std::string> lineTexts(const ExplorerGameState& game)
{
    std::vector<std::string> texts;
    for (const rules::Move& move : game.moveList())
        texts.push_back(rules::coordinateText(move));
    return texts;
}

std::string fenGame(const std::string& fen, const std::string& movetext)
{
    // The blank line after the FEN tag ends the tag section, so the movetext must come after it.
    return "[Event \"set up\"]\n[White \"W\"]\n[Black \"B\"]\n[Result \"*\"]\n[SetUp \"1\"]\n[FEN "
           "\""
        + fen + "\"]\n\n" + movetext + "\n";
}

ExplorerDatabases::ExplorerDatabases()
{
    // The book is written first because a read-only open does not create a file. Both first moves
    // carry the start position's key.
    writeBook(folder_.path() / "book.db",
        { { kStartKey, square("e2"), square("e4"), "e4", 12500, 9100, 5300 },
            { kStartKey, square("d2"), square("d4"), "d4", 9000, 8000, 7000 },
            { kAfterE4Key, square("e7"), square("e5"), "e5", 6000, 5000, 4000 } });
    writeEco(folder_.path() / "eco.db", {});
    // folder_ is declared before databases_, so the databases are destroyed before their folder is
    // removed.
    databases_.adopt(
        SqliteDatabase::open(folder_.path() / "book.db", SqliteDatabase::Mode::ReadOnly),
        SqliteDatabase::open(folder_.path() / "eco.db", SqliteDatabase::Mode::ReadWriteCreate),
        SqliteDatabase::open(folder_.path() / "user.db", SqliteDatabase::Mode::ReadWriteCreate));
}

} // namespace corvane::openings::testing
