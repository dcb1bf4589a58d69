// Loading and saving every stored preference through the user defaults. The keys and the
// built-in defaults below are written out literally from the settings table, so a wrong key or a
// wrong default in the code fails here instead of being copied into the test.
#include "settings/settings_storage.h"

#include "platform/user_defaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvane::settings {
namespace {

    // The accessors are held as member function pointers, so one loop can run the same checks over
    // flags whose getters and setters have different names. An entry only compiles if its getter
    // is const and returns bool and its setter takes a single bool.
    struct FlagKey {
        const char* key;
        bool defaultValue;
        bool (SharedSettings::*get)() const;
        void (SharedSettings::*set)(bool);
    };

    // Every stored flag with its default (drag moves on, 22-point console font).
    const FlagKey flagKeys[] = {
        { "GameSounds", true, &SharedSettings::gameSounds, &SharedSettings::setGameSounds },
        { "agreetoeula", false, &SharedSettings::agreedToEula, &SharedSettings::setAgreedToEula },
        { "ShowControlBar", false, &SharedSettings::showControlBar,
            &SharedSettings::setShowControlBar },
        { "UseChannelList", true, &SharedSettings::useChannelsList,
            &SharedSettings::setUseChannelsList },
        { "ObservationSounds", false, &SharedSettings::observationSounds,
            &SharedSettings::setObservationSounds },
        { "SplitBoard", false, &SharedSettings::splitBoard, &SharedSettings::setSplitBoard },
        { "ChannelsInGameConsole", false, &SharedSettings::channelsInGameConsole,
            &SharedSettings::setChannelsInGameConsole },
        { "NotifyInGameConsole", false, &SharedSettings::notifyInGameConsole,
            &SharedSettings::setNotifyInGameConsole },
        { "TellsInGameConsole", false, &SharedSettings::tellsInGameConsole,
            &SharedSettings::setTellsInGameConsole },
        { "TimeStampChat", true, &SharedSettings::timeStampChat,
            &SharedSettings::setTimeStampChat },
        { "ShowPopups", true, &SharedSettings::showPopups, &SharedSettings::setShowPopups },
        { "OtherSounds", true, &SharedSettings::otherSounds, &SharedSettings::setOtherSounds },
        { "showStatusBar", true, &SharedSettings::showStatusBar,
            &SharedSettings::setShowStatusBar },
        { "sendILoggedOn", false, &SharedSettings::sendILoggedOn,
            &SharedSettings::setSendILoggedOn },
        { "lockScreen", true, &SharedSettings::lockScreen, &SharedSettings::setLockScreen },
        { "savePass", true, &SharedSettings::saveNamePass, &SharedSettings::setSaveNamePass },
        { "autoQueen", true, &SharedSettings::autoQueen, &SharedSettings::setAutoQueen },
        { "dragMove", true, &SharedSettings::dragMove, &SharedSettings::setDragMove },
        { "preMove", false, &SharedSettings::preMove, &SharedSettings::setPreMove },
    };

    // Every key saving writes, flags and the rest, and nothing else.
    const char* const storedKeys[] = { "GameSounds", "agreetoeula", "ShowControlBar",
        "UseChannelList", "ObservationSounds", "SplitBoard", "ChannelsInGameConsole",
        "NotifyInGameConsole", "TellsInGameConsole", "TimeStampChat", "ShowPopups", "OtherSounds",
        "showStatusBar", "sendILoggedOn", "lockScreen", "savePass", "autoQueen", "dragMove",
        "preMove", "largerObserveBoards2", "boardBackgroundType", "pieceType", "boardColorType",
        "fontSize", "lightsquarecolor", "darksquarecolor" };

    // The settings object and its storage over one in-memory store.
    struct Storage {
        // Members are initialised in declaration order, so the store and the settings must stay
        // above the storage that is constructed from them. They are destroyed in reverse order, so
        // the storage goes first.
        platform::MemoryUserDefaults defaults;
        SharedSettings settings;
        SettingsStorage storage { defaults, settings };
    };

