// What each Settings row does to the settings, to what is stored and to the rest of the program
// (through the tab's hooks). Stored keys and values are written out literally.
#include "settings/settings_editor.h"

#include "platform/screen_saver_inhibitor.h"
#include "platform/user_defaults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corvane::settings {
namespace {

    using Id = SettingsRowId;

    // Gives each test its own store, settings and editor, with hooks that write their names into
    // calls. Members are built in the order they are declared, so the editor must stay last: its
    // constructor takes the others and already sets the screen saver from the settings.
    class SettingsEditorTest : public ::testing::Test {
    protected:
        // The hooks capture this and so must not be called after the fixture is gone. The guest
        // hook reads the flag at each call, which lets a test change guest after the editor is
        // built. Designated initializers have to follow the order in which SettingsTabHooks
        // declares its members.
        SettingsTabHooks recordingHooks()
        {
            return {
                .openChatColors = [this] { calls.push_back("openChatColors"); },
                .removeAllPopups = [this] { calls.push_back("removeAllPopups"); },
                .retitleChatTab
                = [this](const std::string& title) { calls.push_back("retitle " + title); },
                .clearSplitChatTypes = [this] { calls.push_back("clearSplitChatTypes"); },
                .clearListChannel = [this] { calls.push_back("clearListChannel"); },
                .askChatPolicyAgreement =
                    [this](std::function<void(bool)> answer) {
                        calls.push_back("askChatPolicyAgreement");
                        // Keeping the callback leaves the dialog open until the test calls
                        // answerPolicy, so the state in between can be checked.
                        answerPolicy = std::move(answer);
                    },
                .reloadChatColors = [this] { calls.push_back("reloadChatColors"); },
                .guest = [this] { return guest; },
            };
        }

        // Empty when no integer is stored; an empty optional equals no number, so a missing key
        // fails a comparison.
        std::optional<long long> stored(const char* key) const { return defaults.integer(key); }

        platform::MemoryUserDefaults defaults;
        SharedSettings settings;
        SettingsStorage storage { defaults, settings };
        platform::MemoryScreenSaverInhibitor screenSaver;
        std::vector<std::string> calls;
        std::function<void(bool)> answerPolicy;
        bool guest = false;
        SettingsEditor editor { settings, storage, defaults, screenSaver, recordingHooks() };
    };

    TEST_F(SettingsEditorTest, EachSwitchStoresItsKeyAtOnce)
    {
        struct Row {
            const char* name;
            Id id;
            const char* key;
            // Stored for the switch turned on; off stores the other of 1 and 2.
            long long storedOn;
        };
        const Row rows[] = {
            { "tells", Id::TellsInGameConsole, "TellsInGameConsole", 1 },
            { "notify", Id::NotifyInGameConsole, "NotifyInGameConsole", 1 },
            { "channels", Id::ChannelsInGameConsole, "ChannelsInGameConsole", 1 },
            { "split board", Id::SplitBoard, "SplitBoard", 1 },
            { "timestamp", Id::TimeStampChat, "TimeStampChat", 1 },
            { "status", Id::ShowStatusBar, "showStatusBar", 1 },
            { "channel list", Id::ChannelListStyle, "UseChannelList", 1 },
            { "auto queen", Id::AutoQueen, "autoQueen", 1 },
            { "drag", Id::DragMove, "dragMove", 1 },
            { "premove", Id::PreMove, "preMove", 1 },
            { "popups", Id::ChallengePopups, "ShowPopups", 1 },
            { "game sounds", Id::GameSounds, "GameSounds", 1 },
            { "other sounds", Id::OtherSounds, "OtherSounds", 1 },
            { "observation sounds", Id::ObservationSounds, "ObservationSounds", 1 },
            { "alias", Id::LogOnAlias, "sendILoggedOn", 1 },
            { "screen lock, inverted", Id::DisableScreenLocking, "lockScreen", 2 },
        };
        for (const auto& row : rows) {
            // Setting both states means that at least one of the two is a real change, whatever
            // the default was.
            for (const bool on : { true, false }) {
                EXPECT_EQ(editor.setSwitch(row.id, on), on) << row.name;
                EXPECT_EQ(editor.switchIsOn(row.id), on) << row.name;
                // 3 - storedOn swaps 1 and 2. Disable Screen Locking is the inverted row: its key
                // says whether the screen locks, so on stores 2 and off stores 3 - 2 = 1.
                EXPECT_EQ(stored(row.key), on ? row.storedOn : 3 - row.storedOn) << row.name;
            }
        }
    }

