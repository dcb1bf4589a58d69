/*
 * Turns actions on the settings rows into changes of the shared settings, followed by a save and
 * any side effect the row has. Rows that map to a single setting are looked up in two tables of
 * member pointers; the others have their own branches. Server addresses bypass the shared settings
 * and go straight to the user defaults. Unlocking chat is the one change that waits: it is made in
 * a callback when the user agrees, and the rows are then told to refresh. The hooks are optional
 * and are tested before each call.
 */
#include "settings/settings_editor.h"

#include "platform/localized.h"
#include "settings/privacy_page.h"

#include <algorithm>
#include <array>

namespace corvane::settings {

namespace {

    // The Board Colors choice of the custom pair of square colours.
    constexpr int customBoardColors = 0;

    using Id = SettingsRowId;

    // Switches that store their state in one setting and do nothing else.
    struct PlainSwitch {
        Id id;
        bool (SharedSettings::*get)() const;
        void (SharedSettings::*set)(bool);
    };
    // The size must equal the number of entries. A surplus slot would be zero-filled, and its null
    // member pointers would be called if its id matched a row.
    constexpr std::array<PlainSwitch, 14> plainSwitches { {
        { Id::TellsInGameConsole, &SharedSettings::tellsInGameConsole,
            &SharedSettings::setTellsInGameConsole },
        { Id::NotifyInGameConsole, &SharedSettings::notifyInGameConsole,
            &SharedSettings::setNotifyInGameConsole },
        { Id::ChannelsInGameConsole, &SharedSettings::channelsInGameConsole,
            &SharedSettings::setChannelsInGameConsole },
        { Id::SplitBoard, &SharedSettings::splitBoard, &SharedSettings::setSplitBoard },
        { Id::TimeStampChat, &SharedSettings::timeStampChat, &SharedSettings::setTimeStampChat },
        { Id::ShowStatusBar, &SharedSettings::showStatusBar, &SharedSettings::setShowStatusBar },
        { Id::AutoQueen, &SharedSettings::autoQueen, &SharedSettings::setAutoQueen },
        { Id::DragMove, &SharedSettings::dragMove, &SharedSettings::setDragMove },
        { Id::PreMove, &SharedSettings::preMove, &SharedSettings::setPreMove },
        { Id::ChallengePopups, &SharedSettings::showPopups, &SharedSettings::setShowPopups },
        { Id::GameSounds, &SharedSettings::gameSounds, &SharedSettings::setGameSounds },
        { Id::OtherSounds, &SharedSettings::otherSounds, &SharedSettings::setOtherSounds },
        { Id::ObservationSounds, &SharedSettings::observationSounds,
            &SharedSettings::setObservationSounds },
        { Id::LogOnAlias, &SharedSettings::sendILoggedOn, &SharedSettings::setSendILoggedOn },
    } };

    struct PickerSetting {
        Id id;
        int (SharedSettings::*get)() const;
        void (SharedSettings::*set)(int);
    };
    // The integers held here are stored values, not row numbers; pickerRow and choosePickerRow
    // convert with the picker's storedOffset.
    constexpr std::array<PickerSetting, 4> pickerSettings { {
        { Id::Pieces, &SharedSettings::pieceType, &SharedSettings::setPieceType },
        { Id::BoardColors, &SharedSettings::boardColorType, &SharedSettings::setBoardColorType },
        { Id::BoardBackground, &SharedSettings::boardBackground,
            &SharedSettings::setBoardBackground },
        { Id::ObservationBoardSize, &SharedSettings::largeObservedBoards,
            &SharedSettings::setLargeObservedBoards },
    } };

    // The entry of a row in one of the tables above, or null.
    template <typename Entry, std::size_t size>
    const Entry* entryFor(const std::array<Entry, size>& table, Id id)
    {
        const auto it = std::find_if(
            table.begin(), table.end(), [id](const Entry& entry) { return entry.id == id; });
        return it == table.end() ? nullptr : &*it;
    }

