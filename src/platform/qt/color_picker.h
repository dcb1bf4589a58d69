// The colour picker the settings screens open: Qt's own colour dialog, whose drawn parts (the hue
// and saturation field, the brightness strip, the swatch of the chosen colour) read to a screen
// reader by name, the swatch with its colour in words, and whose grids of basic and custom colours
// read and answer the arrow keys as color_grid.h says.
#pragma once

class QColorDialog;
class QWidget;

namespace corvane::platform::qt {

// A new picker, owned by `parent`; its owner gives it a title naming what is coloured.
QColorDialog* makeColorPicker(QWidget* parent);

} // namespace corvane::platform::qt
