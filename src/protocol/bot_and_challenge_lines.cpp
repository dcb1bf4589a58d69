/*
 * Recognises server texts that call for a popup or fill in the tournament's links instead of
 * merely being logged. The parse functions work on the text alone, while the others apply the
 * result to the listeners and stores in the context. Popup listeners and the tournament store may
 * be null, and then the text has no effect here. checkForTourninfo reports whether it used the
 * text, so its caller knows whether to go on and show it.
 */
#include "protocol/bot_and_challenge_lines.h"

#include "text/words.h"

namespace corvane::protocol {

namespace {

    std::string_view trimLineEnd(std::string_view text)
    {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.remove_suffix(1);
        return text;
    }

} // namespace

std::optional<std::string> withdrawnChallenger(std::string_view line)
{
    line = trimLineEnd(line);
    // Words count from 0: in "The challenge from bob has been withdrawn." the name is word 3. In
    // the replacement notice below it is word 4, with the full stop that follows it cut off.
    if (line.starts_with("The challenge from ")
        && line.find("has been withdrawn.") != std::string_view::npos)
        return std::string(text::wordAt(line, 3));
    // This form opens with the name, so everything before the first comma is taken.
    if (line.find(", who was challenging you,") != std::string_view::npos)
        return std::string(line.substr(0, line.find(',')));
    if (line.find("Replacing old challenge from ") != std::string_view::npos) {
        const std::string_view word = text::wordAt(line, 4);
        return std::string(word.substr(0, word.find('.')));
    }
    return std::nullopt;
}

std::optional<BotLinks> parseBotLinks(std::string_view input)
{
    // Backslash-n pairs are removed and not turned into blanks, so a word split across two rows is
    // joined again.
    std::string text;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (input[i] == '\\' && i + 1 < input.size() && input[i + 1] == 'n')
            ++i;
        else
            text.push_back(input[i]);
    }
    static constexpr std::string_view kKeywords[] = { "info", "stand", "grid", "games" };
    BotLinks links;
    // Three slots serve the links that are followed by another keyword; the games link is picked
    // up after the loop.
    std::string* slots[] = { &links.info, &links.standings, &links.grid };
    int state = 0;
    std::string word;
    for (char c : text) {
        if (c != ' ') {
            word.push_back(c);
            continue;
        }
        // The state counts the keywords found so far, and they must come in order. After "info" it
        // is 1, so the next link goes to slots[0]; "stand" then makes it 2. Testing state < 4
        // first keeps the index inside kKeywords.
        if (state < 4 && word == kKeywords[state]) {
            ++state;
            word.clear();
        } else if (state >= 1 && state <= 3 && word.starts_with("http")) {
            *slots[state - 1] = word;
            word.clear();
        }
        // Otherwise the space is dropped and the word goes on.
    }
    // The last link has no blank after it to end it inside the loop, so it is still in word when
    // the text runs out.
    if (state == 4 && word.starts_with("http"))
        links.games = word;
    // A missing link is still an empty string and fails this test, so a partial reply gives none.
    for (const std::string* link : { &links.info, &links.standings, &links.grid, &links.games }) {
        if (!link->starts_with("http"))
            return std::nullopt;
    }
    return links;
}

void processChallenge(ParserContext& c, std::string_view line)
{
    if (c.listeners.popups == nullptr)
        return;
    PopupRequest popup;
    popup.kind = PopupRequest::Kind::Challenge;
    popup.message = std::string(line) + "\n";
    c.listeners.popups->addPopup(popup);
}

void processChallengeWithdrawn(ParserContext& c, std::string_view line)
{
    const auto name = withdrawnChallenger(line);
    // An empty name is not passed on, as it identifies no challenger.
    if (name && !name->empty() && c.listeners.popups != nullptr)
        c.listeners.popups->removeChallengeByName(*name);
}

void checkForJoinFailure(ParserContext& c, std::string_view text)
{
    if (!text.starts_with("uscf can't find your uscfid on file") || c.listeners.popups == nullptr)
        return;
    PopupRequest popup;
    popup.kind = PopupRequest::Kind::Message;
    popup.message = std::string(text);
    c.listeners.popups->addPopup(popup);
}

bool checkForTourninfo(ParserContext& c, std::string_view bot, std::string_view text)
{
    session::TournamentBotInfo* info = c.stores.tournInfo;
    // The text must open with the bot's own name and the bot must be the one whose reply is
    // awaited. The empty test is needed because every text starts with an empty name.
    if (info == nullptr || bot.empty() || !text.starts_with(bot) || bot != info->pendingTomatoBot)
        return false;
    const std::size_t space = text.find(' ');
    const std::string_view rest = space == std::string_view::npos ? "" : text.substr(space + 1);
    if (!rest.starts_with("info"))
        return false;
    const auto links = parseBotLinks(rest);
    // The stored links are written after all four have been parsed, so an incomplete reply leaves
    // the earlier ones untouched and the text is left to the caller.
    if (!links)
        return false;
    info->infoLink = links->info;
    info->standingsLink = links->standings;
    info->gridLink = links->grid;
    info->gamesLink = links->games;
    info->tomatoBot = std::string(bot);
    if (info->tomatoChannel.size() >= 2)
        c.out.writeOut("Right-click \"observe #\" in quotes to watch", info->tomatoChannel);
    return true;
}

} // namespace corvane::protocol
