// The rows of the Settings tab: seven sections in a fixed order (Console, Playing, Board, Sound,
// Observing, Help, Server), each row with the kind of control that edits it, its label and its
// height. Titles and labels are English keys for the localized-string lookup unless a flag says
// the text is shown as it stands.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corvane::settings {

enum class SettingsRowId {
    FontSize,
    LockChat,
    ChatColors,
    TellsInGameConsole,
    NotifyInGameConsole,
    ChannelsInGameConsole,
    SplitBoard,
    TimeStampChat,
    ShowStatusBar,
    ChannelListStyle,
    AutoQueen,
    DragMove,
    PreMove,
    ChallengePopups,
    LightSquareColor,
    DarkSquareColor,
    Pieces,
    BoardColors,
    BoardBackground,
    GameSounds,
    OtherSounds,
    ObservationSounds,
    ObservationBoardSize,
    LogOnAlias,
    DisableScreenLocking,
    PrivacyPolicy,
    ServerPlainDomain,
    ServerPlainPort,
    ServerMainHost,
    ServerMainPort,
    ServerSecondaryHost,
    ServerSecondaryPort,
};

enum class SettingsRowKind {
    FontSlider,
    Switch,
    // A row that does something when chosen and edits nothing itself.
    Action,
    SquareColor,
    Picker,
    ServerAddress,
};

struct SettingsRow {
    SettingsRowId id;
    SettingsRowKind kind;
    std::string_view label;
};

struct SettingsSection {
    std::string_view title;
    bool localizedTitle;
    // Shown under the section's rows; empty for none.
    std::string_view footer;
    std::span<const SettingsRow> rows;
};

std::span<const SettingsSection> settingsSections();

// The label as shown, localized. The font row's label follows the size: see fontSizeLabel().
std::string rowLabel(const SettingsRow& row);
// "font size is " and the size in whole points, the fraction cut off.
std::string fontSizeLabel(double fontSize);

// In points.
int rowHeight(SettingsRowId id);

struct PickerChoices {
    std::span<const std::string_view> titles;
    bool localized = false;
    // Picker row r stands for the stored value r + storedOffset.
    int storedOffset = 0;
};

// The choices of a picker row; empty for any other row.
PickerChoices pickerChoices(SettingsRowId id);

} // namespace corvane::settings