    TEST_F(SettingsEditorTest, PopupsOffEmptiesTheQueueAndOnBringsNothingBack)
    {
        editor.setSwitch(Id::ChallengePopups, false);
        EXPECT_EQ(stored("ShowPopups"), 2);
        EXPECT_EQ(calls, std::vector<std::string> { "removeAllPopups" });
        // Emptied so that the last check speaks only for switching on.
        calls.clear();
        editor.setSwitch(Id::ChallengePopups, true);
        EXPECT_EQ(stored("ShowPopups"), 1);
        EXPECT_TRUE(calls.empty());
    }

    // Comparing whole vectors checks the order too: the tab gets its new title before the clearing
    // hook runs.
    TEST_F(SettingsEditorTest, ChannelListStyleRetitlesTabTwoAndClearsTheOtherView)
    {
        editor.setSwitch(Id::ChannelListStyle, false);
        EXPECT_EQ(
            calls, (std::vector<std::string> { "retitle Split Chat", "clearSplitChatTypes" }));
        calls.clear();
        editor.setSwitch(Id::ChannelListStyle, true);
        EXPECT_EQ(calls, (std::vector<std::string> { "retitle Channels", "clearListChannel" }));
        // The drag-move switch is a separate setting however the rows are built.
        EXPECT_EQ(editor.switchIsOn(Id::DragMove), settings.dragMove());
        // Flipping drag move must leave the channel list on, which would fail if the two rows
        // shared one setting.
        editor.setSwitch(Id::DragMove, !settings.dragMove());
        EXPECT_TRUE(settings.useChannelsList());
    }

    TEST_F(SettingsEditorTest, AGuestsChatLockReturnsToOff)
    {
        guest = true;
        EXPECT_FALSE(editor.switchIsOn(Id::LockChat));
        // setSwitch() returns what the switch should now show, not what was asked for: a guest
        // asks for on and gets off.
        EXPECT_FALSE(editor.setSwitch(Id::LockChat, true));
        // The lock depends on the guest argument as well as on the agreement, so a guest's chat is
        // unlocked although agreedToEula() is false.
        EXPECT_FALSE(settings.lockChat(guest));
        EXPECT_FALSE(settings.agreedToEula());
        EXPECT_EQ(stored("agreetoeula"), 2) << "saved all the same, nothing changed";
        EXPECT_TRUE(calls.empty());
    }

    TEST_F(SettingsEditorTest, AMemberLocksChatAtOnceAndUnlocksOnlyByAgreeing)
    {
        // For a member the lock is the opposite of the agreement. Starting from agreed means
        // unlocked, so the next call is a real change: it takes the agreement back and stores 2
        // without asking.
        settings.setAgreedToEula(true);
        EXPECT_TRUE(editor.setSwitch(Id::LockChat, true));
        EXPECT_EQ(stored("agreetoeula"), 2);

        int redraws = 0;
        editor.setRowsChangedListener([&] { ++redraws; });
        EXPECT_FALSE(editor.setSwitch(Id::LockChat, false)) << "shows off while the dialog is open";
        EXPECT_EQ(calls, std::vector<std::string> { "askChatPolicyAgreement" });
        EXPECT_EQ(stored("agreetoeula"), 2);
        // The switch shows off, but the setting is still locked; only a yes to the dialog may
        // change it.
        EXPECT_TRUE(settings.lockChat(false));

        // A cancel leaves the settings alone, yet the rows must be redrawn, because the switch was
        // left showing off.
        answerPolicy(false);
        EXPECT_EQ(redraws, 1);
        EXPECT_TRUE(editor.switchIsOn(Id::LockChat)) << "a cancel shows the lock again";
        EXPECT_EQ(stored("agreetoeula"), 2);

        // Asks anew, so answerPolicy now holds the callback of a second dialog.
        editor.setSwitch(Id::LockChat, false);
        answerPolicy(true);
        EXPECT_FALSE(editor.switchIsOn(Id::LockChat));
        EXPECT_EQ(stored("agreetoeula"), 1);
        // No new dialog was opened, so this is the callback that has already been given a yes.
        // Taking the agreement back here would store 2.
        answerPolicy(false);
        EXPECT_EQ(stored("agreetoeula"), 1) << "a second answer to one dialog changes nothing";
    }