    // Takes each flag through a save and then a separate load, once per value. GameSounds set to
    // false must be stored as the text 2, and loading that into settings where the flag is true
    // must turn it false. Off is 2 and not 0, because a stored 0 is refused on load.
    TEST(SettingsStorage, EveryFlagIsStoredAsOneOrTwoAndReadBack)
    {
        for (const auto& flag : flagKeys) {
            for (const bool value : { true, false }) {
                // A fresh store for each value, so a key left by an earlier pass cannot satisfy
                // the check.
                Storage saved;
                (saved.settings.*flag.set)(value);
                saved.storage.saveAllSettings();
                EXPECT_EQ(saved.defaults.value(flag.key), value ? "1" : "2") << flag.key;

                // The target starts with the opposite value. If loading skipped the key, the flag
                // would stay at !value and fail; starting from the default would hide that
                // whenever the default equals the value under test.
                SharedSettings loaded;
                (loaded.*flag.set)(!value);
                // A second storage over the same store but another settings object, so the value
                // can only arrive through the stored text.
                SettingsStorage storage(saved.defaults, loaded);
                storage.loadAllSettings();
                EXPECT_EQ((loaded.*flag.get)(), value) << flag.key << " " << value;
            }
        }
    }

    // Each row is checked in two independent halves: changing the field and saving must produce
    // the literal text, and loading that literal text must produce the field. A font size of 17.9
    // is saved as 17 and comes back as 17, so the fraction does not survive a round trip.
    TEST(SettingsStorage, EveryNumberAndColourIsStoredAndReadBack)
    {
        struct Row {
            const char* key;
            std::function<void(SharedSettings&)> change;
            // Serves as the expected result of saving and as the input of loading, so both
            // directions are held to the same literal.
            std::string stored;
            // Returns a verdict instead of the value because the fields differ in type: int,
            // double and Color.
            std::function<bool(const SharedSettings&)> readBack;
        };
        // Each value differs from the field's built-in default, so a load that ignored the key
        // would fail. Colour type 0, the custom pair, is stored as 8, while type 3 is stored under
        // its own number; the two boardColorType rows cover both cases.
        const Row rows[] = {
            { "largerObserveBoards2", [](auto& s) { s.setLargeObservedBoards(1); }, "1",
                [](const auto& s) { return s.largeObservedBoards() == 1; } },
            { "boardBackgroundType", [](auto& s) { s.setBoardBackground(10); }, "10",
                [](const auto& s) { return s.boardBackground() == 10; } },
            { "boardColorType", [](auto& s) { s.setBoardColorType(3); }, "3",
                [](const auto& s) { return s.boardColorType() == 3; } },
            { "boardColorType", [](auto& s) { s.setBoardColorType(0); }, "8",
                [](const auto& s) { return s.boardColorType() == 0; } },
            { "fontSize", [](auto& s) { s.setFontSize(17.9); }, "17",
                [](const auto& s) { return s.fontSize() == 17; } },
            { "pieceType", [](auto& s) { s.setPieceType(9); }, "9",
                [](const auto& s) { return s.pieceType() == 9; } },
            { "lightsquarecolor",
                [](auto& s) {
                    // Each channel becomes two hex digits in the order red, green, blue, alpha,
                    // and small values keep their leading zero: 1, 2, 3, 4 gives 01 02 03 04.
                    s.setLightSquareColor({ 1, 2, 3, 4 });
                },
                "#01020304",
                [](const auto& s) {
                    return s.lightSquareColor() == platform::Color { 1, 2, 3, 4 };
                } },
            { "darksquarecolor",
                [](auto& s) {
                    // 250 is FA, 128 is 80, 0 is 00 and 255 is FF; the digits are written in upper
                    // case.
                    s.setDarkSquareColor({ 250, 128, 0, 255 });
                },
                "#FA8000FF",
                [](const auto& s) {
                    return s.darkSquareColor() == platform::Color { 250, 128, 0, 255 };
                } },
        };
        for (const auto& row : rows) {
            Storage saved;
            row.change(saved.settings);
            saved.storage.saveAllSettings();
            EXPECT_EQ(saved.defaults.value(row.key), row.stored) << row.key;

            Storage loaded;
            // Only this one key is present, so loading also has to cope with all the others being
            // absent.
            loaded.defaults.setValue(row.key, row.stored);
            loaded.storage.loadAllSettings();
            EXPECT_TRUE(row.readBack(loaded.settings)) << row.key << " " << row.stored;
        }
    }

