/*
 * Joins framing, decoding, tokenizing and dispatch. Received bytes go to the framer, which gets
 * this object as its sink: a frame is decoded, tokenized and dispatched by number, while a line is
 * decoded and goes straight to the plain-line handler. Both paths share one context and one decode
 * buffer.
 */
#include "protocol/server_parser.h"

#include "platform/system_log.h"
#include "protocol/chat_handlers.h"
#include "protocol/game_handlers.h"
#include "protocol/game_list_handlers.h"
#include "protocol/logon_handlers.h"
#include "protocol/pgn_log.h"
#include "protocol/plain_lines.h"
#include "protocol/seek_handlers.h"
#include "protocol/suggestion_handlers.h"
#include "protocol/tokenizer.h"
#include "protocol/tournament_handlers.h"
#include "text/display_text.h"

namespace corvane::protocol {

ServerParser::ServerParser(settings::SharedSettings& settings, session::SessionState& session,
    session::ChatLog& chatLog, session::ChatLog& gameChatLog, CommandSender& sender)
    : sinks_(chatLog, gameChatLog)
    , context_ { settings, session, games_, sinks_, sender, {}, {}, {}, {}, {}, {}, {} }
{
    // Registered once here, so the table is filled before the first feed.
    registerLogOnHandlers(dispatcher_, context_);
    registerGameHandlers(dispatcher_, context_);
    registerChatHandlers(dispatcher_, context_);
    registerSeekHandlers(dispatcher_, context_);
    registerSuggestionHandlers(dispatcher_, context_);
    registerGameListHandlers(dispatcher_, context_);
    registerTournamentHandlers(dispatcher_, context_);
    registerPgnLogHandler(dispatcher_, context_);
}

void ServerParser::feed(std::string_view bytes)
{
    framer_.feed(bytes, *this);
}

void ServerParser::reset()
{
    // Games, sinks and listeners are left as they are; only the framer is cleared.
    framer_.reset();
}

void ServerParser::onFrame(std::string_view frame)
{
    // The datagram's fields are views into this text, which may lie in the shared buffer, so they
    // must not be kept past the next decoding.
    const std::string_view text = text::displayText(frame, decodeScratch_);
    switch (tokenizeDatagram(text, datagram_)) {
    case TokenStatus::Ok:
        dispatcher_.dispatch(datagram_);
        return;
    case TokenStatus::Malformed:
        // A frame with an unclosed field is still shown to the user, whole, as server text.
        sinks_.writeOut(text, session::chat_type::serverText);
        return;
    case TokenStatus::Dropped:
        return;
    case TokenStatus::NotADatagram:
        platform::systemLog("server stream: frame without a datagram number dropped");
        return;
    }
}

void ServerParser::onLine(std::string_view line)
{
    handlePlainLine(context_, text::displayText(line, decodeScratch_));
}

} // namespace corvane::protocol
