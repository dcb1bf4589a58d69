/*
 * Checks the ChatColors manager, which keeps one colour slot per channel or named chat type and
 * the set of channels split off from the rest. Tests write slots directly through
 * channelColorsArray, then ask for colours by chat type or send them through saveColors and
 * loadColors. Stored colours live in MemoryUserDefaults under the name of their chat type, so one
 * manager can load what another one saved. The remaining tests cover reading hex text, naming
 * slots and cutting the split text into members.
 */
#include "console/chat_colors.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corvane::console {
namespace {

    using platform::Color;

    constexpr Color black { 0, 0, 0, 255 };
    constexpr Color red { 255, 0, 0, 255 };
    // What colorWithHexString returns for text it can't read, so a caller gets a visible colour
    // and no error.
    constexpr Color fallback { 255, 173, 100, 255 };

    // The defaults come first because the manager is built on them. It keeps using this same
    // object, so a test may replace the contents later and call loadColors.
    struct Storage {
        platform::MemoryUserDefaults defaults;
        ChatColors manager { defaults };
    };

    TEST(ChatColors, ColorOfAChatType)
    {
        platform::MemoryUserDefaults defaults;
        ChatColors manager(defaults);
        // Must stay a reference: a copy would leave the manager's own slots unchanged.
        auto& slots = manager.channelColorsArray();
        slots[7] = { 1, 1, 1, 255 };
        slots[250] = { 2, 2, 2, 255 };
        slots[403] = { 3, 3, 3, 255 };
        slots[400] = { 4, 4, 4, 255 };
        struct Row {
            const char* type;
            std::optional<Color> expected;
        };
        // A type starting with digits is looked up by that number, so "7abc" finds slot 7. "tell"
        // and "1" name slots that hold no colour. "400" gives nothing although slot 400 is filled,
        // since that slot answers only to "server_text", and a longer name such as
        // "server_text_finger_bob" does not match it either. The game rows are black without any
        // slot being set.
        const Row rows[] = {
            { "250", Color { 2, 2, 2, 255 } },
            { "7abc", Color { 1, 1, 1, 255 } },
            { "shout", Color { 3, 3, 3, 255 } },
            { "server_text", Color { 4, 4, 4, 255 } },
            { "tell", std::nullopt },
            { "1", std::nullopt },
            { "0", std::nullopt },
            { "400", std::nullopt },
            { "407", std::nullopt },
            { "server_text_finger_bob", std::nullopt },
            { "game_history_bob_3", black },
            { "game_list", black },
        };
        for (const auto& row : rows)
            EXPECT_EQ(manager.getColor(row.type), row.expected) << row.type;
    }

    TEST(ChatColors, ColorFromHexText)
    {
        struct Row {
            const char* name;
            const char* text;
            Color expected;
        };
        // After trimming blanks and an optional 0x, exactly six hex digits are needed. "0A80fF"
        // splits into 0A, 80 and fF, which are 10, 128 and 255, and alpha is set to 255. The
        // stored form with a number sign and eight digits is not accepted here.
        const Row rows[] = {
            { "lower case with blanks around", "  ff0000 \n", red },
            { "after 0x", "0xff0000", red },
            { "black", "000000", black },
            { "mixed components", "0A80fF", { 10, 128, 255, 255 } },
            { "after a number sign", "#ff0000", fallback },
            { "four characters", "ff00", fallback },
            { "eight characters", "ff0000ff", fallback },
        };
        for (const auto& row : rows)
            EXPECT_EQ(ChatColors::colorWithHexString(row.text), row.expected) << row.name;
    }

    TEST(ChatColors, SlotsAreNamedByTheirChatType)
    {
        // Slots 400 to 406 have names, and the numbers on both sides of them, 399 and 407, are
        // simply written as digits.
        const std::pair<int, const char*> rows[] = { { 0, "0" }, { 1, "1" }, { 399, "399" },
            { 400, "server_text" }, { 401, "typed_text" }, { 402, "bot_tell" }, { 403, "shout" },
            { 404, "s-shout" }, { 405, "tell" }, { 406, "notify" }, { 407, "407" } };
        for (const auto& [slot, type] : rows)
            EXPECT_EQ(ChatColors::getColorTypeFromNumber(slot), type) << slot;
    }

