/*
 * Measures the prompt's text and shifts the box's left edge by the extra width, leaving its right
 * edge in place.
 */
#include "console/ui/prompt_fit.h"

#include <QLabel>

#include <algorithm>

namespace corvane::console::ui {

void placePromptAndBox(QLabel* prompt, QWidget* box, QRect promptFrame, QRect boxFrame)
{
    const int needed = prompt->sizeHint().width();
    // For an 80 wide prompt and a box ending at x 600, widest is 200, so text needing 150 gets 150
    // and the box loses 70. The max keeps clamp's bounds in order on a narrow row.
    const int widest = std::max(promptFrame.width(), (boxFrame.right() + 1) / 3);
    const int width = std::clamp(needed, promptFrame.width(), widest);
    const int grown = width - promptFrame.width();
    prompt->setGeometry(promptFrame.adjusted(0, 0, grown, 0));
    box->setGeometry(boxFrame.adjusted(grown, 0, 0, 0));
}

} // namespace corvane::console::ui
