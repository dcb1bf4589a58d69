#include "settings/settings_row_frames.h"

#include "platform/device_idiom.h"

namespace corvane::settings {

namespace {

    using platform::ViewRect;
    using Id = SettingsRowId;

    ViewRect byIdiom(const ViewRect& pad, const ViewRect& phone)
    {
        return platform::isPad() ? pad : phone;
    }

    const ViewRect switchFrame()
    {
        return byIdiom({ 573, 17, 51, 44 }, { 237, 6, 51, 44 });
    }

    ViewRect switchLabel(Id id)
    {
        switch (id) {
        case Id::AutoQueen:
        case Id::DragMove:
        case Id::PreMove:
        case Id::ChannelListStyle:
            return byIdiom({ 130, 20, 150, 44 }, { 9, 3, 150, 44 });
        default:
            return byIdiom({ 130, 20, 300, 44 }, { 9, 3, 200, 44 });
        }
    }

    ViewRect pickerFrame(Id id, double width)
    {
        const double height = id != Id::ObservationBoardSize ? 162 : platform::isPad() ? 145 : 135;
        // The piece picker stands closer to the label on a phone than the others.
        const double phoneX = id == Id::Pieces ? width / 2 : width / 2 + 20;
        return byIdiom({ width / 2, 5, width / 3, height }, { phoneX, 5, width / 2 - 20, height });
    }

} // namespace

RowFrames rowFrames(const SettingsRow& row, double rowWidth)
{
    const ViewRect wideLabel = byIdiom({ 130, 20, 300, 44 }, { 9, 3, 200, 44 });
    switch (row.kind) {
    case SettingsRowKind::Switch:
        return { switchLabel(row.id), switchFrame() };
    case SettingsRowKind::FontSlider:
        return { byIdiom({ 130, 20, 300, 44 }, { 9, 3, 130, 44 }),
            byIdiom({ 130, 64, 494, 44 }, { 140, 3, rowWidth - 150, 44 }) };
    case SettingsRowKind::SquareColor:
        return { wideLabel, switchFrame() };
    case SettingsRowKind::Picker:
        return { byIdiom({ 130, 20, 225, 44 }, { 9, 3, 215, 44 }), pickerFrame(row.id, rowWidth) };
    case SettingsRowKind::ServerAddress:
        return { wideLabel,
            byIdiom({ rowWidth / 2, 20, rowWidth / 3, 44 },
                { rowWidth / 2, 6, rowWidth / 2 - 9, 34 }) };
    case SettingsRowKind::Action:
        break;
    }
    // The whole row is the control; its text stands where the other labels start.
    return { wideLabel, { 0, 0, rowWidth, static_cast<double>(rowHeight(row.id)) } };
}

} // namespace corvane::settings
