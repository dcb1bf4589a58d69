// What a screen reader finds under a widget: every item of its accessibility tree, and from
// them the ones that say they have the keyboard or that they show.
#pragma once

#include <QStringList>

class QWidget;

namespace corvane::testing {

// One line ("name (role)") per item under `root`, the root too, that reports being focused.
QStringList focusedItems(QWidget* root);

// One line per item under `root` that reports showing (neither invisible nor off screen) and
// whose name contains `text`.
QStringList showingItemsNamed(QWidget* root, const QString& text);

} // namespace corvane::testing
