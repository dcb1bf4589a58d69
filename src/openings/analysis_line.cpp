/*
 * Turns a line of engine output into panel text or a refusal message. analysisText() splits the
 * line into words, uses isInteger() to recognise a thinking line and scoreText() to format its
 * score; engineRefusal() tests the same kind of raw line separately, by its prefix.
 */
#include "openings/analysis_line.h"

#include "platform/localized.h"
#include "text/display_text.h"
#include "text/leading_number.h"
#include "text/trimmed_text.h"
#include "text/visible_text.h"

#include <cstdio>
#include <vector>

namespace corvane::openings {

namespace {

    constexpr std::string_view kAnalyzeComplete = "analyze complete.";

    std::string scoreText(std::string_view word)
    {
        // Centipawns become pawns: "35" gives "+0.35", "-120" gives "-1.20" and "0" gives "0.00"
        // without a sign.
        const float pawns = static_cast<float>(text::leadingInt(word)) / 100.0f;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(pawns));
        return pawns > 0 ? std::string("+") + buffer : std::string(buffer);
    }

} // namespace

AnalysisLabels AnalysisLabels::localized()
{
    return { platform::localized("Depth: "), platform::localized("Score: "),
        platform::localized("Starting Analysis"), platform::localized("Checkmate"),
        platform::localized("Stalemate") };
}

std::optional<std::string> engineRefusal(std::string_view line)
{
    constexpr std::string_view kRefusal = "tellusererror ";
    if (line.substr(0, kRefusal.size()) != kRefusal)
        return std::nullopt;
    std::string scratch;
    return text::visibleText(
        text::trimmed(text::displayText(line.substr(kRefusal.size()), scratch)));
}

bool isInteger(std::string_view word)
{
    // A result of 0 alone cannot tell a zero from a word without a number, hence the exact test
    // for "0".
    return text::leadingInt(word) != 0 || word == "0";
}

std::optional<std::string> analysisText(std::string_view line, const AnalysisLabels& labels)
{
    // The length test comes first because the unsigned subtraction would wrap on a shorter line.
    if (line.size() >= kAnalyzeComplete.size()
        && line.substr(line.size() - kAnalyzeComplete.size()) == kAnalyzeComplete)
        return std::nullopt;
    const auto tokens = text::blankSeparatedWords(line);
    // The count is tested before the words are indexed. "12 35 140 90210 e4 e5" passes and gives
    // "Depth: 12      Score: +0.35" over "e4 e5 "; the third and fourth words are checked but not
    // shown.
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
