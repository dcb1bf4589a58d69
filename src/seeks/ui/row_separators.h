// The look of the panel's lists: a white background with a thin line under each row, inset from
// the left as a table draws them.
#pragma once

#include <vector>

class QWidget;

namespace corvane::seeks::ui {

void paintRowSeparators(QWidget& widget, const std::vector<int>& rowHeights);

} // namespace corvane::seeks::ui
