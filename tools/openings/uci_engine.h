// A UCI chess engine run as a child process (Debian's stockfish for the game collection): the
// tool writes command lines to its standard input and reads its answers line by line.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <sys/types.h>

namespace corvane::tools {

struct EngineReply {
    std::string bestMove;
    // The last score the engine reported, from the mover's side, in hundredths of a pawn; a mate
    // counts as +-100000.
    int score = 0;
};

class UciEngine {
public:
    // Starts the program and waits until it answers "uciok"; `started` tells whether it did.
    explicit UciEngine(const std::string& program);
    ~UciEngine();
    UciEngine(const UciEngine&) = delete;
    UciEngine& operator=(const UciEngine&) = delete;

    bool started() const { return started_; }
    // The name the engine gives in its "id name" line ("Stockfish 15.1").
    const std::string& name() const { return name_; }
    void send(const std::string& line);
    std::optional<std::string> readLine();
    // Sends "isready" and waits for "readyok".
    bool ready();
    // "position startpos moves ..." then "go nodes N"; none when the engine stopped answering.
    std::optional<EngineReply> bestMove(const std::string& moves, long nodes);

private:
    pid_t child_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
    bool started_ = false;
    std::string name_;
};

} // namespace corvane::tools
