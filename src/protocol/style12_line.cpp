#include "protocol/style12_line.h"

#include "session/game_state.h"
#include "session/game_state_listener.h"
#include "text/leading_number.h"
#include "text/words.h"

#include <algorithm>
#include <vector>

namespace corvane::protocol {

namespace {

    using chess::kNoSquare;
    using session::Relation;

    constexpr std::string_view kMarker = "<12> ";
    // The board takes positions 5..75 (eight ranks of eight characters, each followed by a space);
    // the fields start at 77 with the side to move.
    constexpr std::size_t kBoardStart = 5;
    constexpr std::size_t kFieldsStart = 77;
    constexpr std::size_t kFieldCount = 22;
    // Move counters past any real game are held at this.
    constexpr int kMaxCounter = 9999;

    enum Field : std::size_t {
        SideToMove,
        DoublePushFile,
        WhiteCastleShort,
        WhiteCastleLong,
        BlackCastleShort,
        BlackCastleLong,
        MovesSinceCapture,
        GameNumber,
        WhiteName,
        BlackName,
        RelationCode,
        InitialTime,
        Increment,
        WhiteStrength,
        BlackStrength,
        WhiteSeconds,
        BlackSeconds,
        MoveNumber,
        LongLastMove,
        LastMoveTime,
        LastMove,
        Flip,
    };

    bool boardIsWellFormed(std::string_view line)
    {
        if (line.size() < kFieldsStart || !line.starts_with(kMarker))
            return false;
        for (std::size_t rank = 0; rank < 8; ++rank) {
            if (line[kBoardStart + 9 * rank + 8] != ' ')
                return false;
        }
        return true;
    }

    CastlingFlag castlingFlag(std::string_view flag)
    {
        if (flag == "1")
            return CastlingFlag::Grant;
        if (flag == "0")
            return CastlingFlag::TakeAway;
        return CastlingFlag::Keep;
    }

    // The double step passed over rank 3 (White's, Black to move) or rank 6; a file outside 0..7
    // ("-1" for none) names no square.
    int32_t enPassantSquare(std::string_view file, bool whiteToMove)
    {
        if (file.size() != 1 || file[0] < '0' || file[0] > '7')
            return kNoSquare;
        const int32_t row = whiteToMove ? 2 : 5;
        return 8 * row + (file[0] - '0');
    }

    // "1." after White's first move (Black to move), "11.." after Black's eleventh.
    std::string moveNumberPrefix(bool whiteToMove, int64_t number)
    {
        return whiteToMove ? std::to_string(number - 1) + ".." : std::to_string(number) + ".";
    }

