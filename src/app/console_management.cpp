/*
 * Holds one colour per chat-type slot and the list of split channels, and carries the colours and
 * the client's settings to and from the stored defaults. A type's text leads to its slot through
 * its number or the table of named slots, and the same text is the key its colour is stored under.
 * Loading and saving walk the same tables of keys, getters and setters, and both do nothing while
 * mySettings_ is null. A missing value leaves what is in memory.
 */
#include "app/console_management.h"

#include "app/shared_settings.h"
#include "platform/localized.h"

#include <array>
#include <cmath>

namespace corvane::app {

namespace {

    // Marks a slot with no colour chosen: getColor answers nothing for it, so a pure black picked
    // by the user counts as unset too.
    constexpr platform::Color black { 0, 0, 0, 255 };

    // The named chat types in the order they are matched, with their slots.
    struct NamedSlot {
        std::string_view type;
        int slot;
    };
    // Read in both directions: getColor goes from type to slot, getColorTypeFromNumber from slot
    // to type. Changing a type's text would leave its saved colour behind under the old key.
    constexpr std::array<NamedSlot, 7> namedSlots { {
        { chat_type::serverText, consoleManagement::lineNumber() },
        { chat_type::typedText, consoleManagement::typedNumber() },
        { chat_type::botTell, consoleManagement::qtellNumber() },
        { chat_type::shout, consoleManagement::shoutNumber() },
        { chat_type::sShout, consoleManagement::sshoutNumber() },
        { chat_type::tell, consoleManagement::tellNumber() },
        { chat_type::notify, consoleManagement::notifyNumber() },
    } };

    // Stored booleans: 1 is yes, 2 is no.
    constexpr long long storedYes = 1;
    constexpr long long storedNo = 2;

    struct StoredFlag {
        std::string_view key;
        bool (SharedSettings::*get)() const;
        void (SharedSettings::*set)(bool);
    };
    // The size must equal the number of rows: spare entries would hold null member pointers, which
    // the load and save loops would call.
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
        // Both bounds are inclusive; a stored number outside them is ignored, not clamped.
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
    constexpr int storedCustomBoardColors = SharedSettings::boardColorMax() + 1;
    constexpr std::string_view fontSizeKey = "fontSize";
    constexpr std::string_view lightSquareKey = "lightsquarecolor";
    constexpr std::string_view darkSquareKey = "darksquarecolor";
    constexpr std::string_view useChannelListKey = "UseChannelList";

