#include "offline/game_text.h"

#include "platform/pgn_date.h"

#include "offline/offline_game.h"

#include "rules/make_move.h"
#include "rules/move_text.h"
#include "rules/san_writer.h"

#include "platform/documents_file.h"
#include "platform/localized.h"
#include "platform/system_log.h"
#include "text/leading_number.h"
#include "text/trimmed_text.h"

#include <algorithm>
#include <vector>

namespace corvane::offline {

namespace {

    std::string tag(std::string_view name, std::string_view value)
    {
        return "[" + std::string(name) + " \"" + std::string(value) + "\"]\n";
    }

    std::string_view variantTag(Variant variant)
    {
        switch (variant) {
        case Variant::Crazyhouse:
            return "Crazyhouse";
        case Variant::Atomic:
            return "Atomic";
        case Variant::ThreeChecks:
            return "Three checks";
        case Variant::Losers:
            return "Loser's chess";
        case Variant::Giveaway:
            return "Giveaway";
        case Variant::Chess960:
            return "Chess960";
        case Variant::Chess:
            break;
        }
        return {};
    }

    // The plies in SAN, each written from the position before it (pieces dropped, exploded or
    // castled in Chess960 stand where the game has them).
    std::vector<std::string> sanPlies(const OfflineGame& game)
    {
        rules::Position position = rules::startPosition(game.variant, game.startBoard());
        const rules::SanOptions options { false, false, OfflineGame::ruleOptions() };
        std::vector<std::string> plies;
        for (const rules::Move& move : game.plies()) {
            plies.push_back(rules::sanText(position, move, options));
            rules::play(position, move);
        }
        return plies;
    }

    void replaceAll(std::string& text, std::string_view from, std::string_view to)
    {
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }

    std::string word(std::string_view english)
    {
        return " " + platform::localized(english) + " ";
    }

} // namespace

std::string_view levelName(int level)
{
    static constexpr std::string_view names[] = { "Easy", "Beginner", "Patzer", "Normal",
        "Moderate", "Strong", "Difficult", "40 moves 3 min", "40 moves 5 min", "40 moves 10 min",
        "40 moves 15 min", "40 moves 25 min", "40 moves 40 min", "40 moves 60 min" };
    return names[std::clamp(level, 1, 14) - 1];
}

std::string_view resultText(std::string_view resultCode)
{
    if (resultCode == "0")
        return "1-0";
    if (resultCode == "1")
        return "0-1";
    if (resultCode == "2")
        return "1/2-1/2";
    return "*";
}

std::string pgnText(const OfflineGame& game, std::string_view date)
{
    std::string text;
    text += tag("Event",
        "Quorix " + std::string(game.ratingType()) + " " + std::string(levelName(game.maxDepth)));
    text += tag("Site", "iPad");
    text += tag("Date", date);
    text += tag("Round", "-");
    text += tag("White", game.whiteName);
    text += tag("Black", game.blackName);
    text += tag("Result", resultText(game.resultCode));
    if (game.variant == Variant::Chess960) {
        text += tag("SetUp", "1");
        text += tag("FEN", game.getFRFen());
    }
    if (const std::string_view variant = variantTag(game.variant); !variant.empty())
        text += tag("Variant", variant);
    text += "\n";
    const std::vector<std::string> plies = sanPlies(game);
    for (std::size_t i = 0; i < plies.size(); ++i) {
        if (i % 2 == 0)
            text += std::to_string(i / 2 + 1) + ". ";
        text += plies[i] + " ";
    }
    text += "\n{" + game.gameNumber + "}\n";
    text += std::string(resultText(game.resultCode)) + "\n";
    return text;
}

bool saveToPgn(
    const OfflineGame& game, const std::filesystem::path& documents, std::string* failure)
{
    if (game.moveTop() < 2)
        return false;
    const std::string text = pgnText(game, platform::todayPgnDate()) + "\r\n";
    const std::string failed = platform::appendToDocumentFile(documents / kSavedGamesFile, text);
    if (failed.empty())
        return true;
    platform::systemLog("offline game not saved: " + failed);
    if (failure)
        *failure = failed;
    return false;
}

std::string spokenLastMove(std::string_view lastMove)
{
    std::string text(lastMove);
    replaceAll(text, "..", "...");
    replaceAll(text, "a", word("A File"));
    static constexpr std::pair<std::string_view, std::string_view> pieces[] = { { "K", "King" },
        { "Q", "Queen" }, { "R", "Rook" }, { "B", "Bishop" }, { "N", "Knight" } };
    for (const auto& [letter, name] : pieces) {
        if (text.find(letter) != std::string::npos) {
            replaceAll(text, letter, word(name));
            break;
        }
    }
    if (text.find("o-o-o") != std::string::npos)
        replaceAll(text, "o-o-o", word("Queen side castle"));
    else if (text.find("O-O-O") != std::string::npos)
        replaceAll(text, "O-O-O", word("Queen side castle"));
    else if (text.find("o-o") != std::string::npos)
        replaceAll(text, "o-o", word("King side castle"));
    else if (text.find("O-O") != std::string::npos)
        replaceAll(text, "O-O", word("King side castle"));
    replaceAll(text, "x", word("takes"));
    // The words were padded with blanks to stand apart; a reader hears one space between them.
    return text::singleSpaced(text);
}

std::string clockText(std::string_view seconds)
{
    const long long n = text::leadingInt(seconds);
    const long long minutes = n / 60;
    const long long rest = n - 60 * minutes;
    const long long m = minutes < 0 ? -minutes : minutes;
    const long long r = rest < 0 ? -rest : rest;
    return std::string(n < 0 ? "-" : "") + std::to_string(m) + ":" + (r < 10 ? "0" : "")
        + std::to_string(r);
}

} // namespace corvane::offline
