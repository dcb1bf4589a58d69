// libFuzzer target: games played on from where they start, not only read. The bytes are a PGN
// file's text. Each game (the first four) is loaded into the explorer, stepped to its end, written
// as Save Board to PGN writes it and read back: as many plies, the same ply and board come back.
// Its FEN (or, without games, the bytes themselves) is read by the rules core in every variant and
// played on: each legal move is made and unmade (the position must come back), the FEN written
// after it must read back, and the engine checks its own make and unmake of a position it takes.
#include "openings/board_pgn_record.h"
#include "openings/explorer_game_state.h"
#include "openings/pgn_file.h"
#include "quorix/fen_position.h"
#include "quorix/perft.h"
#include "quorix/rules_adapter.h"
#include "rules/make_move.h"
#include "rules/move_generation.h"
#include "rules/position_fen.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace corvane;

constexpr int kGames = 4;
constexpr int kPlies = 12;

// Counters past the largest a FEN gives are written but not read back.
bool readsBack(const rules::Position& position)
{
    return position.halfmoveClock <= rules::kMaxFenCounter
        && position.fullmoveNumber <= rules::kMaxFenCounter;
}

void playOn(rules::Position position)
{
    for (int ply = 0; ply < kPlies; ++ply) {
        const rules::MoveList moves = rules::legalMoves(position);
        if (moves.empty())
            return;
        for (const rules::Move& move : moves) {
            const rules::Position before = position;
            const rules::Undo undo = rules::play(position, move);
            const std::string written = rules::fenText(position);
            const auto again = rules::readFen(written, position.variant);
            if (readsBack(position) && (!again || rules::fenText(*again) != written))
                std::abort();
            rules::undo(position, undo);
            if (!(position == before))
                std::abort();
        }
        rules::playForward(position, moves[static_cast<std::size_t>(ply * 7) % moves.size()]);
    }
}

void replayFen(std::string_view fen)
{
    for (const chess::VariantInfo& info : chess::kVariants) {
        if (const auto position = rules::readFen(fen, info.variant))
            playOn(*position);
        const quorix::Variant variant = quorix::engineVariant(info.variant);
        if (const auto taken = quorix::parseFen(fen, variant)) {
            quorix::Position pos;
            pos.setUp(*taken);
            if (!quorix::perft(pos, variant, 2, true).inconsistency.empty())
                std::abort();
        }
    }
}

void saveAndReadBack(openings::PgnFile& file, int index)
{
    static openings::OpeningDatabases databases;
    openings::ExplorerGameState loaded(databases);
    if (!loaded.loadPgnGame(file, index))
        return;
    loaded.stepToEnd();
    if (loaded.scrollMoveTop() < 1)
        return;
    openings::PgnFile saved;
    saved.spliceIntoGames(openings::boardPgnRecord(loaded, "2024.01.01"));
    openings::ExplorerGameState replayed(databases);
    if (!replayed.loadPgnGame(saved, 0))
        std::abort();
    replayed.stepToEnd();
    // The record is written in SAN, not as the file had it: the plies and the board are what must
    // come back.
    if (replayed.scrollMoveTop() != loaded.scrollMoveTop()
        || replayed.plyOnView() != loaded.plyOnView() || replayed.board() != loaded.board())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    openings::PgnFile file;
    file.spliceIntoGames(text);
    const int games = static_cast<int>(std::min<std::size_t>(file.gameCount(), kGames));
    if (games == 0)
        replayFen(text);
    for (int i = 0; i < games; ++i) {
        saveAndReadBack(file, i);
        if (const openings::PgnGame* game = file.game(i))
            replayFen(game->startFen());
    }
    return 0;
}
