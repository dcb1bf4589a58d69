// A credential store held in memory, answering at once: the stand-in for the keychain in tests.
#pragma once

#include "platform/credential_store.h"

#include <map>

namespace corvane::platform {

class MemoryCredentialStore : public CredentialStore {
public:
    void read(std::string_view account, ReadDone done) override;
    void write(std::string_view account, std::string_view secret) override;
    void remove(std::string_view account) override;

    bool contains(std::string_view account) const;

private:
    std::map<std::string, std::string, std::less<>> items_;
};

} // namespace corvane::platform
