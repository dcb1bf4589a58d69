// The text a tab shows in place of a screen this version does not have yet, so that nothing
// looks as if it worked. It fills the host widget and is read by screen readers as it is shown.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace corvane::platform::qt {

QLabel* addUnavailableNote(QWidget* host, const QString& text);

} // namespace corvane::platform::qt
