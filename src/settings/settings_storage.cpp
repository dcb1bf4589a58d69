/*
 * Copies preferences between the settings object and the user defaults. Two tables tie each flag
 * or ranged number to its key, getter and setter, and loading and saving both loop over them, so
 * the two directions cannot drift apart. Colours, the board colour type and the font size need a
 * conversion and are handled by hand. Loading checks each value before it touches the settings
 * object; saving writes everything and then synchronizes once.
 */
#include "settings/settings_storage.h"

#include "platform/localized.h"

#include <array>
#include <cmath>

namespace corvane::settings {

namespace {

    // Stored booleans: 1 is yes, 2 is no.
    constexpr long long storedYes = 1;
    // A stored 0 is neither yes nor no, so loading ignores it and the flag keeps its current
    // value.
    constexpr long long storedNo = 2;

    // One row serves both directions through its member pointers, so a new flag needs only an
    // entry in the table below.
    struct StoredFlag {
        std::string_view key;
        bool (SharedSettings::*get)() const;
        void (SharedSettings::*set)(bool);
    };
    // The keys are the stored format, mixed capitals included: a respelled key would no longer
    // find the value saved under the old one.
    constexpr std::array<StoredFlag, 19> storedFlags { {
        { "GameSounds", &SharedSettings::gameSounds, &SharedSettings::setGameSounds },
        { "agreetoeula", &SharedSettings::agreedToEula, &SharedSettings::setAgreedToEula },
        { "ShowControlBar", &SharedSettings::showControlBar, &SharedSettings::setShowControlBar },
        { "UseChannelList", &SharedSettings::useChannelsList, &SharedSettings::setUseChannelsList },
        { "ObservationSounds", &SharedSettings::observationSounds,
            &SharedSettings::setObservationSounds },
        { "SplitBoard", &SharedSettings::splitBoard, &SharedSettings::setSplitBoard },
        { "ChannelsInGameConsole", &SharedSettings::channelsInGameConsole,
            &SharedSettings::setChannelsInGameConsole },
        { "NotifyInGameConsole", &SharedSettings::notifyInGameConsole,
            &SharedSettings::setNotifyInGameConsole },
        { "TellsInGameConsole", &SharedSettings::tellsInGameConsole,
            &SharedSettings::setTellsInGameConsole },
        { "TimeStampChat", &SharedSettings::timeStampChat, &SharedSettings::setTimeStampChat },
        { "ShowPopups", &SharedSettings::showPopups, &SharedSettings::setShowPopups },
        { "OtherSounds", &SharedSettings::otherSounds, &SharedSettings::setOtherSounds },
        { "showStatusBar", &SharedSettings::showStatusBar, &SharedSettings::setShowStatusBar },
        { "sendILoggedOn", &SharedSettings::sendILoggedOn, &SharedSettings::setSendILoggedOn },
        { "lockScreen", &SharedSettings::lockScreen, &SharedSettings::setLockScreen },
        { "savePass", &SharedSettings::saveNamePass, &SharedSettings::setSaveNamePass },
        { "autoQueen", &SharedSettings::autoQueen, &SharedSettings::setAutoQueen },
        { "dragMove", &SharedSettings::dragMove, &SharedSettings::setDragMove },
        { "preMove", &SharedSettings::preMove, &SharedSettings::setPreMove },
    } };

    // Stored whole numbers, read back only within their range.
    struct StoredNumber {
        std::string_view key;
        int (SharedSettings::*get)() const;
        void (SharedSettings::*set)(int);
        // Both ends are inclusive. A number outside them is skipped on loading, not clamped.
        int lowest;
        int highest;
    };
    constexpr std::array<StoredNumber, 3> storedNumbers { {
        { "largerObserveBoards2", &SharedSettings::largeObservedBoards,
            &SharedSettings::setLargeObservedBoards, 1, 4 },
        { "boardBackgroundType", &SharedSettings::boardBackground,
            &SharedSettings::setBoardBackground, 1, SharedSettings::boardBackgroundMax() },
        { "pieceType", &SharedSettings::pieceType, &SharedSettings::setPieceType, 1,
            SharedSettings::maxPieces() },
    } };

