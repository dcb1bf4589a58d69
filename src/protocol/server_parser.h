// The server parser: bytes from the connection in; chat-log entries, game records, store updates,
// sounds and command lines out. It frames the stream, tokenizes each datagram and dispatches it
// through the table that the handler files fill, and hands each text line to the line handler.
// One parser lives for the run; its buffer is reset at every connect. Main thread only.
#pragma once

#include "protocol/dispatcher.h"
#include "protocol/framing.h"
#include "protocol/parser_context.h"

#include <string_view>

namespace corvane::protocol {

class ServerParser : private FrameSink {
public:
    ServerParser(settings::SharedSettings& settings, session::SessionState& session,
        session::ChatLog& chatLog, session::ChatLog& gameChatLog, CommandSender& sender);
    ServerParser(const ServerParser&) = delete;
    ServerParser& operator=(const ServerParser&) = delete;

    // A chunk received from the server; any size, cut anywhere.
    void feed(std::string_view bytes);
    // A new connection: the half-received frame or line of the old one is forgotten.
    void reset();

    // Whom the parser tells, and what it asks of the screen.
    void setListeners(const ParserListeners& listeners) { context_.listeners = listeners; }

    ParserContext& context() { return context_; }
    session::OpenGamesRegistry& games() { return games_; }
    OutputSinks& sinks() { return sinks_; }
    const DatagramDispatcher& dispatcher() const { return dispatcher_; }

private:
    void onFrame(std::string_view frame) override;
    void onLine(std::string_view line) override;

    session::OpenGamesRegistry games_;
    OutputSinks sinks_;
    ParserContext context_;
    DatagramDispatcher dispatcher_;
    StreamFramer framer_;
    Datagram datagram_;
    std::string decodeScratch_;
};

} // namespace corvane::protocol
