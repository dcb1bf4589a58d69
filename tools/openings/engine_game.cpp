/*
 * Plays one engine game ply by ply and lays out its moves as PGN movetext. Each turn first asks
 * whether the rules have ended the game, then takes a move from the opening or the engine, checks
 * it against the position and plays it. The position, its history and the move text sent to the
 * engine grow together, so all three describe the same game. Two running counters of engine scores
 * can end it sooner.
 */
#include "engine_game.h"

#include "openings/explorer_position.h"
#include "openings/move_notation.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace corvane::tools {

namespace {

    using openings::ExplorerPosition;

    constexpr int kMaxPlies = 400;
    // The side ahead by this much for this many plies in a row wins; a game this long and this
    // level is a draw.
    constexpr int kWinScore = 900;
    constexpr int kWinPlies = 6;
    constexpr int kDrawAfterPly = 160;
    constexpr int kDrawScore = 15;
    constexpr int kDrawPlies = 16;

    // A UCI move (e2e4, e7e8q) as a legal move of the position.
    std::optional<rules::Move> coordinateMove(const ExplorerPosition& position, std::string text)
    {
        // A promotion such as e7e8q becomes e7e8=Q before it is resolved.
        if (text.size() == 5)
            text = text.substr(0, 4) + "="
                + static_cast<char>(std::toupper(static_cast<unsigned char>(text[4])));
        return openings::resolveMoveToken(position, text);
    }

    // The last entry is the current position, which counts itself, so two earlier occurrences make
    // three.
    bool repeatedThrice(const std::vector<ExplorerPosition>& history)
    {
        int seen = 0;
        for (const ExplorerPosition& earlier : history)
            seen += earlier.repeats(history.back()) ? 1 : 0;
        return seen >= 3;
    }

    // The result the rules give the position, or none while the game goes on.
    std::optional<std::string> ruledResult(
        const ExplorerPosition& position, const std::vector<ExplorerPosition>& history)
    {
        // Tested before the draws, so a mate given on the hundredth quiet half-move still wins.
        if (position.legalMoves().empty()) {
            if (!position.inCheck())
                return "1/2-1/2";
            return position.whiteToMove() ? "0-1" : "1-0";
        }
        // The counter runs in half-moves: 100 is fifty moves by each side.
        if (position.fiftyMoveCounter() >= 100 || position.insufficientMaterial()
            || repeatedThrice(history))
            return "1/2-1/2";
        return std::nullopt;
    }

} // namespace

std::vector<std::vector<std::string>> readOpeningLines(const std::string& path)
{
    std::ifstream file(path);
    std::vector<std::vector<std::string>> lines;
    std::string text;
    // A file that cannot be opened gives an empty list.
    while (std::getline(file, text)) {
        if (text.empty() || text[0] < 'a' || text[0] > 'h')
            continue;
        std::istringstream words(text);
        std::vector<std::string> moves;
        for (std::string move; words >> move;)
            moves.push_back(move);
        if (!moves.empty())
            lines.push_back(moves);
    }
    return lines;
}

EngineGame playEngineGame(UciEngine& engine, const EngineGameSetUp& setUp)
{
    engine.send("ucinewgame");
    // The result starts as "*", which the early returns below leave in place.
    EngineGame game;
    ExplorerPosition position;
    std::vector<ExplorerPosition> history { position };
    std::string moves;
    int winning = 0;
    int level = 0;
    for (int ply = 0; ply < kMaxPlies; ++ply) {
        if (const auto result = ruledResult(position, history)) {
            game.result = *result;
            return game;
        }
        std::string text;
        if (static_cast<std::size_t>(ply) < setUp.bookPlies) {
            // bookPlies must not exceed the number of moves in opening.
            text = setUp.opening[static_cast<std::size_t>(ply)];
        } else {
            const long nodes = position.whiteToMove() ? setUp.whiteNodes : setUp.blackNodes;
            const auto reply = engine.bestMove(moves, nodes);
            if (!reply)
                return game;
            text = reply->bestMove;
            // Scores are from the mover's side; count them for White.
            const int white = position.whiteToMove() ? reply->score : -reply->score;
            // One signed counter serves both sides: above zero for a run of White's, below for
            // Black's. At 3, a score of -950 gives min(3, 0) - 1 = -1, so a change of leader
            // starts a new run; a score between the limits resets it to 0.
            winning = white >= kWinScore ? std::max(winning, 0) + 1
                : white <= -kWinScore    ? std::min(winning, 0) - 1
                                         : 0;
            level = ply >= kDrawAfterPly && std::abs(white) <= kDrawScore ? level + 1 : 0;
        }
        const auto move = coordinateMove(position, text);
        if (!move)
            return game;
        // SAN depends on the position before the move, so it is written before play.
        if (game.san.size() < setUp.recordedPlies)
            game.san.push_back(openings::sanText(position, *move));
        position.play(*move);
        history.push_back(position);
        // The engine gets the move as it was given (e7e8q), not the "=Q" form used for resolving
        // it.
        moves += (moves.empty() ? "" : " ") + text;
        if (winning >= kWinPlies || winning <= -kWinPlies) {
            game.result = winning > 0 ? "1-0" : "0-1";
            return game;
        }
        if (level >= kDrawPlies) {
            game.result = "1/2-1/2";
            return game;
        }
    }
    game.result = "1/2-1/2";
    return game;
}

std::string movetextLines(const std::vector<std::string>& san, const std::string& result)
{
    std::string text;
    std::string line;
    // The result is wrapped like a move: it too must fit in the line.
    const auto add = [&](const std::string& word) {
        if (!line.empty() && line.size() + 1 + word.size() > 79) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    };
    // Number and move go in as one word, so a line break never parts them: ply 2 gives "2. " and
    // its move.
    for (std::size_t ply = 0; ply < san.size(); ++ply)
        add((ply % 2 == 0 ? std::to_string(ply / 2 + 1) + ". " : "") + san[ply]);
    add(result);
    return text + line + "\n";
}

} // namespace corvane::tools
