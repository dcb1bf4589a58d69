#include "protocol/bot_and_challenge_lines.h"

namespace corvane::protocol {

namespace {

    // The word after the n-th space (counting from 1), up to the next space or the end.
    std::string_view wordAfterSpace(std::string_view line, int n)
    {
        std::size_t at = 0;
        for (int k = 0; k < n; ++k) {
            at = line.find(' ', at);
            if (at == std::string_view::npos)
                return {};
            ++at;
        }
        const std::size_t end = line.find(' ', at);
        return line.substr(at, end == std::string_view::npos ? line.size() - at : end - at);
    }

    bool startsWith(std::string_view text, std::string_view prefix)
    {
        return text.substr(0, prefix.size()) == prefix;
    }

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
    if (startsWith(line, "The challenge from ")
        && line.find("has been withdrawn.") != std::string_view::npos)
        return std::string(wordAfterSpace(line, 3));
    if (line.find(", who was challenging you,") != std::string_view::npos)
        return std::string(line.substr(0, line.find(',')));
    if (line.find("Replacing old challenge from ") != std::string_view::npos) {
        const std::string_view word = wordAfterSpace(line, 4);
        return std::string(word.substr(0, word.find('.')));
    }
    return std::nullopt;
}

std::optional<BotLinks> parseBotLinks(std::string_view input)
{
    std::string text;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (input[i] == '\\' && i + 1 < input.size() && input[i + 1] == 'n')
            ++i;
        else
            text.push_back(input[i]);
    }
    static constexpr std::string_view kKeywords[] = { "info", "stand", "grid", "games" };
    BotLinks links;
    std::string* slots[] = { &links.info, &links.standings, &links.grid };
    int state = 0;
    std::string word;
    for (char c : text) {
        if (c != ' ') {
            word.push_back(c);
            continue;
        }
        if (state < 4 && word == kKeywords[state]) {
            ++state;
            word.clear();
        } else if (state >= 1 && state <= 3 && startsWith(word, "http")) {
            *slots[state - 1] = word;
            word.clear();
        }
        // Otherwise the space is dropped and the word goes on.
    }
    if (state == 4 && startsWith(word, "http"))
        links.games = word;
    for (const std::string* link : { &links.info, &links.standings, &links.grid, &links.games }) {
        if (!startsWith(*link, "http"))
            return std::nullopt;
    }
    return links;
}

void processChallenge(ParserContext& c, std::string_view line)
{
    if (c.screens.popups == nullptr)
        return;
    PopupRequest popup;
    popup.kind = PopupRequest::Kind::Challenge;
    popup.message = std::string(line) + "\n";
    c.screens.popups->addPopup(popup);
}

void processChallengeWithdrawn(ParserContext& c, std::string_view line)
{
    const auto name = withdrawnChallenger(line);
    if (name && !name->empty() && c.screens.popups != nullptr)
        c.screens.popups->removeChallengeByName(*name);
}

void checkForJoinFailure(ParserContext& c, std::string_view text)
{
    if (!startsWith(text, "uscf can't find your uscfid on file") || c.screens.popups == nullptr)
        return;
    PopupRequest popup;
    popup.kind = PopupRequest::Kind::Message;
    popup.message = std::string(text);
    c.screens.popups->addPopup(popup);
}

bool checkForTourninfo(ParserContext& c, std::string_view bot, std::string_view text)
{
    seeks::TournInfo* info = c.stores.tournInfo;
    if (info == nullptr || bot.empty() || !startsWith(text, bot) || bot != info->pendingTomatoBot)
        return false;
    const std::size_t space = text.find(' ');
    const std::string_view rest = space == std::string_view::npos ? "" : text.substr(space + 1);
    if (!startsWith(rest, "info"))
        return false;
    const auto links = parseBotLinks(rest);
    if (!links)
        return false;
    info->infoLink = links->info;
    info->standingsLink = links->standings;
    info->gridLink = links->grid;
    info->gamesLink = links->games;
    info->tomatoBot = std::string(bot);
    if (info->tomatoChannel.size() >= 2)
        c.out.writeOut("Long press \"observe #\" in quotes to watch", info->tomatoChannel);
    return true;
}

} // namespace corvane::protocol
