// The user's stored preferences as a flat map of keys to texts.
// Core code reads and writes settings only through this interface; the desktop keeps them in
// an INI file (platform/qt/qt_user_defaults.h) and tests use MemoryUserDefaults. A missing key
// reads as std::nullopt.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::platform {

class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    virtual std::optional<std::string> value(std::string_view key) const = 0;
    virtual void setValue(std::string_view key, std::string_view value) = 0;
    virtual void removeValue(std::string_view key) = 0;
    // Writes pending changes to permanent storage; a failure goes to the storage-failure
    // listener.
    virtual void synchronize() { }
    // Told, with a sentence for the user that names the file and says why, when changes could
    // not be stored (once until they can be again); at once when they already could not.
    void setStorageFailureListener(std::function<void(const std::string&)> listener);
    // Where the user can edit them (a settings file), or empty when nowhere.
    virtual std::string location() const { return {}; }

    // A stored whole number; a missing key or a text that is not one reads as std::nullopt.
    std::optional<long long> integer(std::string_view key) const;
    void setInteger(std::string_view key, long long value);

protected:
    // Stores may call this after each write to permanent storage: `failure` is the sentence,
    // empty when the write went through.
    void reportStorage(const std::string& failure);

private:
    std::function<void(const std::string&)> storageFailureListener_;
    std::string storageFailure_;
};

class MemoryUserDefaults : public UserDefaults {
public:
    std::optional<std::string> value(std::string_view key) const override;
    void setValue(std::string_view key, std::string_view value) override;
    void removeValue(std::string_view key) override;
    // Every stored key, for tests that check what was written.
    std::size_t size() const { return values_.size(); }
    // For tests that play a store whose writes fail (or succeed again: an empty failure).
    void reportStorageFailure(const std::string& failure) { reportStorage(failure); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace corvane::platform
