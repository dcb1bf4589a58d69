/*
 * Routes one line of server text. handlePlainLine first drops or redirects the lines that need no
 * further work, then looks for challenge notices, and last sends the line to the board, holdings
 * or plain text handler. Board and holdings lines change the registered game's record before the
 * games listener is told. A finger header leaves a chat type in the context's state, which later
 * text lines use.
 */
#include "protocol/plain_lines.h"

#include "protocol/bot_and_challenge_lines.h"
#include "protocol/crazyhouse_holdings.h"
#include "protocol/logon_handlers.h"
#include "protocol/style12_line.h"
#include "text/words.h"

namespace corvane::protocol {

namespace {

    constexpr std::string_view kMemberHint
        = "That's a member's command.  Guests can type in console 'seek' for a quick game, tell "
          "1 my question, and if played, type 'examine -1' to make your last game appear on "
          "board to be examined.";

    bool isCurrent(const ParserContext& c, const std::shared_ptr<session::GameState>& game)
    {
        // A null game is not current, even if shownGame() is null too and the pointers would
        // compare equal.
        return game && game == c.games.shownGame();
    }

    // "<12> rnbqkbnr pppppppp ... B 4 1 1 1 1 0 7 WhiteUser BlackUser -1 2 12 39 39 119 122 1 ..."
    void onStyle12(ParserContext& c, std::string_view line)
    {
        // A line that does not parse, or names an unregistered game, leaves game null; the
        // listener then still gets positionChanged(false, false).
        const std::optional<Style12Line> parsed = parseStyle12Line(line);
        const auto game = parsed ? c.games.registeredGame(parsed->gameNumber) : nullptr;
        if (game)
            applyStyle12Line(*game, *parsed, c.games.checkIfPlaying());
        if (c.listeners.games == nullptr)
            return;
        // A premove the board keeps for this game goes out now, before the board redraws.
        if (game && game->relation() == session::Relation::PlayingUserToMove)
            c.listeners.games->userToMove(game);
        const bool current = isCurrent(c, game);
        // A true current also proves that game is not null, so relation() can be read here.
        const bool analysable = current && !session::isPlaying(game->relation());
        c.listeners.games->positionChanged(current, analysable);
    }

    // "<b1> game 6 white [PPN] black [QR]": the holdings of the game the line names.
    void onHoldings(ParserContext& c, std::string_view line)
    {
        const auto game = c.games.registeredGame(text::wordAt(line, 2));
        if (game)
            setCrazyBoard(*game, line);
        if (c.listeners.games != nullptr)
            c.listeners.games->holdingsChanged(isCurrent(c, game));
    }

    void onOtherLine(ParserContext& c, std::string_view line)
    {
        // Words count from zero, so "Statistics for Bob" gives the finger prefix plus "Bob". The
        // flag outlives this line, so that the lines after the header get the same chat type.
        if (line.starts_with("Statistics for ") || line.starts_with("Information about ")) {
            c.state.fingerName = std::string(session::chat_type::fingerPrefix)
                + std::string(text::wordAt(line, 2));
            c.state.fingerStarted = true;
        }
        const std::string text = std::string(line) + "\n";
        c.out.writeOut(text,
            c.state.fingerStarted ? c.state.fingerName
                                  : std::string(session::chat_type::serverText));
        if (c.session.fullyLoggedOn())
            c.out.writeOutToGameConsole(text, session::chat_type::serverText);
        // Tested after the writes, so this echo stands in the log before anything completeLogOn
        // adds.
        if (line.starts_with("bell set to 0."))
            completeLogOn(c);
    }

} // namespace

void handlePlainLine(ParserContext& c, std::string_view line)
{
    if (line.starts_with(
            "As you just logged in we don't have enough lag data to know if this pool"))
        return;
    const std::string& me = c.session.whoAmI();
    // An empty name is a prefix of every line, so it is excluded. The rest must follow the name
    // directly: for the user Ann, a line about Anna is kept.
    if (!me.empty() && line.starts_with(me)
        && line.substr(me.size()).starts_with(" is not running a timestamp client."))
        return;
    // Without a remembered channel the echo falls through and is shown as ordinary text.
    if (line.starts_with("(told ") && !c.state.lastChannelIToldTo.empty()) {
        c.out.writeOut(std::string(line) + "\n", c.state.lastChannelIToldTo);
        return;
    }
    // There is no return here: the notice becomes a challenge and is still shown as text below.
    if (line.starts_with("Challenge: "))
        processChallenge(c, line);
    processChallengeWithdrawn(c, line);
    // The hint replaces the server's sentence but takes the same path as other text, with its chat
    // type and both logs.
    if (line.starts_with("E1 The feature you're attempting to use requires Full Membership.")) {
        onOtherLine(c, kMemberHint);
        return;
    }
    if (line.starts_with("<12>"))
        onStyle12(c, line);
    else if (line.starts_with("<b1>"))
        onHoldings(c, line);
    else
        onOtherLine(c, line);
}

} // namespace corvane::protocol
