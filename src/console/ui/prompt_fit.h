// The prompt left of a command line shows the whole send prefix: it is as wide as its text needs,
// never narrower than its designed frame and never more than a third of the row, and the input
// box to its right gives up what the prompt takes beyond its designed width.
#pragma once

#include <QRect>

class QLabel;
class QWidget;

namespace corvane::console::ui {

void placePromptAndBox(QLabel* prompt, QWidget* box, QRect promptFrame, QRect boxFrame);

} // namespace corvane::console::ui