    TEST_F(SettingsEditorTest, WithoutADialogTheChatLockStays)
    {
        // With empty hooks there is nobody to ask, so unlocking can't be agreed to and the switch
        // goes back to on. New settings start out locked, which is why no locking step comes
        // first.
        SettingsEditor withoutHooks(settings, storage, defaults, screenSaver, {});
        EXPECT_TRUE(withoutHooks.setSwitch(Id::LockChat, false));
        EXPECT_TRUE(settings.lockChat(false));
    }

    TEST_F(SettingsEditorTest, AnAnswerAfterTheEditorIsGoneIsDropped)
    {
        // Declared outside the block so that the callback outlives the editor that made it.
        std::function<void(bool)> late;
        {
            SettingsTabHooks hooks;
            hooks.askChatPolicyAgreement
                = [&](std::function<void(bool)> answer) { late = std::move(answer); };
            SettingsEditor shortLived(settings, storage, defaults, screenSaver, std::move(hooks));
            shortLived.setSwitch(Id::LockChat, false);
        }
        // The editor is destroyed by now, but settings belongs to the fixture, so a yes that still
        // got through would show as an unlocked chat.
        late(true);
        EXPECT_TRUE(settings.lockChat(false));
    }

    TEST_F(SettingsEditorTest, FontSizeKeepsItsFractionUntilReadBack)
    {
        // The exact size stays in memory, while the store gets a whole number with the fraction
        // cut off: 18, where rounding would give 19.
        editor.setFontSize(18.7);
        EXPECT_EQ(settings.fontSize(), 18.7);
        EXPECT_EQ(stored("fontSize"), 18);
        // Reading back replaces 18.7 with the stored 18 and also has the chat colours reloaded.
        editor.reload();
        EXPECT_EQ(settings.fontSize(), 18);
        EXPECT_EQ(calls, std::vector<std::string> { "reloadChatColors" });

        // Too large a size is capped, not ignored; if it were ignored, 18 would remain.
        editor.setFontSize(60);
        EXPECT_EQ(settings.fontSize(), SharedSettings::fontMaxSize());
    }

    TEST_F(SettingsEditorTest, PickerRowsStoreTheirValues)
    {
        struct Row {
            const char* name;
            Id id;
            int row;
            const char* key;
            long long storedValue;
            // A pointer to the getter lets one loop read a different setting for each row.
            int (SharedSettings::*get)() const;
            int value;
        };
        // Pieces, backgrounds and board sizes count from 1, so row 9 is stored as 10. Board
        // colours use the row number itself, except that Custom, row 0, is stored as 8 while the
        // setting reads 0. The loop also turns each value back into its row.
        const Row rows[] = {
            { "custom board colours", Id::BoardColors, 0, "boardColorType", 8,
                &SharedSettings::boardColorType, 0 },
            { "last board colours", Id::BoardColors, 7, "boardColorType", 7,
                &SharedSettings::boardColorType, 7 },
            { "first pieces", Id::Pieces, 0, "pieceType", 1, &SharedSettings::pieceType, 1 },
            { "last background", Id::BoardBackground, 9, "boardBackgroundType", 10,
                &SharedSettings::boardBackground, 10 },
            { "largest boards", Id::ObservationBoardSize, 3, "largerObserveBoards2", 4,
                &SharedSettings::largeObservedBoards, 4 },
        };
        for (const auto& row : rows) {
            editor.choosePickerRow(row.id, row.row);
            EXPECT_EQ(stored(row.key), row.storedValue) << row.name;
            EXPECT_EQ((settings.*row.get)(), row.value) << row.name;
            EXPECT_EQ(editor.pickerRow(row.id), row.row) << row.name;
        }
    }

