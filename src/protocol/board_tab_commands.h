// Command lines of the Board tab: the items of its two menus, the quick seeks, the game-list
// requests and rows, and the in-game message box. Values that came from the server or a list
// (handles, game numbers, list owners and indexes) lose their control characters and must then
// pass their check (handle characters, digits); a value that fails gives no command at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::protocol {

// Menu items that send a fixed line. "Draw", "Resign" and "Abort" go out without "multi ".
enum class BoardCommand {
    OfferDraw,
    Resign,
    OfferAbort,
    Adjourn,
    PlayTrainingBot,
    Flip,
    Rematch,
    Resume,
    Unexamine,
    ExamineMode,
    ObserveAll,
};

std::string boardCommand(BoardCommand command);

// "multi unobserve 123": the game number as digits, without the blanks a record may carry.
std::optional<std::string> unobserveCommand(std::string_view gameNumber);

// "multi examine NAME -1": the user's last game.
std::optional<std::string> examineLastGameCommand(std::string_view whoAmI);

// "multi 1-minute" … "multi 25-minute" for the quick-seek buttons of 1, 3, 5, 15 and 25 minutes.
std::optional<std::string> quickSeekCommand(int minutes);

// Opening the game-list overlay: the row it shows while waiting and the line it sends. A bare
// "history" or "liblist" asks for the user's own list ("multi history NAME"); a library request
// of another player ("liblist NAME") goes out as it is.
struct GameListOpening {
    std::string tryingRow;
    std::string line;
};
std::optional<GameListOpening> gameListOpening(std::string_view request, std::string_view whoAmI);

// A game row of a list: "multi examine OWNER INDEX", with "%INDEX" in a library ("liblist").
// A list without an owner gives "multi examine INDEX". The owner is a handle or, in a search
// list, the search's one word.
std::optional<std::string> listedGameCommand(
    std::string_view kind, std::string_view owner, std::string_view index);

// The command of the row that asks for the last other player's list ("history NAME" or
// "liblist NAME"); the overlay sends it with "multi " in front.
std::optional<std::string> otherPlayersListCommand(std::string_view kind, std::string_view name);

// What the in-game message box sends: "say TEXT" to the opponent, "kibitz TEXT", "whisper TEXT";
// a text that begins with "/" goes out unchanged.
enum class GameMessageKind { TellOpponent, Kibitz, Whisper };
std::string gameMessageCommand(GameMessageKind kind, std::string_view text);

} // namespace corvane::protocol
