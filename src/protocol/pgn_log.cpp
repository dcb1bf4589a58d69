/*
 * Turns a finished game's datagram into PGN text and a file name, then appends the text in the
 * documents folder. The handler gives the user's name and guest flag to pgnLogEntry, which touches
 * no file, and passes the result to appendToFile. A failure comes back as a sentence, empty on
 * success, which the handler shows in the main chat log.
 */
#include "protocol/pgn_log.h"

#include "platform/documents_file.h"
#include "platform/system_log.h"
#include "protocol/guest_names.h"
#include "rules/pgn_export.h"
#include "session/chat_type.h"

namespace corvane::protocol {

namespace {

    constexpr int kPgnLog = 86;

    bool contains(std::string_view text, std::string_view part)
    {
        return text.find(part) != std::string_view::npos;
    }

    // "\x19(86 LINE LINE ...\x19)", each field one line of PGN.
    void onPgnLog(ParserContext& c, const Datagram& d)
    {
        const PgnLogEntry entry = pgnLogEntry(d, c.session.whoAmI(), c.session.guest());
        // With an empty folder the joined path would be the bare file name, relative to the
        // working directory, so the game is dropped instead.
        if (c.folders.documents.empty()) {
            platform::systemLog("PGN log: no documents folder");
            return;
        }
        const std::string failure = appendToFile(c.folders.documents / entry.fileName, entry.text);
        if (!failure.empty())
            c.out.writeOut(failure + "\n", session::chat_type::typedText);
    }

} // namespace

std::string safeFileNamePart(std::string_view handle)
{
    std::string name;
    for (char ch : handle) {
        const bool keep = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')
            || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
        // Each byte is judged alone, so a two-byte UTF-8 letter becomes "__" and the length stays
        // the same.
        name.push_back(keep ? ch : '_');
    }
    return name;
}

PgnLogEntry pgnLogEntry(const Datagram& d, std::string_view whoAmI, bool guest)
{
    // The quotes make the match exact: for the user Ann, a tag holding "Anna" does not count.
    const std::string quotedName = "\"" + std::string(whoAmI) + "\"";
    bool userGame = false;
    bool botGame = false;
    std::string text;
    for (std::string_view field : d.fields) {
        // An empty name would turn quotedName into two bare quotes, which match an empty tag
        // value, so it is ruled out first.
        if (!whoAmI.empty() && contains(field, quotedName)
            && (contains(field, "Black") || contains(field, "White")))
            userGame = true;
        if (contains(field, "TrainingBot") || contains(field, "ProblemBot")
            || contains(field, "TacticalTrainer"))
            botGame = true;
        // The names are replaced before the line is measured.
        const std::string line
            = guest ? replaceWholeWord(field, whoAmI, getGuestUser(whoAmI)) : std::string(field);
        text += rules::pgnLines(line, "\r\n");
    }
    std::string fileName;
    // The order decides: a bot game between others goes to the general file, and a guest's own bot
    // game goes to the training file, not the guest one.
    if (!userGame)
        fileName = "zivududoza-user-saved.pgn";
    else if (botGame)
        fileName = "zivududoza-user-training.pgn";
    else if (guest)
        fileName = "zivududoza-daz-guest-user.pgn";
    else
        fileName = "zivududoza-" + safeFileNamePart(whoAmI) + ".pgn";
    return { fileName, text };
}

std::string appendToFile(const std::filesystem::path& path, std::string_view text)
{
    // O_APPEND puts the whole game at the end in one write.
    const std::string failure = platform::appendToDocumentFile(path, text);
    if (!failure.empty())
        platform::systemLog("PGN log: " + failure);
    return failure;
}

void registerPgnLogHandler(DatagramDispatcher& dispatcher, ParserContext& context)
{
    dispatcher.add(kPgnLog, bound(context, onPgnLog));
}

} // namespace corvane::protocol
