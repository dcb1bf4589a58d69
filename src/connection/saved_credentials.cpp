/*
 * Writes, deletes and reads back the saved name and password as two separate store items. Reading
 * sends two independent requests whose answers meet in one shared Pending record, and the second
 * answer to arrive triggers the fill.
 */
#include "connection/saved_credentials.h"

#include "text/utf8.h"

#include <memory>
#include <optional>

namespace corvane::connection {

void saveCredentials(
    platform::CredentialStore& store, std::string_view name, std::string_view password)
{
    store.write(usernameAccount, name);
    store.write(passwordAccount, password);
}

void forgetCredentials(platform::CredentialStore& store)
{
    store.remove(usernameAccount);
    store.remove(passwordAccount);
}

void readSavedCredentials(platform::CredentialStore& store,
    std::function<void(const std::string& name, const std::string& password)> fill)
{
    // The two answers may come in either order and late; fill only after both are in.
    struct Pending {
        // The outer optional is empty until the store has answered; the inner one is empty when
        // the answer was that nothing is saved.
        std::optional<std::optional<std::string>> name, password;
        std::function<void(const std::string&, const std::string&)> fill;
        void finishIfComplete()
        {
            if (!name || !password || !*name || !*password)
                return;
            // A one-character name such as "g" therefore never reaches the form.
            if (text::characterCount(**name) >= 2 && text::characterCount(**password) >= 2)
                fill(**name, **password);
        }
    };
    // Both callbacks share ownership, so the record outlives this function until the store drops
    // them.
    auto pending = std::make_shared<Pending>();
    pending->fill = std::move(fill);
    store.read(passwordAccount, [pending](std::optional<std::string> secret) {
        pending->password = std::move(secret);
        pending->finishIfComplete();
    });
    store.read(usernameAccount, [pending](std::optional<std::string> name) {
        pending->name = std::move(name);
        pending->finishIfComplete();
    });
}

} // namespace corvane::connection
