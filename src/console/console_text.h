// Word operations on one chat-log entry's text, as the console's long press reads it: the word
// under a character index, the quoted "observe"/"finger" command around it, a name cut free of
// punctuation, and the first web word that the drawing underlines. All are pure and total.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::console {

// The word (words split at single spaces) that holds the index; "" when the index is on the
// space after a word or past the end.
std::string getWord(std::string_view text, std::size_t index);
// The word at the index, a space and the next word (trimmed); the word and a space when last.
std::string getPostCommand(std::string_view text, std::size_t index);
// The previous word (nothing for the first), a space and the word at the index (trimmed).
std::string getPreCommand(std::string_view text, std::size_t index);
// A quoted "observe …" or "finger …" command, in double or single quotes.
bool hasCommandLink(std::string_view command);
// A touched word cut down to the bare name: leading quote or bracket off, cut at punctuation.
std::string stripCharacters(std::string_view word);
bool startsWithLink(std::string_view word);

// Characters [start, start + length) of the first word that begins "http" or "www.".
struct TextRange {
    std::size_t start = 0;
    std::size_t length = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};
std::optional<TextRange> firstWebWord(std::string_view text);

} // namespace corvane::console
