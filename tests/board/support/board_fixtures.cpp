/*
 * Builds game records for the board tests by way of the protocol code. A line gets the wanted
 * relation and orientation written into it, then is parsed and applied to a record that has
 * already been started.
 */
#include "board/support/board_fixtures.h"

#include "protocol/server_variants.h"
#include "protocol/style12_line.h"

namespace corvane::board::testing {

namespace {

    // Replaces the relation (field 19 of the line) and the orientation (the last field).
    std::string withRelationAndFlip(
        const std::string& line, const std::string& relation, const std::string& flip)
    {
        std::string result;
        std::size_t start = 0;
        int field = 0;
        while (start < line.size()) {
            std::size_t end = line.find_first_of(" \n", start);
            if (end == std::string::npos)
                end = line.size();
            std::string word = line.substr(start, end - start);
            // Fields count from 0 at "<12>", so the two player names are 17 and 18 and the
            // relation is 19.
            if (field == 19)
                word = relation;
            // The last word is known by the newline right after it, so a line without a closing
            // newline keeps its orientation.
            if (end == line.size() - 1 && line.back() == '\n')
                word = flip;
            result += word;
            if (end < line.size())
                result += line[end];
            start = end + 1;
            ++field;
        }
        return result;
    }

} // namespace

std::shared_ptr<session::GameState> gameAt(
    const std::string& line, const std::string& relation, const std::string& flip)
{
    auto game = std::make_shared<session::GameState>();
    {
        session::GameStart start;
        // The variant, rating type, ratings and titles are given here, before the line is applied.
        start.variant = protocol::serverVariant("0");
        start.ratingType = "Blitz";
        start.rated = true;
        start.whiteRating = "1500";
        start.blackRating = "1600";
        start.blackTitles = "GM";
        game->startGame(start);
    }
    // A line that does not parse leaves the record with nothing but these starting values.
    const auto parsed = protocol::parseStyle12Line(withRelationAndFlip(line, relation, flip));
    if (parsed)
        protocol::applyStyle12Line(*game, *parsed, false);
    game->setUserExamines(relation == "2");
    // Set after the line is applied, so both move counts begin at 0 whatever the line said.
    game->setMoveTop(0);
    game->setScrollMoveTop(0);
    return game;
}

std::shared_ptr<session::GameState> startGame(const std::string& relation, const std::string& flip)
{
    return gameAt(kStartLine, relation, flip);
}

} // namespace corvane::board::testing
