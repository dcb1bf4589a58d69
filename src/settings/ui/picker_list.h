// The list of a picker row (piece set, board colours, background, …): one choice is selected at
// a time. Screen readers see one item per choice; an item reports showing only while the list is
// on screen and focused only while the list has the keyboard (a list on a tab not shown reads as
// hidden), and pressing an item selects that choice.
#pragma once

#include <QListWidget>

namespace corvane::settings::ui {

class PickerList : public QListWidget {
    Q_OBJECT
public:
    explicit PickerList(QWidget* parent = nullptr);
};

} // namespace corvane::settings::ui
