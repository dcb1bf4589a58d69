// Starts the analysis engine of the process, which reads the command lines appended to the
// input file and appends its output to the output file. The engine bridge calls it at the first
// analysis request of the process and never again; the engine then runs, idle between analyses,
// until the process ends.
#pragma once

#include "xboard/engine_files.h"

namespace corvane::xboard {

class EngineLauncher {
public:
    virtual ~EngineLauncher() = default;
    virtual void launch(const EngineFiles& files) = 0;
};

} // namespace corvane::xboard
