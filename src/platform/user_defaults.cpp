/*
 * Adds whole-number access and failure reporting on top of the text-based store, and implements
 * the in-memory store. Numbers pass through the virtual value() and setValue(), so each store has
 * just texts to handle. The last failure text is kept as state, so a listener registered late
 * still hears of it.
 */
#include "platform/user_defaults.h"

#include <charconv>

namespace corvane::platform {

std::optional<long long> UserDefaults::integer(std::string_view key) const
{
    const auto text = value(key);
    if (!text)
        return std::nullopt;
    long long result = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, result);
    // The whole text must be the number: "12" reads as 12, while "12x", an empty text or a value
    // too large for long long gives none.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return result;
}

void UserDefaults::setInteger(std::string_view key, long long value)
{
    setValue(key, std::to_string(value));
}

void UserDefaults::setStorageFailureListener(std::function<void(const std::string&)> listener)
{
    storageFailureListener_ = std::move(listener);
    if (storageFailureListener_ && !storageFailure_.empty())
        storageFailureListener_(storageFailure_);
}

void UserDefaults::reportStorage(const std::string& failure)
{
    // A failure is told once, not at every change that fails the same way.
    const bool fresh = !failure.empty() && storageFailure_.empty();
    // An empty failure clears the state, so the next failure counts as fresh and is told again.
    storageFailure_ = failure;
    if (fresh && storageFailureListener_)
        storageFailureListener_(failure);
}

std::optional<std::string> MemoryUserDefaults::value(std::string_view key) const
{
    // The map's transparent comparator lets find() take the view without building a string.
    const auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

void MemoryUserDefaults::setValue(std::string_view key, std::string_view value)
{
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryUserDefaults::removeValue(std::string_view key)
{
    const auto it = values_.find(key);
    if (it != values_.end())
        values_.erase(it);
}

} // namespace corvane::platform
