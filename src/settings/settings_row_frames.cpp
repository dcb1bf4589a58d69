/*
 * Works out, from a row's kind and the width it is given, the rectangles of its label and control.
 * Each case of rowFrames() returns directly except Action, which leaves the switch for the
 * whole-row frame at the end.
 */
#include "settings/settings_row_frames.h"

namespace corvane::settings {

namespace {

    using platform::ViewRect;
    using Id = SettingsRowId;

    // The switch ends at x = 573 + 51 = 624, the same right edge as the font slider, which runs
    // from 130 for 494 points.
    ViewRect switchFrame()
    {
        return { 573, 17, 51, 44 };
    }

    ViewRect switchLabel(Id id)
    {
        switch (id) {
        case Id::AutoQueen:
        case Id::DragMove:
        case Id::PreMove:
        case Id::ChannelListStyle:
            return { 130, 20, 150, 44 };
        default:
            return { 130, 20, 300, 44 };
        }
    }

    // At a row width of 900 the picker starts at 450 and is 300 wide, which leaves 150 free on the
    // right.
    ViewRect pickerFrame(Id id, double width)
    {
        const double height = id != Id::ObservationBoardSize ? 162 : 145;
        return { width / 2, 5, width / 3, height };
    }

} // namespace

RowFrames rowFrames(const SettingsRow& row, double rowWidth)
{
    const ViewRect wideLabel { 130, 20, 300, 44 };
    switch (row.kind) {
    case SettingsRowKind::Switch:
        return { switchLabel(row.id), switchFrame() };
    case SettingsRowKind::FontSlider:
        return { { 130, 20, 300, 44 }, { 130, 64, 494, 44 } };
    case SettingsRowKind::SquareColor:
        return { wideLabel, switchFrame() };
    case SettingsRowKind::Picker:
        return { { 130, 20, 225, 44 }, pickerFrame(row.id, rowWidth) };
    case SettingsRowKind::ServerAddress:
        return { wideLabel, { rowWidth / 2, 20, rowWidth / 3, 44 } };
    case SettingsRowKind::Action:
        break;
    }
    // The whole row is the control; its text stands where the other labels start.
    return { wideLabel, { 0, 0, rowWidth, static_cast<double>(rowHeight(row.id)) } };
}

} // namespace corvane::settings
