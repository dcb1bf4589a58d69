// A message box with one OK button. It is shown window-modal and returns at once, so the event
// loop (and the server connection on it) keeps running while the user reads it. The same alert
// (title and text) already on screen is raised instead of shown twice.
#pragma once

#include <QString>

class QWidget;

namespace corvane::platform::qt {

void showAlert(QWidget* parent, const QString& title, const QString& message);

} // namespace corvane::platform::qt