    std::string trimmedUpper(std::string_view text)
    {
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        while (!text.empty() && blank(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && blank(text.back()))
            text.remove_suffix(1);
        std::string upper(text);
        for (auto& c : upper) {
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        }
        return upper;
    }

    // The leading hexadecimal digits of a two-character component; none read as 0.
    std::uint8_t hexComponent(std::string_view pair)
    {
        int value = 0;
        for (const char c : pair) {
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            // Stops at the first character that is not a digit and keeps what came before: "A7"
            // gives 10 * 16 + 7 = 167, "1G" gives 1, "G1" gives 0. Letters must be upper case
            // already, and two digits cannot pass 255.
            if (digit < 0)
                break;
            value = value * 16 + digit;
        }
        return static_cast<std::uint8_t>(value);
    }

} // namespace

// Each slot starts as black, which means no colour chosen, and "*" becomes the single split piece.
consoleManagement::consoleManagement(platform::UserDefaults& defaults)
    : defaults_(defaults)
{
    channelColorsArray_.fill(colorWithHexString("000000"));
    setSplit_Channels("*");
}

// Replaces the list with the pieces between single spaces, empty ones included: "1 50" gives "1"
// and "50", two spaces in a row give an empty piece between them, and empty text gives one empty
// piece. A repeated piece stays twice in splitChannels_ but once in the dictionary that
// isSplitChannel reads.
void consoleManagement::setSplit_Channels(std::string_view text)
{
    splitChannels_.clear();
    splitChannelDictionary_.clear();
    while (true) {
        const auto blank = text.find(' ');
        const auto piece = std::string(text.substr(0, blank));
        splitChannels_.push_back(piece);
        splitChannelDictionary_.insert_or_assign(piece, piece);
        if (blank == std::string_view::npos)
            break;
        text.remove_prefix(blank + 1);
    }
}

// A gameList entry stands for all game-prefixed types at once. Otherwise a type must equal a piece
// in full, so "5" does not match "50", and "*" is compared as plain text.
bool consoleManagement::isSplitChannel(std::string_view type) const
{
    if (type.starts_with(chat_type::gamePrefix)
        && splitChannelDictionary_.contains(chat_type::gameList))
        return true;
    return splitChannelDictionary_.contains(type);
}

// Answers nothing for a slot that is still black or a type that has no slot. The number is tried
// first, then the game prefix, then the names, so "50" goes straight to slot 50.
std::optional<platform::Color> consoleManagement::getColor(std::string_view type) const
{
    const auto chosen = [&](int slot) -> std::optional<platform::Color> {
        // The index is not checked, so the calls below must pass slots inside the array: 1 to 399,
        // or one from namedSlots.
        const auto& color = channelColorsArray_[static_cast<std::size_t>(slot)];
        if (color == black)
            return std::nullopt;
        return color;
    };
    const int number = chatTypeNumber(type);
    if (number >= 1 && number <= 399)
        return chosen(number);
    // Game-list rows are drawn in black whatever the console's default is.
    if (type.starts_with(chat_type::gamePrefix))
        return black;
    for (const auto& named : namedSlots) {
        if (type == named.type)
            return chosen(named.slot);
    }
    return std::nullopt;
}

// Reads six hexadecimal digits, with or without 0x, as an opaque colour: "0xffad64" becomes
// FFAD64, then 255, 173 and 100. Any other length gives the fallback, but six characters with a
// wrong digit do not: "12G034" gives 18, 0 and 52.
platform::Color consoleManagement::colorWithHexString(std::string_view text)
{
    constexpr platform::Color fallback { 255, 173, 100, 255 };
    std::string digits = trimmedUpper(text);
    if (digits.size() > 5 && digits.starts_with("0X"))
        digits.erase(0, 2);
    if (digits.size() != 6)
        return fallback;
    const std::string_view view(digits);
    return { hexComponent(view.substr(0, 2)), hexComponent(view.substr(2, 2)),
        hexComponent(view.substr(4, 2)), 255 };
}

// The reverse of the lookup in getColor: a named slot gives its type, an unnamed slot 50 gives
// "50".
std::string consoleManagement::getColorTypeFromNumber(int slot)
{
    for (const auto& named : namedSlots) {
        if (slot == named.slot)
            return std::string(named.type);
    }
    return std::to_string(slot);
}

void consoleManagement::saveAColor(const platform::Color& color, std::string_view key)
{
    defaults_.setValue(key, color.toText());
}

std::optional<platform::Color> consoleManagement::getAColor(std::string_view key) const
{
    const auto stored = defaults_.value(key);
    if (!stored)
        return std::nullopt;
    return platform::Color::fromText(*stored);
}

// The two helpers use mySettings_ without checking it, so this test guards them. It also means
// that channel colours are not loaded before there are settings.
void consoleManagement::loadAllSettings()
{
    if (mySettings_ == nullptr)
        return;
    loadColors();
    loadFlagsAndNumbers();
}

void consoleManagement::saveAllSettings()
{
    if (mySettings_ == nullptr)
        return;
    saveColors();
    saveFlagsAndNumbers();
    defaults_.synchronize();
}

void consoleManagement::loadColors()
{
    for (int slot = 0; slot < max(); ++slot) {
        // A slot with no stored colour keeps its current one; it is not reset to black.
        if (const auto color = getAColor(getColorTypeFromNumber(slot)))
            channelColorsArray_[static_cast<std::size_t>(slot)] = *color;
    }
    if (const auto color = getAColor(lightSquareKey))
        mySettings_->setLightSquareColor(*color);
    if (const auto color = getAColor(darkSquareKey))
        mySettings_->setDarkSquareColor(*color);
}

void consoleManagement::saveColors()
{
    for (int slot = 0; slot < max(); ++slot) {
        const auto type = getColorTypeFromNumber(slot);
        if (const auto color = getColor(type))
            saveAColor(*color, type);
        else if (slot >= 1 && slot < max() - 1)
            // Black means no colour chosen: a colour stored earlier must not come back.
            defaults_.removeValue(type);
    }
    // Stored even when black, which is an ordinary colour for a square.
    saveAColor(mySettings_->lightSquareColor(), lightSquareKey);
    saveAColor(mySettings_->darkSquareColor(), darkSquareKey);
}

void consoleManagement::loadFlagsAndNumbers()
{
    auto& settings = *mySettings_;
    for (const auto& flag : storedFlags) {
        const auto stored = defaults_.integer(flag.key);
        // A missing key, or a number other than 1 and 2, leaves the setting as it is.
        if (stored == storedYes || stored == storedNo)
            (settings.*flag.set)(*stored == storedYes);
    }
    // Reads the key of the UseChannelList flag a second time, for the tab's title; with neither
    // yes nor no stored, the listener is not called.
    if (tabTitleListener_) {
        const auto stored = defaults_.integer(useChannelListKey);
        if (stored == storedNo)
            tabTitleListener_("Split Chat");
        else if (stored == storedYes)
            tabTitleListener_(platform::localized("Channels"));
    }
    for (const auto& number : storedNumbers) {
        const auto stored = defaults_.integer(number.key);
        // Checked before the cast to int, so a number too big for an int is refused instead of
        // wrapping into the range.
        if (stored && *stored >= number.lowest && *stored <= number.highest)
            (settings.*number.set)(static_cast<int>(*stored));
    }
    // Undoes the shift made on saving: boardColorMax() + 1 becomes 0 again, 1 to boardColorMax()
    // stand for themselves, and 0 is refused.
    if (const auto stored = defaults_.integer(boardColorTypeKey);
        stored && *stored >= 1 && *stored <= storedCustomBoardColors)
        settings.setBoardColorType(
            *stored == storedCustomBoardColors ? 0 : static_cast<int>(*stored));
    if (const auto stored = defaults_.integer(fontSizeKey); stored
        && *stored >= SharedSettings::fontMinSize() && *stored <= SharedSettings::fontMaxSize())
        settings.setFontSize(static_cast<double>(*stored));
}

void consoleManagement::saveFlagsAndNumbers()
{
    const auto& settings = *mySettings_;
    for (const auto& flag : storedFlags)
        defaults_.setInteger(flag.key, (settings.*flag.get)() ? storedYes : storedNo);
    for (const auto& number : storedNumbers)
        defaults_.setInteger(number.key, (settings.*number.get)());
    const int boardColorType = settings.boardColorType();
    defaults_.setInteger(
        boardColorTypeKey, boardColorType == 0 ? storedCustomBoardColors : boardColorType);
    // The fraction is cut off, so a size of 12.5 is stored as 12 and loads as 12 if the limits
    // allow it.
    defaults_.setInteger(fontSizeKey, static_cast<long long>(std::trunc(settings.fontSize())));
}

} // namespace corvane::app
