/*
 * Holds the tab's content as constant tables and answers lookups by row id. The section table
 * refers to the row tables by span, and settingsSections() hands it out, so sections and rows can
 * be walked without a copy. A row's id then leads to its height through rowHeight() and, for
 * pickers, to the titles and stored offset through pickerChoices(). The order of the picker titles
 * is part of the stored format.
 */
#include "settings/settings_rows.h"

#include "platform/localized.h"

#include <array>

namespace corvane::settings {

namespace {

    using Id = SettingsRowId;
    using Kind = SettingsRowKind;

    // The written array size has to follow the entries: too many fail to compile, but too few
    // leave value-initialized rows at the end, which would read as extra FontSize rows with an
    // empty label.
    constexpr std::array<SettingsRow, 10> consoleRows { {
        { Id::FontSize, Kind::FontSlider, "font size is " },
        { Id::LockChat, Kind::Switch, "Lock Chat" },
        { Id::ChatColors, Kind::Action, "Set Channel and Text Colors" },
        { Id::TellsInGameConsole, Kind::Switch, "Tells in Game Console" },
        { Id::NotifyInGameConsole, Kind::Switch, "Notify in Game Console" },
        { Id::ChannelsInGameConsole, Kind::Switch, "Channels in Game Console" },
        { Id::SplitBoard, Kind::Switch, "Split Board" },
        { Id::TimeStampChat, Kind::Switch, "Timestamp Chat" },
        { Id::ShowStatusBar, Kind::Switch, "Show Double Tap Status" },
        { Id::ChannelListStyle, Kind::Switch, "Channel List Style" },
    } };
    constexpr std::array<SettingsRow, 4> playingRows { {
        { Id::AutoQueen, Kind::Switch, "Auto Queen" },
        { Id::DragMove, Kind::Switch, "Drag Move" },
        { Id::PreMove, Kind::Switch, "PreMove" },
        { Id::ChallengePopups, Kind::Switch, "Challenge Popups" },
    } };
    constexpr std::array<SettingsRow, 5> boardRows { {
        { Id::LightSquareColor, Kind::SquareColor, "Light Square Color" },
        { Id::DarkSquareColor, Kind::SquareColor, "Dark Square Color" },
        { Id::Pieces, Kind::Picker, "Choose Pieces" },
        { Id::BoardColors, Kind::Picker, "Board Colors" },
        { Id::BoardBackground, Kind::Picker, "Board Background Colors" },
    } };
    constexpr std::array<SettingsRow, 3> soundRows { {
        { Id::GameSounds, Kind::Switch, "Game Sounds" },
        { Id::OtherSounds, Kind::Switch, "Other Sounds" },
        { Id::ObservationSounds, Kind::Switch, "Observe Board Sounds" },
    } };
    constexpr std::array<SettingsRow, 1> observingRows { {
        { Id::ObservationBoardSize, Kind::Picker, "Observation Board Size" },
    } };
    constexpr std::array<SettingsRow, 3> helpRows { {
        { Id::LogOnAlias, Kind::Switch, "Send 'iloggedonipad' to alias" },
        { Id::DisableScreenLocking, Kind::Switch, "Disable Screen Locking" },
        { Id::PrivacyPolicy, Kind::Action, "Privacy Policy" },
    } };
    constexpr std::array<SettingsRow, 6> serverRows { {
        { Id::ServerPlainDomain, Kind::ServerAddress, "Server Domain" },
        { Id::ServerPlainPort, Kind::ServerAddress, "Server Domain Port" },
        { Id::ServerMainHost, Kind::ServerAddress, "Alternate Host" },
        { Id::ServerMainPort, Kind::ServerAddress, "Alternate Host Port" },
        { Id::ServerSecondaryHost, Kind::ServerAddress, "Secondary Host" },
        { Id::ServerSecondaryPort, Kind::ServerAddress, "Secondary Host Port" },
    } };

    // Each entry keeps only a span of its row table, so those tables have to live as long as this
    // one, as constants at namespace scope do.
    constexpr std::array<SettingsSection, 7> sections { {
        { "Console", true, {}, consoleRows },
        { "Playing", true, {}, playingRows },
        { "Board", true, {}, boardRows },
        { "Sound", true, {}, soundRows },
        // Shown as it stands in every language.
        { "Observing", false, {}, observingRows },
        { "Help", true, {}, helpRows },
        { "Server", true,
            "Used from the next connect. \"Alternate\" on the Re-Connect tab connects to the "
            "alternate host, and a name beginning with \"#\" to the secondary host.",
            serverRows },
    } };

    // The position gives the stored number: with an offset of 1, "Fantasy" is 1 and "USCF-2" is 9.
    // Inserting or reordering names would change what an already stored number selects.
    constexpr std::array<std::string_view, 9> pieceSets { "Fantasy", "Spatial", "Eyes", "Merida",
        "Alpha", "USCF", "Merida-2", "Alpha-2", "USCF-2" };
    // With offset 0 the row is the board colour type itself: "Custom" is 0, and "Default" to
    // "Tan-2" are 1 to 7, in the order of the fixed schemes in shared_settings.cpp.
    constexpr std::array<std::string_view, 8> boardColorSchemes { "Custom", "Default", "Green",
        "Purple", "Gray", "Tan", "Green-2", "Tan-2" };
    constexpr std::array<std::string_view, 10> boardBackgrounds { "Blue", "White", "Green", "Gray",
        "Yellow", "Black", "Beige", "Blanched", "Wood Grain", "Wood Grain 2" };
    // Rows 0 to 3 stand for 1 to 4, the range the storage accepts for this number when loading.
    constexpr std::array<std::string_view, 4> observationBoardSizes { "Small", "Medium", "Large",
        "Super" };

} // namespace

std::span<const SettingsSection> settingsSections()
{
    return sections;
}

std::string rowLabel(const SettingsRow& row)
{
    return platform::localized(row.label);
}

// The cast drops the fraction, so 14.9 shows as 14, the same whole number the storage would save.
std::string fontSizeLabel(double fontSize)
{
    return platform::localized("font size is ") + std::to_string(static_cast<int>(fontSize));
}

// Heights have to be changed together with the frames in settings_row_frames.cpp: the font slider
// ends at 64 + 44 = 108 of 114, and a 162-point picker placed at 5 ends at 167 of 175.
int rowHeight(SettingsRowId id)
{
    switch (id) {
    case Id::FontSize:
    case Id::TimeStampChat:
        return 114;
    case Id::Pieces:
    case Id::BoardColors:
    case Id::BoardBackground:
        return 175;
    case Id::ObservationBoardSize:
        return 145;
    default:
        return 82;
    }
}

PickerChoices pickerChoices(SettingsRowId id)
{
    switch (id) {
    case Id::Pieces:
        // Piece set names are names, the same in every language.
        return { pieceSets, false, 1 };
    case Id::BoardColors:
        return { boardColorSchemes, true, 0 };
    case Id::BoardBackground:
        return { boardBackgrounds, true, 1 };
    case Id::ObservationBoardSize:
        return { observationBoardSizes, true, 1 };
    default:
        return {};
    }
}

} // namespace corvane::settings
