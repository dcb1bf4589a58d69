/*
 * Keeps secrets in a map by account; a read runs its callback before returning, with nullopt for
 * an unknown account.
 */
#include "platform/memory_credential_store.h"

namespace corvane::platform {

void MemoryCredentialStore::read(std::string_view account, ReadDone done)
{
    const auto found = items_.find(account);
    done(found == items_.end() ? std::nullopt : std::optional<std::string>(found->second));
}

void MemoryCredentialStore::write(std::string_view account, std::string_view secret)
{
    // Replaces a secret already held for the account, where a plain insert would keep the old one.
    items_.insert_or_assign(std::string(account), std::string(secret));
}

void MemoryCredentialStore::remove(std::string_view account)
{
    if (const auto found = items_.find(account); found != items_.end())
        items_.erase(found);
}

bool MemoryCredentialStore::contains(std::string_view account) const
{
    return items_.find(account) != items_.end();
}

} // namespace corvane::platform