    TEST_F(SettingsEditorTest, PickersShowTheDefaultsAndIgnoreRowsTheyDoNotHave)
    {
        // Nothing is stored yet, so these are the default settings turned into rows: pieceType 5
        // minus its offset of 1 is row 4.
        EXPECT_EQ(editor.pickerRow(Id::Pieces), 4);
        EXPECT_EQ(editor.pickerRow(Id::BoardColors), 7);
        EXPECT_EQ(editor.pickerRow(Id::BoardBackground), 8);
        EXPECT_EQ(editor.pickerRow(Id::ObservationBoardSize), 2);
        // The nine piece sets are rows 0 to 8, so 9 and -1 lie just outside. Neither may change
        // the setting or write the key.
        editor.choosePickerRow(Id::Pieces, 9);
        editor.choosePickerRow(Id::Pieces, -1);
        EXPECT_EQ(settings.pieceType(), 5);
        EXPECT_FALSE(stored("pieceType"));
        // Set directly, past the picker's own check: 0 minus the offset gives -1, which matches no
        // row.
        settings.setPieceType(0);
        EXPECT_EQ(editor.pickerRow(Id::Pieces), -1);
    }

    TEST_F(SettingsEditorTest, ASquareColourIsStoredAndMakesTheCustomSchemeTheChosenOne)
    {
        int redraws = 0;
        editor.setRowsChangedListener([&] { ++redraws; });
        const platform::Color teal { 0, 128, 128, 255 };
        editor.setSquareColor(Id::LightSquareColor, teal);
        EXPECT_EQ(settings.lightSquareColor(), teal);
        // Written as red, green, blue and alpha in two hex digits each: 0, 128, 128, 255 becomes
        // 00 80 80 FF.
        EXPECT_EQ(defaults.value("lightsquarecolor"), "#008080FF");
        EXPECT_EQ(editor.pickerRow(Id::BoardColors), 0) << "Custom";
        EXPECT_EQ(defaults.integer("boardColorType"), 8);
        EXPECT_EQ(settings.currentLightSquareColor(), teal) << "the pick shows on the boards";
        // Only the picked colour changes; the dark square keeps its default until it is set as
        // well.
        EXPECT_EQ(editor.squareColor(Id::DarkSquareColor), (platform::Color { 14, 114, 199, 255 }));
        EXPECT_EQ(redraws, 1) << "the Board Colors row shows Custom";

        editor.setSquareColor(Id::DarkSquareColor, teal);
        EXPECT_EQ(settings.currentDarkSquareColor(), teal);
        // The scheme doesn't change this time, so the listener isn't called again and the count
        // stays at 1.
        EXPECT_EQ(redraws, 1) << "already Custom";
    }

    TEST_F(SettingsEditorTest, TheScreenSaverFollowsTheScreenLockSetting)
    {
        EXPECT_FALSE(screenSaver.inhibited()) << "the screen locks by default";
        editor.setSwitch(Id::DisableScreenLocking, true);
        EXPECT_TRUE(screenSaver.inhibited());
        editor.setSwitch(Id::DisableScreenLocking, false);
        EXPECT_FALSE(screenSaver.inhibited());

        // Written straight into the store, so the editor learns of it only through reload().
        defaults.setInteger("lockScreen", 2);
        editor.reload();
        EXPECT_TRUE(screenSaver.inhibited()) << "a stored choice applies when read back";

        // A separate inhibitor, untouched so far, shows that the constructor itself applies the
        // setting; screenSaver is already on and would prove nothing.
        platform::MemoryScreenSaverInhibitor another;
        SettingsEditor atStart(settings, storage, defaults, another, {});
        EXPECT_TRUE(another.inhibited()) << "and when the tab is made";
    }

    TEST_F(SettingsEditorTest, ActionRowsCallTheirHookOrOpenThePrivacyPage)
    {
        editor.openChatColors();
        EXPECT_EQ(calls, std::vector<std::string> { "openChatColors" });
        // No address is stored in this fixture, so the editor passes on the placeholder.
        EXPECT_EQ(editor.privacyPageAddress(), "https://www.corvane.example/privacy");
    }

    TEST_F(SettingsEditorTest, ServerAddressesAreStoredForTheNextConnect)
    {
        EXPECT_EQ(editor.setServerAddress(Id::ServerSecondaryHost, "backup.example"), std::nullopt);
        EXPECT_EQ(defaults.value("ServerSecondaryHost"), "backup.example");
        EXPECT_EQ(editor.setServerAddress(Id::ServerPlainPort, "0"), ServerAddressRefusal::BadPort);
        // The refused "0" was not stored, and neither was an earlier port, so the placeholder is
        // read.
        EXPECT_EQ(editor.serverAddress(Id::ServerPlainPort), "5000");
    }

} // namespace
} // namespace corvane::settings