    // The custom colours (board colour type 0) are stored as one past the fixed schemes, because a
    // stored 0 cannot be told apart from a missing key.
    constexpr std::string_view boardColorTypeKey = "boardColorType";
    // With seven fixed schemes the custom colours are stored as 8. Raising the number of schemes
    // moves this value, so an 8 stored earlier would then select a fixed scheme.
    constexpr int storedCustomBoardColors = SharedSettings::boardColorMax() + 1;
    constexpr std::string_view fontSizeKey = "fontSize";
    constexpr std::string_view lightSquareKey = "lightsquarecolor";
    constexpr std::string_view darkSquareKey = "darksquarecolor";
    // Has to match the key in the flag table, because loading reads it a second time for the tab
    // title.
    constexpr std::string_view useChannelListKey = "UseChannelList";

} // namespace

// Only keeps references, so both objects have to outlive this one; nothing is read until
// loadAllSettings() is called.
SettingsStorage::SettingsStorage(platform::UserDefaults& defaults, SharedSettings& settings)
    : defaults_(defaults)
    , settings_(settings)
{
}

void SettingsStorage::loadAllSettings()
{
    if (const auto stored = defaults_.value(lightSquareKey)) {
        // Text that does not parse as a colour leaves the current one in place, just as a missing
        // key does.
        if (const auto color = platform::Color::fromText(*stored))
            settings_.setLightSquareColor(*color);
    }
    if (const auto stored = defaults_.value(darkSquareKey)) {
        if (const auto color = platform::Color::fromText(*stored))
            settings_.setDarkSquareColor(*color);
    }
    loadFlagsAndNumbers();
}

void SettingsStorage::saveAllSettings()
{
    defaults_.setValue(lightSquareKey, settings_.lightSquareColor().toText());
    defaults_.setValue(darkSquareKey, settings_.darkSquareColor().toText());
    saveFlagsAndNumbers();
    // Comes last so that it covers the colours as well as the flags and numbers.
    defaults_.synchronize();
}

void SettingsStorage::loadFlagsAndNumbers()
{
    auto& settings = settings_;
    for (const auto& flag : storedFlags) {
        const auto stored = defaults_.integer(flag.key);
        // An empty optional equals neither constant, so the dereference is reached only with a
        // value present: 1 sets true, 2 sets false.
        if (stored == storedYes || stored == storedNo)
            (settings.*flag.set)(*stored == storedYes);
    }
    // The listener hears only of a valid stored choice, so it has to be set before loading, and
    // with nothing stored the tab keeps its title.
    if (tabTitleListener_) {
        const auto stored = defaults_.integer(useChannelListKey);
        if (stored == storedNo)
            tabTitleListener_("Split Chat");
        else if (stored == storedYes)
            tabTitleListener_(platform::localized("Channels"));
    }
    for (const auto& number : storedNumbers) {
        const auto stored = defaults_.integer(number.key);
        // The range is checked on the wide integer first, so the cast to int cannot cut off an
        // oversized value and make it look valid.
        if (stored && *stored >= number.lowest && *stored <= number.highest)
            (settings.*number.set)(static_cast<int>(*stored));
    }
    // Undoes the shift made on saving: with seven schemes, 8 becomes type 0, 3 stays 3, and 0 or 9
    // is ignored.
    if (const auto stored = defaults_.integer(boardColorTypeKey);
        stored && *stored >= 1 && *stored <= storedCustomBoardColors)
        settings.setBoardColorType(
            *stored == storedCustomBoardColors ? 0 : static_cast<int>(*stored));
    if (const auto stored = defaults_.integer(fontSizeKey); stored
        && *stored >= SharedSettings::fontMinSize() && *stored <= SharedSettings::fontMaxSize())
        settings.setFontSize(static_cast<double>(*stored));
}

void SettingsStorage::saveFlagsAndNumbers()
{
    const auto& settings = settings_;
    for (const auto& flag : storedFlags)
        defaults_.setInteger(flag.key, (settings.*flag.get)() ? storedYes : storedNo);
    for (const auto& number : storedNumbers)
        defaults_.setInteger(number.key, (settings.*number.get)());
    const int boardColorType = settings.boardColorType();
    defaults_.setInteger(
        boardColorTypeKey, boardColorType == 0 ? storedCustomBoardColors : boardColorType);
    // Only whole points are stored: 14.7 is saved as 14 and comes back as 14.0 on the next load,
    // while the settings object keeps its fraction until then.
    defaults_.setInteger(fontSizeKey, static_cast<long long>(std::trunc(settings.fontSize())));
}

} // namespace corvane::settings
