#include "openings/analysis_line.h"

#include "platform/localized.h"
#include "text/leading_number.h"
#include "text/words.h"

#include <cstdio>
#include <vector>

namespace corvane::openings {

namespace {

    constexpr std::string_view kAnalyzeComplete = "analyze complete.";

    std::string_view trimmed(std::string_view text)
    {
        const auto blank = [](char c) { return c == ' ' || c == '\t'; };
        while (!text.empty() && blank(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && blank(text.back()))
            text.remove_suffix(1);
        return text;
    }

    // The words between blanks; a run of blanks separates like one.
    std::vector<std::string_view> words(std::string_view text)
    {
        std::vector<std::string_view> out;
        for (const std::string_view word : text::spaceSeparatedWords(text)) {
            if (!word.empty())
                out.push_back(word);
        }
        return out;
    }

    std::string scoreText(std::string_view word)
    {
        const float pawns = static_cast<float>(text::leadingInt(word)) / 100.0f;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(pawns));
        return pawns > 0 ? std::string("+") + buffer : std::string(buffer);
    }

} // namespace

AnalysisLabels AnalysisLabels::localized()
{
    return { platform::localized("Depth: "), platform::localized("Score: "),
        platform::localized("Starting Analysis") };
}

bool isInteger(std::string_view word)
{
    return text::leadingInt(word) != 0 || word == "0";
}

std::optional<std::string> analysisText(std::string_view line, const AnalysisLabels& labels)
{
    if (line.size() >= kAnalyzeComplete.size()
        && line.substr(line.size() - kAnalyzeComplete.size()) == kAnalyzeComplete)
        return std::nullopt;
    const auto tokens = words(trimmed(line));
    const bool thinking = tokens.size() >= 5 && isInteger(tokens[0]) && isInteger(tokens[1])
        && isInteger(tokens[2]) && isInteger(tokens[3]);
    if (!thinking)
        return labels.starting;
    std::string text = labels.depth + std::string(tokens[0]) + "      " + labels.score
        + scoreText(tokens[1]) + "\n";
    for (std::size_t i = 4; i < tokens.size(); ++i)
        text += std::string(tokens[i]) + " ";
    return text;
}

} // namespace corvane::openings
