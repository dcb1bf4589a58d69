// Where the desktop client keeps the user's files and finds its read-only resources.
// Documents: CORVANE_DOCUMENTS_DIR, else "Corvane Chess" in the user's documents folder; it is
// created when missing. Resources: CORVANE_RESOURCES_DIR, else "resources" beside the program,
// else (a program run from its build tree) the source tree's resources folder.
#pragma once

#include "platform/folders.h"

namespace corvane::platform::qt {

// Call after the QCoreApplication exists: the program's own folder comes from it.
Folders desktopFolders();

} // namespace corvane::platform::qt
