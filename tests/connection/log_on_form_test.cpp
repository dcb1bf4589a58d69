/*
 * Checks what happens around the log-on form: the warnings for what was typed, and the saved name
 * and password that fill it. The form check returns the first warning that applies, or no value
 * when the form may be sent. Saved credentials live in a store with one item for the name and one
 * for the password; here the store is in memory.
 */
#include "connection/log_on_form.h"
#include "connection/saved_credentials.h"
#include "platform/memory_credential_store.h"

#include <gtest/gtest.h>

namespace corvane::connection {
namespace {

    // Both strings live at namespace scope, so the c_str() pointers in the rows stay valid.
    const std::string kLongest(999, 'p');
    const std::string kTooLong = kLongest + "x";

    TEST(LogOnForm, ChecksInOrder)
    {
        struct Row {
            const char* name;
            const char* user;
            const char* password;
            std::optional<std::string> warning;
        };
        // The name is checked before the password, so an empty form asks for the name. The 16
        // letters a to p pass and 17 characters do not, with a leading hash counted as one of
        // them.
        const Row rows[] = {
            { "empty form", "", "", "Enter Name or connect as guest" },
            { "no password", "bob", "", "Enter Password or connect as guest" },
            { "sixteen characters pass", "abcdefghijklmnop", "pw", std::nullopt },
            { "seventeen characters", "abcdefghijklmnopq", "pw",
                "Name is no more than 15 characters" },
            { "hash counts", "#bcdefghijklmnopq", "pw", "Name is no more than 15 characters" },
            { "password of 999 bytes", "bob", kLongest.c_str(), std::nullopt },
            { "password of 1000 bytes", "bob", kTooLong.c_str(),
                "Password is no more than 999 bytes" },
        };
        for (const auto& row : rows)
            EXPECT_EQ(logOnFormWarning(row.user, row.password), row.warning) << row.name;
    }

    TEST(SavedCredentials, FilledOnlyWhenBothAreUsable)
    {
        struct Row {
            const char* name;
            std::optional<std::string> user;
            std::optional<std::string> password;
            bool filled;
        };
        // A single character is treated like a missing item, and one unusable half keeps the other
        // from being filled in too.
        const Row rows[] = {
            { "both saved", "bob", "secret", true },
            { "one-character name", "b", "secret", false },
            { "one-character password", "bob", "s", false },
            { "no password", "bob", std::nullopt, false },
            { "nothing saved", std::nullopt, std::nullopt, false },
        };
        for (const auto& row : rows) {
            platform::MemoryCredentialStore store;
            // An absent value is not written at all, which keeps "never saved" apart from an empty
            // string.
            if (row.user)
                store.write(usernameAccount, *row.user);
            if (row.password)
                store.write(passwordAccount, *row.password);
            // The callback runs only for a usable pair, so this flag shows whether it ran.
            bool filled = false;
            readSavedCredentials(store, [&](const std::string& user, const std::string& password) {
                filled = true;
                EXPECT_EQ(user, *row.user);
                EXPECT_EQ(password, *row.password);
            });
            EXPECT_EQ(filled, row.filled) << row.name;
        }
    }

    TEST(SavedCredentials, ForgettingDeletesBothItems)
    {
        platform::MemoryCredentialStore store;
        saveCredentials(store, "bob", "secret");
        // The literal item names pin what is stored; with changed names, credentials saved earlier
        // would no longer be found.
        EXPECT_TRUE(store.contains("Username"));
        EXPECT_TRUE(store.contains("Password"));
        forgetCredentials(store);
        EXPECT_FALSE(store.contains("Username"));
        EXPECT_FALSE(store.contains("Password"));
    }

} // namespace
} // namespace corvane::connection