    // Puts raw text straight into the store, bypassing saving, and loads it. An accepted value
    // reaches the field and a refused one leaves it alone: 48 sets the font to 48, but 49 leaves
    // it at 22 and is not clamped to 48.
    TEST(SettingsStorage, ValuesOutsideTheirRangeKeepTheField)
    {
        struct Row {
            const char* name;
            const char* key;
            // Text rather than a number, so that rows can also hold input that does not parse,
            // such as 3x.
            const char* stored;
            // Everything is widened to double so that int, bool and double fields fit in one
            // table; a flag reads as 1 or 0.
            std::function<double(const SharedSettings&)> field;
            std::optional<double> expected; // none: the field keeps its default
        };
        const auto fontSize = [](const SharedSettings& s) { return s.fontSize(); };
        const auto boards = [](const SharedSettings& s) { return double(s.largeObservedBoards()); };
        const auto background = [](const SharedSettings& s) { return double(s.boardBackground()); };
        const auto colorType = [](const SharedSettings& s) { return double(s.boardColorType()); };
        const auto pieces = [](const SharedSettings& s) { return double(s.pieceType()); };
        const auto sounds = [](const SharedSettings& s) { return double(s.gameSounds()); };
        // Limits are tested on both sides where they matter: 7 and 48 are accepted for the font, 6
        // and 49 refused. The text 3x must be refused as a whole; taking its leading 3 would
        // change the piece set from 5 to 3.
        const Row rows[] = {
            { "font below the minimum", "fontSize", "6", fontSize, std::nullopt },
            { "font at the minimum", "fontSize", "7", fontSize, 7 },
            { "font at the maximum", "fontSize", "48", fontSize, 48 },
            { "font above the maximum", "fontSize", "49", fontSize, std::nullopt },
            { "no observation board size 0", "largerObserveBoards2", "0", boards, std::nullopt },
            { "largest observation boards", "largerObserveBoards2", "4", boards, 4 },
            { "no observation board size 5", "largerObserveBoards2", "5", boards, std::nullopt },
            { "no background 0", "boardBackgroundType", "0", background, std::nullopt },
            { "first background", "boardBackgroundType", "1", background, 1 },
            { "no eleventh background", "boardBackgroundType", "11", background, std::nullopt },
            { "stored 8 is the custom pair", "boardColorType", "8", colorType, 0 },
            { "stored 0 is not the custom pair", "boardColorType", "0", colorType, std::nullopt },
            { "no ninth colour type", "boardColorType", "9", colorType, std::nullopt },
            { "no piece set 0", "pieceType", "0", pieces, std::nullopt },
            { "no piece set 10", "pieceType", "10", pieces, std::nullopt },
            { "flag stored as 0", "GameSounds", "0", sounds, std::nullopt },
            { "flag stored as 3", "GameSounds", "3", sounds, std::nullopt },
            { "flag stored as text", "GameSounds", "no", sounds, std::nullopt },
            { "number stored as text", "pieceType", "3x", pieces, std::nullopt },
        };
        for (const auto& row : rows) {
            Storage storage;
            // Read before loading, so for a refused value the expectation is whatever this fresh
            // object started with.
            const double before = row.field(storage.settings);
            storage.defaults.setValue(row.key, row.stored);
            storage.storage.loadAllSettings();
            EXPECT_EQ(row.field(storage.settings), row.expected.value_or(before)) << row.name;
        }
    }

    // With no keys at all, loading must change nothing. A missing key is not the same as off:
    // GameSounds has to stay true.
    TEST(SettingsStorage, EmptyStoreKeepsEveryDefault)
    {
        Storage storage;
        storage.storage.loadAllSettings();
        for (const auto& flag : flagKeys)
            EXPECT_EQ((storage.settings.*flag.get)(), flag.defaultValue) << flag.key;
        EXPECT_EQ(storage.settings.fontSize(), 22);
        EXPECT_EQ(storage.settings.boardColorType(), 7);
        EXPECT_EQ(storage.settings.boardBackground(), 9);
        EXPECT_EQ(storage.settings.pieceType(), 5);
        EXPECT_EQ(storage.settings.largeObservedBoards(), 3);
        // These are the fields of the custom pair. They are not the colours in use, because the
        // default colour type is 7 and not 0.
        EXPECT_EQ(storage.settings.lightSquareColor(), (platform::Color { 220, 240, 255, 255 }));
        EXPECT_EQ(storage.settings.darkSquareColor(), (platform::Color { 14, 114, 199, 255 }));
    }

