/*
 * Works out both folders afresh on each call, with an empty environment variable counting as
 * unset. Only the documents folder is created; the resources folder is returned as found.
 */
#include "platform/qt/desktop_folders.h"

#include "platform/system_log.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <system_error>

namespace corvane::platform::qt {

namespace {

    std::filesystem::path fromQString(const QString& path)
    {
        return std::filesystem::path(path.toStdString());
    }

    std::filesystem::path documentsFolder()
    {
        const QString chosen = qEnvironmentVariable("CORVANE_DOCUMENTS_DIR");
        if (!chosen.isEmpty())
            return fromQString(chosen);
        return fromQString(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            / "Corvane Chess";
    }

    std::filesystem::path resourcesFolder()
    {
        const QString chosen = qEnvironmentVariable("CORVANE_RESOURCES_DIR");
        if (!chosen.isEmpty())
            return fromQString(chosen);
        const auto beside = fromQString(QCoreApplication::applicationDirPath()) / "resources";
        std::error_code error;
        // The error_code form does not throw on a failed check: a folder that is missing or cannot
        // be examined gives false, and the source tree's path is returned unchecked.
        if (std::filesystem::is_directory(beside, error))
            return beside;
        return CORVANE_SOURCE_RESOURCES;
    }

} // namespace

Folders desktopFolders()
{
    Folders folders { documentsFolder(), resourcesFolder() };
    std::error_code error;
    // Makes missing parents too, and an existing folder is no error. After a failure the path is
    // still returned, so it may name no folder.
    std::filesystem::create_directories(folders.documents, error);
    if (error)
        systemLog("cannot create the documents folder " + folders.documents.string() + ": "
            + error.message());
    return folders;
}

} // namespace corvane::platform::qt