    TEST(ChatColors, SplitSetIsCutAtEveryBlank)
    {
        struct Row {
            const char* name;
            const char* text;
            std::vector<std::string> members;
        };
        // Blanks are not merged, so "5  tell" has an empty member in the middle. The number of
        // members is one more than the number of blanks, and empty text still has one.
        const Row rows[] = {
            { "leading blank gives an empty member", " 5 tell", { "", "5", "tell" } },
            { "empty text is one empty member", "", { "" } },
            { "two blanks give an empty member between", "5  tell", { "5", "", "tell" } },
        };
        for (const auto& row : rows) {
            platform::MemoryUserDefaults defaults;
            ChatColors manager(defaults);
            manager.setSplit_Channels(row.text);
            EXPECT_EQ(manager.splitChannels(), row.members) << row.name;
            // The dictionary holds each distinct member once, so its size is compared with a set
            // and not with the length of the list.
            EXPECT_EQ(manager.splitChannelDictionary().size(),
                std::set<std::string>(row.members.begin(), row.members.end()).size())
                << row.name;
            for (const auto& member : row.members)
                EXPECT_TRUE(manager.isSplitChannel(member)) << row.name << " " << member;
        }
    }

    TEST(ChatColors, SplitMembership)
    {
        platform::MemoryUserDefaults defaults;
        ChatColors manager(defaults);
        // A new manager has "*" as its single member. It is an ordinary member and no wildcard, so
        // "tell" is not split.
        EXPECT_EQ(manager.splitChannels(), std::vector<std::string> { "*" });
        EXPECT_FALSE(manager.isSplitChannel("tell"));

        manager.setSplit_Channels("5 tell");
        EXPECT_TRUE(manager.isSplitChannel("5"));
        // Members are compared whole, so "5" does not cover "50".
        EXPECT_FALSE(manager.isSplitChannel("50"));
        EXPECT_FALSE(manager.isSplitChannel("game_history_bob_1"));

        // The one member "game_list" covers the history and liblist rows, whatever player and
        // number follow in their types.
        manager.setSplit_Channels("game_list 5");
        EXPECT_TRUE(manager.isSplitChannel("game_history_bob_1"));
        EXPECT_TRUE(manager.isSplitChannel("game_liblist_ann"));
        EXPECT_FALSE(manager.isSplitChannel("tell"));
    }

    TEST(ChatColors, ChosenChatColoursAreStoredUnderTheirType)
    {
        Storage storage;
        storage.manager.channelColorsArray()[ChatColors::shoutNumber()] = red;
        // The alpha value is kept as the last two digits: 128 is written as 80, which gives
        // "#0000FF80".
        storage.manager.channelColorsArray()[250] = { 0, 0, 255, 128 };
        storage.manager.saveColors();
        EXPECT_EQ(storage.defaults.value("shout"), "#FF0000FF");
        EXPECT_EQ(storage.defaults.value("250"), "#0000FF80");
        EXPECT_EQ(storage.defaults.value("tell"), std::nullopt);

        // A second manager with a copy of the stored values starts with no colours of its own, so
        // what it returns can only come from the stored text.
        Storage loaded;
        loaded.defaults = storage.defaults;
        loaded.manager.loadColors();
        EXPECT_EQ(loaded.manager.getColor("shout"), red);
        EXPECT_EQ(loaded.manager.getColor("250"), (Color { 0, 0, 255, 128 }));
    }

    TEST(ChatColors, ResettingAChatColourToBlackForgetsTheStoredColour)
    {
        Storage storage;
        storage.defaults.setValue("shout", "#FF0000FF");
        storage.manager.loadColors();
        // Black in a slot means that no colour is chosen. Saving must remove the old key and not
        // just skip the slot, or the next load would bring red back.
        storage.manager.channelColorsArray()[ChatColors::shoutNumber()] = black;
        storage.manager.saveColors();
        EXPECT_EQ(storage.defaults.value("shout"), std::nullopt);

        storage.manager.loadColors();
        EXPECT_EQ(storage.manager.getColor("shout"), std::nullopt);
    }

    TEST(ChatColors, UnreadableStoredColourKeepsTheValue)
    {
        Storage storage;
        storage.manager.channelColorsArray()[5] = red;
        // Loading leaves a slot as it was when its stored text can't be read, so the red set above
        // survives.
        storage.defaults.setValue("5", "not a colour");
        storage.manager.loadColors();
        EXPECT_EQ(storage.manager.getColor("5"), red);
    }

    TEST(ChatColors, SlotsWithoutChatTypeAreNeverWritten)
    {
        Storage storage;
        // Slots 0 and 407 do get a name from getColorTypeFromNumber, "0" and "407", but saving
        // passes over them, so a colour put there is lost at the next start.
        storage.manager.channelColorsArray()[0] = red;
        storage.manager.channelColorsArray()[407] = red;
        storage.manager.saveColors();
        EXPECT_EQ(storage.defaults.value("0"), std::nullopt);
        EXPECT_EQ(storage.defaults.value("407"), std::nullopt);
    }

} // namespace
} // namespace corvane::console
