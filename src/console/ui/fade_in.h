// A small board that appears fades in over a second; its opacity effect goes once it is opaque.
#pragma once

class QWidget;

namespace corvane::console::ui {

void fadeIn(QWidget* widget);

} // namespace corvane::console::ui
