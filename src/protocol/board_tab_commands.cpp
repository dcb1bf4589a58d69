/*
 * Builds the lines the Board tab sends, from fixed menu items to commands that carry a name,
 * number or list owner. Such values first go through commandFromServer and are then checked, in
 * that order, so the check sees exactly the text that will be sent. A failed check gives
 * std::nullopt. Most lines get their prefix from multi(); the exceptions are some menu items, the
 * other player's list and the game messages.
 */
#include "protocol/board_tab_commands.h"

#include "protocol/handles.h"
#include "protocol/lobby_commands.h"
#include "protocol/server_commands.h"

#include <algorithm>
#include <array>

namespace corvane::protocol {

namespace {

    constexpr std::size_t maxOwnerBytes = 64;

    // A list's owner: a handle, or the one word of a search ("w=bob_s", "eco=B20").
    bool isListOwner(std::string_view owner)
    {
        // Blanks are not in the set, so an owner can't add further words to the examine command it
        // is put into. The length is tested before the characters are scanned.
        return !owner.empty() && owner.size() <= maxOwnerBytes
            && std::all_of(owner.begin(), owner.end(), [](char c) {
                   return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                       || c == '-' || c == '_' || c == '.' || c == '=' || c == '*' || c == '+';
               });
    }

    // The game number as a record keeps it, without blanks and control characters.
    std::string trimmedNumber(std::string_view number)
    {
        // Control characters go first, then the spaces at both ends and in between, so " 123 "
        // becomes "123".
        std::string kept = commandFromServer(number);
        kept.erase(std::remove(kept.begin(), kept.end(), ' '), kept.end());
        return kept;
    }

} // namespace

std::string boardCommand(BoardCommand command)
{
    switch (command) {
    case BoardCommand::OfferDraw:
        return "Draw";
    case BoardCommand::Resign:
        return "Resign";
    case BoardCommand::OfferAbort:
        return "Abort";
    case BoardCommand::Adjourn:
        return multi("adjourn");
    case BoardCommand::PlayTrainingBot:
        return multi("play trainingbot");
    case BoardCommand::Flip:
        return multi("flip");
    case BoardCommand::Rematch:
        return multi("rematch");
    case BoardCommand::Resume:
        return multi("resume");
    case BoardCommand::Unexamine:
        return multi("unexamine");
    case BoardCommand::ExamineMode:
        return multi("examine");
    case BoardCommand::ObserveAll:
        return "Observe *";
    }
    return {};
}

std::optional<std::string> unobserveCommand(std::string_view gameNumber)
{
    const std::string number = trimmedNumber(gameNumber);
    // An empty or non-numeric result is refused here, so no unobserve line goes out without its
    // game number.
    if (!isGameNumber(number))
        return std::nullopt;
    return multi("unobserve " + number);
}

std::optional<std::string> examineLastGameCommand(std::string_view whoAmI)
{
    const std::string name = commandFromServer(whoAmI);
    if (!isHandle(name))
        return std::nullopt;
    return multi("examine " + name + " -1");
}

std::optional<std::string> quickSeekCommand(int minutes)
{
    // Minutes outside this list give no command: 5 becomes "multi 5-minute", while 10 gives none.
    constexpr std::array<int, 5> offered = { 1, 3, 5, 15, 25 };
    if (std::find(offered.begin(), offered.end(), minutes) == offered.end())
        return std::nullopt;
    return multi(std::to_string(minutes) + "-minute");
}

std::optional<GameListOpening> gameListOpening(std::string_view request, std::string_view whoAmI)
{
    // The trailing blank separates a library request that already names its player from the bare
    // "liblist", which falls through and gets the user's own name.
    if (request.starts_with("liblist ")) {
        const auto library = libraryRequest(request);
        if (!library)
            return std::nullopt;
        return GameListOpening { "trying " + *library, multi(*library) };
    }
    const std::string name = commandFromServer(whoAmI);
    // For the user's own list both the kind and the handle must pass: "history" with bob gives the
    // row "trying history bob" and the line "multi history bob". Without a valid own name nothing
    // is asked.
    if ((request != "history" && request != "liblist") || !isHandle(name))
        return std::nullopt;
    const std::string command = std::string(request) + " " + name;
    return GameListOpening { "trying " + command, multi(command) };
}

std::optional<std::string> listedGameCommand(
    std::string_view kind, std::string_view owner, std::string_view index)
{
    const std::string number = commandFromServer(index);
    const std::string player = commandFromServer(owner);
    // An owner that is empty after cleaning is allowed and left out of the command; one that is
    // present must pass isListOwner. The index is always required.
    if (!isGameNumber(number) || (!player.empty() && !isListOwner(player)))
        return std::nullopt;
    std::string command = "examine ";
    if (!player.empty())
        command += player + " ";
    // The percent sign marks a library index: kind "liblist", owner bob and index 12 give "multi
    // examine bob %12", while "history" gives "multi examine bob 12".
    if (kind == "liblist")
        command += '%';
    return multi(command + number);
}

std::optional<std::string> otherPlayersListCommand(std::string_view kind, std::string_view name)
{
    const std::string player = commandFromServer(name);
    // This returns the line without the "multi " prefix, since the overlay adds it; adding it here
    // as well would double it.
    if ((kind != "history" && kind != "liblist") || !isHandle(player))
        return std::nullopt;
    return std::string(kind) + " " + player;
}

std::string gameMessageCommand(GameMessageKind kind, std::string_view text)
{
    // This test comes before the kind is looked at, so a slash command typed in the box is not
    // wrapped in say, kibitz or whisper.
    if (text.starts_with('/'))
        return std::string(text);
    switch (kind) {
    case GameMessageKind::TellOpponent:
        return "say " + std::string(text);
    case GameMessageKind::Kibitz:
        return "kibitz " + std::string(text);
    // Whisper leaves the switch for the final return, which also gives the function a result on
    // every path.
    case GameMessageKind::Whisper:
        break;
    }
    return "whisper " + std::string(text);
}

} // namespace corvane::protocol
