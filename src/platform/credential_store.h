// The saved user name and password, kept by the system's keychain under one service and an
// account per item. Saving may fail quietly where no keychain runs; a read that fails counts as
// a missing item. The desktop uses QtKeychain; tests use MemoryCredentialStore.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::platform {

class CredentialStore {
public:
    using ReadDone = std::function<void(std::optional<std::string>)>;

    virtual ~CredentialStore() = default;
    // The answer may come later, on the main thread.
    virtual void read(std::string_view account, ReadDone done) = 0;
    virtual void write(std::string_view account, std::string_view secret) = 0;
    virtual void remove(std::string_view account) = 0;
};

} // namespace corvane::platform