    TEST(SettingsStorage, UnreadableStoredColourKeepsTheValue)
    {
        Storage storage;
        // Five hex digits cannot make up the four two-digit channels that saving writes, so the
        // text is refused and the colour keeps its default.
        storage.defaults.setValue("lightsquarecolor", "#12345");
        storage.storage.loadAllSettings();
        EXPECT_EQ(storage.settings.lightSquareColor(), (platform::Color { 220, 240, 255, 255 }));
    }

    // A store that remembers the keys written before and after it was asked to write itself out.
    class WriteOutDefaults : public platform::MemoryUserDefaults {
    public:
        // Files the key under one of two lists depending on whether synchronize has already run,
        // which is how a test can see the order of writing and flushing. The key is copied into a
        // string because a string_view does not own its text.
        void setValue(std::string_view key, std::string_view value) override
        {
            (synchronized ? afterWriteOut : written).emplace_back(key);
            // The write must still reach the base class, since value() and size() are answered
            // from there.
            MemoryUserDefaults::setValue(key, value);
        }
        void synchronize() override { synchronized = true; }

        std::vector<std::string> written;
        std::vector<std::string> afterWriteOut;
        bool synchronized = false;
    };

    // The checks only prove the exact set of keys together: each expected key is present, the
    // store holds no more than that number, and the number of writes is the same. With 19 flags
    // and 7 other values that number is 26.
    TEST(SettingsStorage, SavingWritesExactlyTheStoredKeysThenWritesTheStoreOut)
    {
        WriteOutDefaults defaults;
        SharedSettings settings;
        SettingsStorage storage(defaults, settings);
        storage.saveAllSettings();
        for (const char* key : storedKeys)
            EXPECT_TRUE(defaults.value(key)) << key;
        EXPECT_EQ(defaults.size(), std::size(storedKeys));
        // A key written twice would leave the store at 26 entries but raise this count to 27.
        EXPECT_EQ(defaults.written.size(), std::size(storedKeys));
        EXPECT_TRUE(defaults.synchronized);
        // A write made after synchronize would not be covered by that flush, so it has to be the
        // last step of saving.
        EXPECT_TRUE(defaults.afterWriteOut.empty());
    }

    // Loads twice, first without a listener and then with one. Only a valid stored choice is
    // reported: 2 gives Split Chat and 1 gives Channels, while an absent key or a 7 reports
    // nothing even though the setting still has its default.
    TEST(SettingsStorage, StoredChannelListChoiceRetitlesTabTwoOnceItExists)
    {
        struct Row {
            const char* name;
            // Empty means the key is never written, which is a different case from a key with an
            // invalid value.
            std::optional<const char*> stored;
            std::vector<std::string> titles;
        };
        const Row rows[] = {
            { "split console", "2", { "Split Chat" } },
            { "channel list", "1", { "Channels" } },
            { "nothing stored", std::nullopt, {} },
            { "invalid value", "7", {} },
        };
        for (const auto& row : rows) {
            Storage storage;
            if (row.stored)
                storage.defaults.setValue("UseChannelList", *row.stored);
            // The first load runs before the tab bar exists and titles nothing.
            storage.storage.loadAllSettings();
            std::vector<std::string> titles;
            // The lambda holds titles by reference, so titles has to outlive the load that
            // follows.
            storage.storage.setTabTitleListener(
                [&](const std::string& title) { titles.push_back(title); });
            storage.storage.loadAllSettings();
            // Comparing the whole list also catches a title that is reported twice in one load.
            EXPECT_EQ(titles, row.titles) << row.name;
        }
    }

} // namespace
} // namespace corvane::settings