    // Empty for a row that holds no server address; serverAddress and setServerAddress rely on
    // that to leave other rows alone.
    std::optional<ServerAddressField> serverAddressField(Id id)
    {
        switch (id) {
        case Id::ServerPlainDomain:
            return ServerAddressField::PlainDomain;
        case Id::ServerPlainPort:
            return ServerAddressField::PlainPort;
        case Id::ServerMainHost:
            return ServerAddressField::MainHost;
        case Id::ServerMainPort:
            return ServerAddressField::MainPort;
        case Id::ServerSecondaryHost:
            return ServerAddressField::SecondaryHost;
        case Id::ServerSecondaryPort:
            return ServerAddressField::SecondaryPort;
        default:
            return std::nullopt;
        }
    }

} // namespace

// The settings, storage, defaults and inhibitor are kept by reference, so they must outlive the
// editor. self_ lets a late answer to the chat question find out whether the editor still exists.
SettingsEditor::SettingsEditor(SharedSettings& settings, SettingsStorage& storage,
    platform::UserDefaults& defaults, platform::ScreenSaverInhibitor& screenSaver,
    SettingsTabHooks hooks)
    : settings_(settings)
    , storage_(storage)
    , defaults_(defaults)
    , screenSaver_(screenSaver)
    , hooks_(std::move(hooks))
    , self_(std::make_shared<SettingsEditor*>(this))
{
    // The setting and the inhibitor have opposite senses: a screen that may lock means no
    // inhibition.
    screenSaver_.setInhibited(!settings_.lockScreen());
}

void SettingsEditor::reload()
{
    // Loading comes first because the inhibitor's state below is derived from the loaded
    // lockScreen value.
    storage_.loadAllSettings();
    if (hooks_.reloadChatColors)
        hooks_.reloadChatColors();
    screenSaver_.setInhibited(!settings_.lockScreen());
}

bool SettingsEditor::switchIsOn(SettingsRowId id) const
{
    switch (id) {
    case Id::LockChat:
        return settings_.lockChat(guest());
    case Id::ChannelListStyle:
        return settings_.useChannelsList();
    case Id::DisableScreenLocking:
        return !settings_.lockScreen();
    default:
        break;
    }
    // A row that is in neither the cases above nor the table reads as off.
    const PlainSwitch* entry = entryFor(plainSwitches, id);
    return entry && (settings_.*entry->get)();
}

bool SettingsEditor::setSwitch(SettingsRowId id, bool on)
{
    switch (id) {
    case Id::LockChat:
        // Returns at once because setLockChat saves for itself and decides what the switch shows,
        // which can differ from the stored value while the question is open.
        return setLockChat(on);
    case Id::ChannelListStyle:
        setUseChannelsList(on);
        break;
    case Id::DisableScreenLocking:
        settings_.setLockScreen(!on);
        break;
    default:
        if (const PlainSwitch* entry = entryFor(plainSwitches, id))
            (settings_.*entry->set)(on);
        break;
    }
    // Tests the setting after it was written, so open popups are removed only when popups are now
    // off.
    if (id == Id::ChallengePopups && !settings_.showPopups() && hooks_.removeAllPopups)
        hooks_.removeAllPopups();
    save();
    if (id == Id::DisableScreenLocking)
        screenSaver_.setInhibited(!settings_.lockScreen());
    // Reads the state back instead of returning the argument, so the switch shows what the
    // settings hold.
    return switchIsOn(id);
}

bool SettingsEditor::setLockChat(bool on)
{
    // A guest's chat is never locked, so a guest's switch goes back to off.
    if (guest()) {
        // The setting itself is left untouched; only the displayed switch goes back.
        save();
        return false;
    }
    if (on)
        settings_.setLockChat(true);
    else
        askChatPolicyAgreement();
    save();
    // Chat unlocks only when the user agrees; until the answer the switch shows the user's move.
    return agreementOpen_ ? false : settings_.lockChat(guest());
}

bool SettingsEditor::guest() const
{
    // With no hook the user counts as not a guest.
    return hooks_.guest && hooks_.guest();
}

void SettingsEditor::askChatPolicyAgreement()
{
    // With nobody to ask, no consent can be given: the lock stays as it was and setLockChat
    // returns the stored state.
    if (!hooks_.askChatPolicyAgreement)
        return;
    // Set before the hook runs, because the hook may answer at once. The callback then finds the
    // question open and clears the flag, and setLockChat goes on to return the stored state.
    agreementOpen_ = true;
    // The callback holds only a weak reference, so an answer that arrives after the editor is gone
    // does nothing and does not keep self_ alive.
    hooks_.askChatPolicyAgreement([self = std::weak_ptr<SettingsEditor*>(self_)](bool agreed) {
        const auto alive = self.lock();
        if (!alive)
            return;
        SettingsEditor& editor = **alive;
        // The first answer clears the flag, so a repeated one changes nothing.
        if (!editor.agreementOpen_)
            return;
        editor.agreementOpen_ = false;
        if (agreed) {
            editor.settings_.setLockChat(false);
            editor.save();
        }
        // Needed after a refusal as well: the switch was left showing off, while the chat is still
        // locked.
        editor.rowsChanged();
    });
}

void SettingsEditor::setUseChannelsList(bool on)
{
    // Does not save; setSwitch does that once its switch statement is done.
    settings_.setUseChannelsList(on);
    if (hooks_.retitleChatTab)
        hooks_.retitleChatTab(on ? platform::localized("Channels") : std::string("Split Chat"));
    // Each direction clears the state of the view being entered or left through its own hook, and
    // only one of the two hooks runs per call.
    if (on && hooks_.clearListChannel)
        hooks_.clearListChannel();
    else if (!on && hooks_.clearSplitChatTypes)
        hooks_.clearSplitChatTypes();
}

void SettingsEditor::setFontSize(double size)
{
    // Sizes outside the range are pulled to the nearest limit, not refused.
    settings_.setFontSize(
        std::clamp(size, SharedSettings::fontMinSize(), SharedSettings::fontMaxSize()));
    save();
}

int SettingsEditor::pickerRow(SettingsRowId id) const
{
    const PickerSetting* entry = entryFor(pickerSettings, id);
    if (!entry)
        return -1;
    const PickerChoices choices = pickerChoices(id);
    // With an offset of 1, a stored 3 is row 2. A stored 0 would be row -1, and any value outside
    // the titles likewise gives -1, meaning no selection.
    const int row = (settings_.*entry->get)() - choices.storedOffset;
    return row >= 0 && row < static_cast<int>(choices.titles.size()) ? row : -1;
}

void SettingsEditor::choosePickerRow(SettingsRowId id, int row)
{
    const PickerSetting* entry = entryFor(pickerSettings, id);
    const PickerChoices choices = pickerChoices(id);
    // An unknown picker or a row outside the titles is ignored without a save.
    if (!entry || row < 0 || row >= static_cast<int>(choices.titles.size()))
        return;
    (settings_.*entry->set)(row + choices.storedOffset);
    save();
}

platform::Color SettingsEditor::squareColor(SettingsRowId id) const
{
    // Any id other than the dark square's reads the light colour, whereas the setter ignores ids
    // that are neither.
    return id == Id::DarkSquareColor ? settings_.darkSquareColor() : settings_.lightSquareColor();
}

void SettingsEditor::setSquareColor(SettingsRowId id, const platform::Color& color)
{
    if (id == Id::DarkSquareColor)
        settings_.setDarkSquareColor(color);
    else if (id == Id::LightSquareColor)
        settings_.setLightSquareColor(color);
    else
        return;
    // The square colours are the custom scheme's: a pick made under a fixed scheme would not show.
    const bool schemeChanged = settings_.boardColorType() != customBoardColors;
    // The previous scheme had to be read before this overwrites it. The rows are refreshed only if
    // it was not already the custom one.
    settings_.setBoardColorType(customBoardColors);
    save();
    if (schemeChanged)
        rowsChanged();
}

void SettingsEditor::openChatColors() const
{
    if (hooks_.openChatColors)
        hooks_.openChatColors();
}

std::string SettingsEditor::privacyPageAddress() const
{
    // The qualifier is required: unqualified, the name would find this member function, not the
    // free one.
    return settings::privacyPageAddress(defaults_);
}

std::string SettingsEditor::serverAddress(SettingsRowId id) const
{
    const auto field = serverAddressField(id);
    return field ? serverAddressText(defaults_, *field) : std::string();
}

std::optional<ServerAddressRefusal> SettingsEditor::setServerAddress(
    SettingsRowId id, std::string_view typed)
{
    const auto field = serverAddressField(id);
    // An empty result therefore means either that the value was stored or that the row has no
    // address.
    if (!field)
        return std::nullopt;
    return storeServerAddress(defaults_, *field, typed);
}

void SettingsEditor::save()
{
    storage_.saveAllSettings();
}

void SettingsEditor::rowsChanged() const
{
    // The callback may be unset, in which case nothing is refreshed.
    if (rowsChanged_)
        rowsChanged_();
}

} // namespace corvane::settings
