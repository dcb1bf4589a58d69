#include "board/ui/board_tab.h"

#include "platform/qt/localized_text.h"
#include "platform/qt/unavailable_note.h"

#include <QLabel>

namespace corvane::board::ui {

using platform::qt::localizedText;

BoardTab::BoardTab(QWidget* parent)
    : QWidget(parent)
    , note_(platform::qt::addUnavailableNote(
          this, localizedText("The game board is not available in this version.")))
{
    setWindowTitle(localizedText("Board"));
}

void BoardTab::loadPgnView()
{
    // Without the PGN browser the user at least learns where the file went.
    note_->setText(localizedText("The file was copied to the documents folder. Browsing PGN "
                                 "files is not available in this version."));
}

} // namespace corvane::board::ui
