/*
 * Centres a wrapping label in a layout it installs on the host, which must not have a layout
 * already.
 */
#include "platform/qt/unavailable_note.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane::platform::qt {

QLabel* addUnavailableNote(QWidget* host, const QString& text)
{
    auto* note = new QLabel(text, host);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(host);
    layout->addWidget(note);
    return note;
}

} // namespace corvane::platform::qt
