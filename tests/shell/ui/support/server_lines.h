// The server's side of the window's session tests: the scripted server's steps and the lines it
// sends for games (datagrams, style-12 boards).
#pragma once

#include "protocol/support/fake_daz_server.h"

#include <string>

namespace corvane::testing {

inline FakeDazServer::Step expect(std::string line)
{
    return { FakeDazServer::Step::Kind::ExpectLine, std::move(line) };
}
inline FakeDazServer::Step send(std::string bytes)
{
    return { FakeDazServer::Step::Kind::Send, std::move(bytes) };
}

inline std::string dg(const std::string& content)
{
    return "\x19(" + content + "\x19)";
}

// A datagram field of several words.
inline std::string words(const std::string& text)
{
    return "\x19{" + text + "\x19}";
}

// A style-12 line: the eight ranks from the eighth, the side to move and the double-push file,
// then game, players, relation, clocks in seconds, move number and last move.
inline std::string board(const std::string& ranks, const std::string& side, const std::string& game,
    const std::string& white, const std::string& black, const std::string& relation,
    const std::string& clocks, const std::string& move)
{
    return "<12> " + ranks + " " + side + " 1 1 1 1 0 " + game + " " + white + " " + black + " "
        + relation + " 3 0 39 39 " + clocks + " " + move + " (0:00) none 0 0 0\n";
}

inline const std::string kStart
    = "rnbqkbnr pppppppp -------- -------- -------- -------- PPPPPPPP RNBQKBNR";

} // namespace corvane::testing
