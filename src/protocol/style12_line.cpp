#include "protocol/style12_line.h"

#include "session/game_state.h"
#include "session/game_state_listener.h"
#include "text/leading_number.h"
#include "text/words.h"

#include <algorithm>
#include <vector>

namespace corvane::protocol {

namespace {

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
        Relation,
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

    // "1" grants the right, "0" takes it away, anything else leaves the field as it was.
    std::string castlingField(
        std::string_view flag, std::string_view letter, const std::string& old)
    {
        if (flag == "1")
            return std::string(letter);
        if (flag == "0")
            return {};
        return old;
    }

    // "1." after White's first move (Black to move), "11.." after Black's eleventh.
    std::string moveNumberPrefix(std::string_view side, std::string_view number)
    {
        const int64_t n = text::leadingInt(number);
        if (side == "B")
            return std::to_string(n) + ".";
        if (side == "W")
            return std::to_string(n - 1) + "..";
        return std::to_string(n - 1) + ".";
    }

} // namespace

std::optional<Style12Line> parseStyle12Line(std::string_view line)
{
    if (!boardIsWellFormed(line))
        return std::nullopt;
    const std::vector<std::string_view> fields
        = text::spaceSeparatedWords(line.substr(kFieldsStart));
    // Fields after the orientation (the server may add some) are not read.
    if (fields.size() < kFieldCount || fields[Flip].empty())
        return std::nullopt;

    Style12Line parsed;
    for (std::size_t rank = 0; rank < 8; ++rank) {
        for (std::size_t file = 0; file < 8; ++file)
            parsed.board[8 * rank + file]
                = chess::pieceFromCharacter(line[kBoardStart + 9 * rank + file]);
    }
    auto text = [&fields](Field field) { return std::string(fields[field]); };
    parsed.sideToMove = text(SideToMove);
    parsed.doublePushFile = text(DoublePushFile);
    parsed.whiteCastleShort = text(WhiteCastleShort);
    parsed.whiteCastleLong = text(WhiteCastleLong);
    parsed.blackCastleShort = text(BlackCastleShort);
    parsed.blackCastleLong = text(BlackCastleLong);
    parsed.movesSinceCapture = text(MovesSinceCapture);
    parsed.gameNumber = text(GameNumber);
    parsed.whiteName = text(WhiteName);
    parsed.blackName = text(BlackName);
    parsed.relation = text(Relation);
    parsed.initialTime = text(InitialTime);
    parsed.increment = text(Increment);
    parsed.whiteStrength = text(WhiteStrength);
    parsed.blackStrength = text(BlackStrength);
    parsed.whiteSeconds = text(WhiteSeconds);
    parsed.blackSeconds = text(BlackSeconds);
    parsed.moveNumber = text(MoveNumber);
    parsed.lastMove = text(LastMove);
    // The orientation is one character.
    parsed.flip = std::string(fields[Flip].substr(0, 1));
    return parsed;
}

void applyStyle12Line(session::GameState& game, const Style12Line& line, bool checkFlag)
{
    // While the user plays, a line of any other game than the record's own is refused whole. A
    // record registered by a game datagram has no number until its first line, which is its own.
    const bool numbered = game.gameNumber().find_first_not_of(' ') != std::string::npos;
    if (checkFlag && numbered && line.gameNumber != game.gameNumber())
        return;

    game.board() = line.board;
    game.setSideToMove(line.sideToMove);
    game.setEnpassantLastSquare(line.sideToMove, line.doublePushFile);
    game.setWhiteShort(castlingField(line.whiteCastleShort, "K", game.whiteShort()));
    game.setWhiteLong(castlingField(line.whiteCastleLong, "Q", game.whiteLong()));
    game.setBlackShort(castlingField(line.blackCastleShort, "k", game.blackShort()));
    game.setBlackLong(castlingField(line.blackCastleLong, "q", game.blackLong()));
    game.setGameNumber(line.gameNumber);
    game.setWhiteName(line.whiteName);
    game.setBlackName(line.blackName);
    game.setRelationToGame(line.relation);
    if (line.relation == "2")
        game.setIamexamining(true);
    game.setInitialTime(line.initialTime);
    game.setIncrement(line.increment);
    game.setWhiteStrength(line.whiteStrength);
    game.setWhiteStrengthBracketed("[" + line.whiteStrength + "]");
    game.setBlackStrength(line.blackStrength);
    game.setBlackStrengthBracketed("[" + line.blackStrength + "]");
    game.setWhiteClockSeconds(line.whiteSeconds);
    game.setWhiteClock(session::GameState::getClockFromSeconds(line.whiteSeconds));
    game.setBlackClockSeconds(line.blackSeconds);
    game.setBlackClock(session::GameState::getClockFromSeconds(line.blackSeconds));

    const std::string moveNumber = moveNumberPrefix(line.sideToMove, line.moveNumber);
    game.setMoveNumber(moveNumber);
    game.setHalfmoveClock(std::clamp(text::leadingInt(line.movesSinceCapture), 0, kMaxCounter));
    game.setFullmoveNumber(std::clamp(text::leadingInt(line.moveNumber), 1, kMaxCounter));
    game.setLastMove(line.lastMove);
    game.setEngineLastMove("none");
    if (line.lastMove != "none") {
        game.setLastMove(moveNumber + line.lastMove);
        if (session::GameStateListener* listener = game.listener())
            listener->lastMoveAnnounced(
                game, session::GameState::getAccessibleLastMove(game.lastMove()));
    }

    game.setFlipType(line.flip);
    if (line.flip == "1")
        session::GameState::flipBoard(game.board());
}

void setStyle12Board(session::GameState& game, std::string_view line, bool checkFlag)
{
    if (const std::optional<Style12Line> parsed = parseStyle12Line(line))
        applyStyle12Line(game, *parsed, checkFlag);
}

} // namespace corvane::protocol
