// The user name and password saved in the keychain (service "CorvaneService", accounts
// "Username" and "Password"). They are filled into the form only when both are there and each
// has at least two characters; turning saving off deletes both items.
#pragma once

#include "platform/credential_store.h"

#include <functional>
#include <string>
#include <string_view>

namespace corvane::connection {

inline constexpr std::string_view credentialService = "CorvaneService";
inline constexpr std::string_view usernameAccount = "Username";
inline constexpr std::string_view passwordAccount = "Password";

void saveCredentials(
    platform::CredentialStore& store, std::string_view name, std::string_view password);
void forgetCredentials(platform::CredentialStore& store);

// Calls `fill` with the saved name and password when both are usable; otherwise not at all.
void readSavedCredentials(platform::CredentialStore& store,
    std::function<void(const std::string& name, const std::string& password)> fill);

} // namespace corvane::connection
