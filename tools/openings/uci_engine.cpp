/*
 * Runs a program as a child process and talks to it over two pipes, one text line at a time. The
 * constructor forks, connects the pipes and completes the "uci" handshake; the other calls then
 * share the two streams. Replies are matched to requests only by their order, so each exchange has
 * to finish before the next begins. Waiting calls block until the expected word arrives or the
 * output ends.
 */
#include "uci_engine.h"

#include <csignal>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace corvane::tools {

UciEngine::UciEngine(const std::string& program)
{
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0)
        return;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    child_ = fork();
    if (child_ == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        close(toChild[1]);
        close(fromChild[0]);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. The parent then reads end of file instead of "uciok", and
        // started_ stays false.
        _exit(127);
    }
    // If the parent kept its copy of fromChild[1], readLine would never see end of file after the
    // child exits.
    close(toChild[0]);
    close(fromChild[1]);
    if (child_ < 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return;
    }
    in_ = fdopen(toChild[1], "w");
    out_ = fdopen(fromChild[0], "r");
    send("uci");
    const std::string idName = "id name ";
    while (const auto line = readLine()) {
        if (line->rfind(idName, 0) == 0)
            name_ = line->substr(idName.size());
        if (*line == "uciok") {
            started_ = true;
            break;
        }
    }
}

UciEngine::~UciEngine()
{
    // Quit and the closed input come before waitpid, which blocks until the child exits.
    if (in_) {
        send("quit");
        std::fclose(in_);
    }
    if (out_)
        std::fclose(out_);
    if (child_ > 0) {
        int status = 0;
        waitpid(child_, &status, 0);
    }
}

void UciEngine::send(const std::string& line)
{
    if (!in_)
        return;
    std::fputs((line + "\n").c_str(), in_);
    std::fflush(in_);
}

std::optional<std::string> UciEngine::readLine()
{
    if (!out_)
        return std::nullopt;
    std::string line;
    int c;
    while ((c = std::fgetc(out_)) != EOF && c != '\n')
        line.push_back(static_cast<char>(c));
    // An unterminated last line is still returned, and a blank line gives an empty string, not
    // nullopt.
    if (c == EOF && line.empty())
        return std::nullopt;
    return line;
}

bool UciEngine::ready()
{
    send("isready");
    while (const auto line = readLine()) {
        if (*line == "readyok")
            return true;
    }
    return false;
}

std::optional<EngineReply> UciEngine::bestMove(const std::string& moves, long nodes)
{
    send("position startpos" + (moves.empty() ? std::string() : " moves " + moves));
    send("go nodes " + std::to_string(nodes));
    EngineReply reply;
    while (const auto line = readLine()) {
        std::istringstream words(*line);
        std::string word;
        words >> word;
        if (word == "bestmove") {
            words >> reply.bestMove;
            return reply;
        }
        if (word != "info")
            continue;
        // Later scores overwrite earlier ones: "score cp 34" stores 34, then "score mate -3"
        // stores -100000, as would "mate 0".
        while (words >> word) {
            if (word != "score")
                continue;
            std::string unit;
            int value = 0;
            words >> unit >> value;
            if (unit == "cp")
                reply.score = value;
            else if (unit == "mate")
                reply.score = value > 0 ? 100000 : -100000;
        }
    }
    return std::nullopt;
}

} // namespace corvane::tools
