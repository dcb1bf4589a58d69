/*
 * Builds the rows of the bot list from two fixed tables, one for members and one for guests. A
 * row's text is made of a part shown as written and a part passed through the localization lookup,
 * either of which may be empty; its command is copied unchanged. The rows are built anew on each
 * call, in table order, and the caller owns the strings.
 */
#include "seeks/bots_list.h"

#include "platform/localized.h"

#include <string_view>

namespace corvane::seeks {

namespace {

    // One table entry. The views point at string literals, which last as long as the program, so
    // the tables hold no memory of their own.
    struct RowText {
        // Shown as written, then followed by the looked-up note.
        std::string_view plain;
        // Passed to the lookup exactly as spelled here, so editing the wording or the spelling
        // also changes what is looked up.
        std::string_view lookedUp;
        // An empty command is what marks a header, not an empty plain part: "Play Trainingbot" has
        // no plain part either, yet it starts a game.
        std::string_view command;
    };

    // Rows looked up whole have no plain part.
    constexpr RowText memberRows[] = {
        { "", "Select the training program or computer you want to play.", "" },
        { "", "Play Trainingbot", "multi match trainingbot 20 20 w20 u white" },
        { "", "Play Problembot", "multi match problembot 30 10 w20 u white" },
        { "Play TacticalTrainer", "", "multi match tacticaltrainer 20 20 w20 u" },
        { "", "Computers below ordered roughly easiest to hardest", "" },
        { "Play WimpE 2 8 - ", "Rating must be less than 1600", "multi match wimpe 2 8 w0 r" },
        { "Play WimpE 4 9 - ", "Rating must be less than 1600", "multi match wimpe 4 9 w0 r" },
        { "Play BachChoy 3 3 - ", "Rating must be less than 1500",
            "multi match bachchoy 3 3 w0 r" },
        { "Play WimpD 2 8 - ", "Rating must be less than 1700", "multi match wimpd 2 8 w0 r" },
        { "Play WimpD 4 9 - ", "Rating must be less than 1700", "multi match wimpd 4 9 w0 r" },
        { "Play SlowFlo 30 30 - ", "Rating must be less than 1700",
            "multi match slowflo 30 30 w0 r" },
        { "Play WimpC 2 8 - ", "Rating must be less than 1900", "multi match wimpc 2 8 w0 r" },
        { "Play WimpC 4 9 - ", "Rating must be less than 1900", "multi match wimpc 4 9 w0 r" },
        { "Play JackBach 3 3", "", "multi match jackbach 3 3 w0 r" },
        { "Play WimpB 2 8 - ", "Rating must be less than 2000", "multi match wimpb 2 8 w0 r" },
        { "Play SlowMoe 20 20", "", "multi match SlowMoe 20 20 w0 r" },
        { "Play JSBach 3 3", "", "multi match jsbach 3 3 w0 r" },
        { "", "Below is endgame bots", "" },
        { "Play KRk 3 7 - ", "mate with a rook and king", "multi match krk 3 7 w20 u white" },
        { "Play KQk 3 7 - ", "mate with a queen and king", "multi match kqk 3 7 w20 u white" },
        { "Play KBNk 3 7 - ", "mate with a bishop and knight and king",
            "multi match kbnk 3 7 w20 u white" },
        { "Play KQkn 3 10 - ", "mate with a queen and king against a king and knight",
            "multi match kqkn 3 10 w20 u white" },
        { "Play KRkn 3 10 - ", "mate with a rook and king against a king and knight",
            "multi match krkn 3 10 w20 u white" },
        { "Play KQkr 5 12 - ", "mate with a queen and king against a king and rook",
            "multi match kqkr 5 12 w20 u white" },
    };

    // The guest list keeps its own spelling of two notes and of one prefix.
    constexpr RowText guestRows[] = {
        { "", "Select the training program or computer you want to play.", "" },
        { "", "Play Trainingbot", "play trainingbot" },
        { "", "Play Problembot", "play problembot" },
        { "", "Below is endgame bots", "" },
        { "Play KRk 3 7 - ", "mate with a rook and king", "play krk" },
        { "Play KQk 3 7 - ", "mate with a queen and king", "play kqk" },
        { "Play KBNk 3 7 - ", "mate with a bishop and knight and king", "play kbnk" },
        { "Play KQkn 3 10 - ", "mate with a qeen and king against a king and knight", "play kqkn" },
        { "Play KRkn 3 10 - ", "mate with a rook and king against a king and knight", "play krkn" },
        { "Play KQKR 5 12 - ", "mate with a Queen and king against a king and rook", "play kqkr" },
    };

    // The array length is deduced from the table, so one function serves both, and a row can be
    // added without changing a count.
    template <std::size_t N> std::vector<BotRow> rowsOf(const RowText (&table)[N])
    {
        std::vector<BotRow> rows;
        for (const RowText& row : table) {
            // Nothing is put between the two parts, so a plain part followed by a note has to
            // bring its own separator: "Play KRk 3 7 - " is joined directly to the looked-up "mate
            // with a rook and king".
            std::string text(row.plain);
            // Rows such as "Play JackBach 3 3" have no note and skip the lookup.
            if (!row.lookedUp.empty())
                text += platform::localized(row.lookedUp);
            rows.push_back({ std::move(text), std::string(row.command) });
        }
        return rows;
    }

} // namespace

std::vector<BotRow> botRows(bool guest)
{
    return guest ? rowsOf(guestRows) : rowsOf(memberRows);
}

} // namespace corvane::seeks
