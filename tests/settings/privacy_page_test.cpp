/*
 * Puts an address into an in-memory store and checks what privacyPageAddress() gives back: the
 * stored text if it is an http or https address with a host and without blanks or line breaks, and
 * the built-in placeholder for the other rows.
 */
#include "settings/privacy_page.h"

#include "platform/user_defaults.h"

#include <gtest/gtest.h>

namespace corvane::settings {
namespace {

    TEST(PrivacyPage, OnlyAWebAddressIsOpened)
    {
        const std::string placeholder = "https://www.corvane.example/privacy";
        struct Row {
            const char* name;
            // Empty means that the key is never written, which is a separate case from storing a
            // text that can't be used.
            std::optional<std::string> stored;
            std::string opened;
        };
        const Row rows[] = {
            { "nothing stored", std::nullopt, placeholder },
            { "https", "https://privacy.test.example/page", "https://privacy.test.example/page" },
            { "http", "http://privacy.test.example/", "http://privacy.test.example/" },
            { "local file", "file:///etc/passwd", placeholder },
            { "other scheme", "javascript:alert(1)", placeholder },
            { "no host", "https://", placeholder },
            { "blank inside", "https://privacy.test.example/a page", placeholder },
            { "line break inside", "https://privacy.test.example/\n", placeholder },
        };
        for (const auto& row : rows) {
            platform::MemoryUserDefaults defaults;
            if (row.stored)
                defaults.setValue("PrivacyPageAddress", *row.stored);
            EXPECT_EQ(privacyPageAddress(defaults), row.opened) << row.name;
        }
    }

} // namespace
} // namespace corvane::settings
