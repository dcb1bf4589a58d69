/*
 * Checks each resource's real location before QTextBrowser loads it; a refused one yields an empty
 * QVariant.
 */
#include "platform/qt/folder_text_browser.h"

namespace corvane::platform::qt {

FolderTextBrowser::FolderTextBrowser(std::filesystem::path folder, QWidget* parent)
    : QTextBrowser(parent)
    , folder_(std::move(folder))
{
}

QVariant FolderTextBrowser::loadResource(int type, const QUrl& name)
{
    if (!name.isLocalFile() || !inside(name.toLocalFile().toStdString()))
        return {};
    return QTextBrowser::loadResource(type, name);
}

bool FolderTextBrowser::inside(const std::filesystem::path& file) const
{
    std::error_code error;
    // canonical() resolves links and "..", and fails for a missing file. Comparing the parent
    // alone shuts out subfolders: "pages/img/a.png" has parent "pages/img", not "pages".
    const auto real = std::filesystem::canonical(file, error);
    if (error)
        return false;
    const auto folder = std::filesystem::canonical(folder_, error);
    return !error && real.parent_path() == folder;
}

} // namespace corvane::platform::qt
