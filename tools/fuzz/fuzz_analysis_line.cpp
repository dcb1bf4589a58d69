// libFuzzer target: one line of the analysis engine's output as the panel reads it. A shown
// thinking line starts with the depth label and its variation follows the first line feed.
#include "openings/analysis_line.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace corvane::openings;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const AnalysisLabels labels;
    const auto shown = analysisText(text, labels);
    if (shown && *shown != labels.starting
        && (shown->rfind(labels.depth, 0) != 0 || shown->find('\n') == std::string::npos))
        std::abort();
    return 0;
}
