// libFuzzer target: the analysis engine's input path, one line of the input per command. What
// the bridge lets into the command file (the text it writes for a move read from the line, or a
// FEN it sends with "setboard") reads as that command; the engine's position follows the commands
// as the engine applies them, and every position it holds writes a FEN that reads back to itself
// and that the search takes.
#include "openings/engine_input_text.h"
#include "quorix/quorix_engine.h"
#include "rules/analysis_position.h"
#include "rules/move_text.h"
#include "xboard/xboard_command.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace corvane;
    using xboard::CommandKind;
    static quorix::QuorixEngine* search = new quorix::QuorixEngine;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    rules::AnalysisPosition position;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));

        if (openings::isEngineFen(line)
            && xboard::parseCommand("setboard " + std::string(line)).kind != CommandKind::setboard)
            std::abort();
        const auto read = rules::boardMoveOfText(line);
        const auto moveText = read ? openings::engineMoveText(*read) : std::nullopt;
        if (moveText && xboard::parseCommand(*moveText).kind != CommandKind::move)
            std::abort();

        const xboard::Command command = xboard::parseCommand(line);
        if (command.kind == CommandKind::newGame)
            position.reset();
        else if (command.kind == CommandKind::move)
            position.play(command.argument);
        else if (command.kind == CommandKind::setboard)
            position.setBoard(command.argument);
        else
            continue;

        const std::string fen = position.fenText();
        rules::AnalysisPosition again;
        if (!again.setBoard(fen) || again.fenText() != fen || !search->setPosition(fen))
            std::abort();
    }
    return 0;
}
