// Where a Settings row places its label and its control, in points within the row.
// Switch rows keep their label and switch at fixed places; pickers and address fields take a
// share of the row's width, so they follow the window.
#pragma once

#include "platform/view_rect.h"
#include "settings/settings_rows.h"

namespace corvane::settings {

struct RowFrames {
    platform::ViewRect label;
    platform::ViewRect control;
};

RowFrames rowFrames(const SettingsRow& row, double rowWidth);

} // namespace corvane::settings
