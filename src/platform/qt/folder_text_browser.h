// A text browser for our own pages that reads nothing from outside one folder: a page's images
// and style sheets load only when they are files directly in that folder, so no link in a page
// can make it read elsewhere or fetch anything.
#pragma once

#include <QTextBrowser>

#include <filesystem>

namespace corvane::platform::qt {

class FolderTextBrowser : public QTextBrowser {
public:
    FolderTextBrowser(std::filesystem::path folder, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

    // Whether `file` exists and lies directly in the folder (links followed).
    bool inside(const std::filesystem::path& file) const;

private:
    std::filesystem::path folder_;
};

} // namespace corvane::platform::qt
