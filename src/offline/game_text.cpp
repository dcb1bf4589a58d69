/*
 * Makes the offline game's texts. For a PGN, the tags come from the game's fields and the moves
 * from replaying its plies; saveToPgn adds today's date, appends the text to the saved-games file
 * and reports a failure to the log and the caller. The clock, level and spoken-move texts are
 * worked out from their arguments alone.
 */
#include "offline/game_text.h"

#include "chess/variant.h"
#include "chessboard/spoken_move.h"
#include "platform/pgn_date.h"

#include "offline/offline_game.h"

#include "rules/make_move.h"
#include "rules/move_text.h"
#include "rules/pgn_export.h"
#include "rules/san_writer.h"

#include "platform/documents_file.h"
#include "platform/localized.h"
#include "platform/system_log.h"
#include "text/leading_number.h"
#include "text/trimmed_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace corvane::offline {

namespace {

    using rules::pgnTagLine;

    // The plies in SAN, each written from the position before it (pieces dropped, exploded or
    // castled in Chess960 stand where the game has them).
    std::vector<std::string> sanPlies(const OfflineGame& game)
    {
        // Replays on a position of its own, so the game is left as it is. It must start from the
        // game's own variant and start board, or the plies would be written against the wrong
        // pieces.
        rules::Position position = rules::startPosition(game.variant, game.startBoard());
        const rules::SanOptions options { true, false, OfflineGame::ruleOptions() };
        std::vector<std::string> plies;
        for (const rules::Move& move : game.plies()) {
            plies.push_back(rules::sanText(position, move, options));
            rules::play(position, move);
        }
        return plies;
    }

} // namespace

std::string_view levelName(int level)
{
    static constexpr std::string_view names[] = { "Easy", "Beginner", "Patzer", "Normal",
        "Moderate", "Strong", "Difficult", "40 moves 3 min", "40 moves 5 min", "40 moves 10 min",
        "40 moves 15 min", "40 moves 25 min", "40 moves 40 min", "40 moves 60 min" };
    // Level 8 reads index 7, "40 moves 3 min". The upper limit of 14 must stay equal to the number
    // of names, or the index runs past the table.
    return names[std::clamp(level, 1, 14) - 1];
}

std::string pgnText(const OfflineGame& game, std::string_view date)
{
    std::string text;
    text += pgnTagLine("Event",
        "Quorix " + std::string(game.ratingType()) + " " + std::string(levelName(game.maxDepth)));
    text += pgnTagLine("Site", "iPad");
    text += pgnTagLine("Date", date);
    text += pgnTagLine("Round", "-");
    text += pgnTagLine("White", game.whiteName);
    text += pgnTagLine("Black", game.blackName);
    const std::string_view result = pgnResult(game.result, game.playerWhite);
    text += pgnTagLine("Result", result);
    text += rules::pgnSetUpTags(rules::startPosition(game.variant, game.startBoard()));
    if (const std::string_view variant = chess::pgnVariantName(game.variant); !variant.empty())
        text += pgnTagLine("Variant", variant);
    text += "\n";
    const std::vector<std::string> plies = sanPlies(game);
    std::string movetext;
    for (std::size_t i = 0; i < plies.size(); ++i) {
        if (i > 0)
            movetext += ' ';
        // Only White's plies get a number: i = 0, 1, 2 give "1. e4 e5 2. Nf3".
        if (i % 2 == 0)
            movetext += std::to_string(i / 2 + 1) + ". ";
        movetext += plies[i];
    }
    text += rules::pgnLines(movetext);
    text += "{" + std::string(resultText(game.result)) + "}\n";
    text += std::string(result) + "\n";
    return text;
}

bool saveToPgn(
    const OfflineGame& game, const std::filesystem::path& documents, std::string* failure)
{
    // Leaves failure untouched, so a caller that passed an empty string can tell a short game from
    // a file error.
    if (game.moveTop() < 2)
        return false;
    // The text already ends its last line, so this CR LF leaves an empty line before the next game
    // appended.
    const std::string text = pgnText(game, platform::todayPgnDate()) + "\r\n";
    const std::string failed = platform::appendToDocumentFile(documents / kSavedGamesFile, text);
    if (failed.empty())
        return true;
    platform::systemLog("offline game not saved: " + failed);
    if (failure)
        *failure = failed;
    return false;
}

std::string savedGameSentence(const std::filesystem::path& documents)
{
    return platform::localized("Game saved as ") + std::string(kSavedGamesFile)
        + platform::localized(" in ") + documents.string() + ".";
}

std::string spokenLastMove(std::string_view lastMove)
{
    // The offline board's words: Black's three dots, no "check", no castling written with zeros.
    static constexpr std::array<chessboard::SpokenForm, 4> kCastles { {
        { "o-o-o", "Queen side castle" },
        { "O-O-O", "Queen side castle" },
        { "o-o", "King side castle" },
        { "O-O", "King side castle" },
    } };
    // kCastles lists the long forms first: "O-O" is also the start of "O-O-O", so a replacement
    // working down the table would otherwise cut a queen side castle short.
    static constexpr chessboard::MoveWords kWords { true, "A File", kCastles, false };
    return chessboard::spokenMove(lastMove, kWords);
}

std::string clockText(std::string_view seconds)
{
    const long long n = text::leadingInt(seconds);
    const long long minutes = n / 60;
    // Division rounds toward zero, so -75 gives -1 and -15, shown as "-1:15". The sign comes from
    // n because -5 gives 0 minutes, which would lose it: "-0:05".
    const long long rest = n - 60 * minutes;
    const long long m = minutes < 0 ? -minutes : minutes;
    const long long r = rest < 0 ? -rest : rest;
    return std::string(n < 0 ? "-" : "") + std::to_string(m) + ":" + (r < 10 ? "0" : "")
        + std::to_string(r);
}

} // namespace corvane::offline