    // The right a flag of the line leaves: the standard king and rook squares, or none.
    void applyCastlingFlag(
        rules::CastlingRights& rights, CastlingFlag flag, bool white, bool kingSide)
    {
        if (flag == CastlingFlag::Keep)
            return;
        const int32_t row = white ? 56 : 0;
        const int32_t side = white ? 0 : 1;
        rights.rook[side][kingSide ? 0 : 1]
            = flag == CastlingFlag::Grant ? row + (kingSide ? 7 : 0) : kNoSquare;
        const bool any = rights.has(white, true) || rights.has(white, false);
        rights.king[side] = any ? row + 4 : kNoSquare;
    }

} // namespace

std::optional<Relation> relationOfCode(std::string_view code)
{
    constexpr std::pair<std::string_view, Relation> kCodes[] {
        { "-3", Relation::IsolatedPosition },
        { "-2", Relation::ObservingExamined },
        { "-1", Relation::PlayingOpponentToMove },
        { "0", Relation::Observing },
        { "1", Relation::PlayingUserToMove },
        { "2", Relation::Examining },
    };
    for (const auto& [text, relation] : kCodes) {
        if (text == code)
            return relation;
    }
    return std::nullopt;
}

std::optional<Style12Line> parseStyle12Line(std::string_view line)
{
    if (!boardIsWellFormed(line))
        return std::nullopt;
    const std::vector<std::string_view> fields
        = text::spaceSeparatedWords(line.substr(kFieldsStart));
    // Fields after the orientation (the server may add some) are not read.
    if (fields.size() < kFieldCount)
        return std::nullopt;
    const std::string_view side = fields[SideToMove];
    const std::string_view flip = fields[Flip].substr(0, 1);
    const std::optional<Relation> relation = relationOfCode(fields[RelationCode]);
    if ((side != "W" && side != "B") || (flip != "0" && flip != "1") || !relation)
        return std::nullopt;

    Style12Line parsed;
    rules::Position& position = parsed.position;
    for (std::size_t rank = 0; rank < 8; ++rank) {
        for (std::size_t file = 0; file < 8; ++file)
            position.board[8 * rank + file]
                = chess::pieceFromCharacter(line[kBoardStart + 9 * rank + file]);
    }
    position.whiteToMove = side == "W";
    position.enPassant = enPassantSquare(fields[DoublePushFile], position.whiteToMove);
    const int moveNumber = text::leadingInt(fields[MoveNumber]);
    position.halfmoveClock
        = std::clamp(text::leadingInt(fields[MovesSinceCapture]), 0, kMaxCounter);
    position.fullmoveNumber = std::clamp(moveNumber, 1, kMaxCounter);
    parsed.castling
        = { castlingFlag(fields[WhiteCastleShort]), castlingFlag(fields[WhiteCastleLong]),
              castlingFlag(fields[BlackCastleShort]), castlingFlag(fields[BlackCastleLong]) };

    parsed.gameNumber = std::string(fields[GameNumber]);
    parsed.whiteName = std::string(fields[WhiteName]);
    parsed.blackName = std::string(fields[BlackName]);
    parsed.relation = *relation;
    parsed.initialMinutes = text::leadingInt(fields[InitialTime]);
    parsed.incrementSeconds = text::leadingInt(fields[Increment]);
    parsed.whiteMaterial = text::leadingInt(fields[WhiteStrength]);
    parsed.blackMaterial = text::leadingInt(fields[BlackStrength]);
    parsed.whiteSeconds = text::leadingInt(fields[WhiteSeconds]);
    parsed.blackSeconds = text::leadingInt(fields[BlackSeconds]);

    const std::string_view lastMove = fields[LastMove];
    parsed.lastMoveText = lastMove == "none"
        ? std::string(lastMove)
        : moveNumberPrefix(position.whiteToMove, moveNumber) + std::string(lastMove);
    parsed.shownFlipped = flip == "1";
    return parsed;
}

void applyStyle12Line(session::GameState& game, const Style12Line& line, bool checkFlag)
{
    // While the user plays, a line of any other game than the record's own is refused whole. A
    // record registered by a game datagram has no number until its first line, which is its own.
    const bool numbered = game.gameNumber().find_first_not_of(' ') != std::string::npos;
    if (checkFlag && numbered && line.gameNumber != game.gameNumber())
        return;

    // The hands come with the holdings line and the variant with the game's start.
    rules::Position position = line.position;
    position.variant = game.position().variant;
    position.hands = game.position().hands;
    position.castling = game.position().castling;
    for (const bool white : { true, false }) {
        for (const bool kingSide : { true, false })
            applyCastlingFlag(position.castling,
                line.castling[(white ? 0 : 2) + (kingSide ? 0 : 1)], white, kingSide);
    }
    game.setPosition(position);
    game.setShownFlipped(line.shownFlipped);
    game.setHasBoardLine(true);
    game.setGameNumber(line.gameNumber);
    game.setWhiteName(line.whiteName);
    game.setBlackName(line.blackName);
    game.setRelation(line.relation);
    if (line.relation == Relation::Examining)
        game.setUserExamines(true);
    game.setTimeControl(line.initialMinutes, line.incrementSeconds);
    game.setMaterial(line.whiteMaterial, line.blackMaterial);
    game.setClockSeconds(line.whiteSeconds, line.blackSeconds);
    game.setLastMoveText(line.lastMoveText);
    if (line.lastMoveText != "none") {
        if (session::GameStateListener* listener = game.listener())
            listener->lastMoveAnnounced(game, game.lastMoveText());
    }
}

} // namespace corvane::protocol
