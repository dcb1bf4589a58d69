/*
 * Fills the lists that the settings object offers and picks the board colours in force. The
 * channel list is two parallel vectors, channels_ with the text shown and commands_ with the
 * matching value, so an index means the same row in both. The constructor builds these and the
 * scheme colours once; later calls rename the radio-show row or look up a square colour by the
 * current board colour type.
 */
#include "settings/shared_settings.h"

#include "platform/localized.h"

#include <array>

namespace corvane::settings {

namespace {

    struct ChannelRow {
        std::string_view display;
        std::string_view value;
        // The server's name of its radio-show channel follows the display text.
        bool radioShow = false;
    };

    // The rows after the two localized instruction rows: shouts, then each channel as its number,
    // a blank and its name.
    constexpr std::array<ChannelRow, 21> fixedChannelRows { {
        { "Shouts", "shout" },
        { "250 Lobby (English)", "250" },
        { "165 ", "165", true },
        { "1 Basic Help - Moderated", "1" },
        { "2 Experienced Help", "2" },
        { "43 Chess Theory", "43" },
        { "34 Sports", "34" },
        { "97 Politics", "97" },
        { "46 Tomato", "46" },
        { "222 Slomato", "222" },
        { "224 Cooly", "224" },
        { "225 LittlePer", "225" },
        { "103 Religion", "103" },
        { "203 Mobile Apps", "203" },
        { "71 Spanish", "71" },
        { "67 British", "67" },
        { "76 Italian", "76" },
        { "73 German", "73" },
        { "72 French", "72" },
        { "78 Scandinavian", "78" },
        { "280 BettingBot", "280" },
    } };

    // Has to equal the value of the row marked radioShow, since setRadioChannelName() finds that
    // row by it.
    constexpr std::string_view radioChannelValue = "165";

    // Dark comes first in each table entry; both members have the same type, so a swapped pair
    // would still compile.
    struct BoardScheme {
        platform::Color dark;
        platform::Color light;
    };

    constexpr std::array<BoardScheme, SharedSettings::boardColorMax()> boardSchemes { {
        { { 14, 114, 199, 255 }, { 220, 240, 255, 255 } },
        { { 0, 160, 128, 255 }, { 240, 240, 224, 255 } },
        { { 165, 132, 198, 255 }, { 213, 180, 237, 255 } },
        { { 150, 150, 150, 255 }, { 240, 240, 240, 255 } },
        { { 160, 82, 45, 255 }, { 210, 180, 140, 255 } },
        { { 64, 94, 68, 255 }, { 141, 182, 135, 255 } },
        { { 190, 124, 86, 255 }, { 246, 214, 171, 255 } },
    } };

} // namespace

// Both helpers append, so running either a second time would duplicate its entries.
SharedSettings::SharedSettings()
{
    setLists();
    setBoardColors();
}

// Every push to channels_ is paired with one to commands_, which keeps the indexes aligned. The
// two instruction rows get an empty command.
void SharedSettings::setLists()
{
    channels_.push_back(platform::localized("Click the channel you want to enter"));
    commands_.emplace_back();
    channels_.push_back(
        platform::localized("Settings at bottom to change this tab to Split Chat View"));
    commands_.emplace_back();
    for (const auto& row : fixedChannelRows) {
        channels_.push_back(
            std::string(row.display) + (row.radioShow ? radioChannelName_ : std::string()));
        commands_.emplace_back(row.value);
    }
}

// Renames only the first row whose value matches and keeps the number in front, giving "165 " and
// the new name. If no row matches, just the stored name changes.
void SharedSettings::setRadioChannelName(std::string value)
{
    radioChannelName_ = std::move(value);
    // The row is found by its value: custom channels may have been added after it.
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        if (commands_[i] == radioChannelValue) {
            channels_[i] = std::string(radioChannelValue) + " " + radioChannelName_;
            return;
        }
    }
}

void SharedSettings::setBoardColors()
{
    for (const auto& scheme : boardSchemes) {
        boardDarkSquareColors_.push_back(scheme.dark);
        boardLightSquareColors_.push_back(scheme.light);
    }
}

// Type 0, or one out of range, gives the custom colour. Fixed types count from 1 and the vector
// from 0, so type 3 reads index 2, whose light square is 213, 180, 237.
platform::Color SharedSettings::currentLightSquareColor() const
{
    if (boardColorType_ < 1 || boardColorType_ > boardColorMax())
        return lightSquareColor_;
    return boardLightSquareColors_[static_cast<std::size_t>(boardColorType_ - 1)];
}

platform::Color SharedSettings::currentDarkSquareColor() const
{
    if (boardColorType_ < 1 || boardColorType_ > boardColorMax())
        return darkSquareColor_;
    return boardDarkSquareColors_[static_cast<std::size_t>(boardColorType_ - 1)];
}

} // namespace corvane::settings
