#include "platform/qt/qt_user_defaults.h"

#include "platform/localized.h"

#include <QStandardPaths>

#include <unistd.h>

namespace corvane::platform::qt {

namespace {

    QString toQString(std::string_view text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    // Where QSettings keeps the user's own settings file on this desktop.
    std::filesystem::path userSettingsFile()
    {
        return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Corvane/Corvane Chess.ini"))
            .toStdString();
    }

    // QSettings reads its file as it is made, so a FIFO there would stop the start for good and a
    // folder or a device can hold no settings: only a regular file, or none yet, is opened.
    bool opensAsSettingsFile(const std::filesystem::path& file)
    {
        std::error_code error;
        const auto status = std::filesystem::status(file, error);
        return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
    }

    // QSettings tells only that the file could not be written; the likely cause is read off the
    // file and its folder.
    std::string storageFailure(const std::filesystem::path& file)
    {
        std::error_code error;
        const auto status = std::filesystem::status(file, error);
        std::string reason;
        if (std::filesystem::is_directory(status))
            reason = localized("it is a folder");
        else if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            reason = localized("it is not a regular file");
        else if (std::filesystem::exists(status) ? ::access(file.c_str(), W_OK) != 0
                                                 : ::access(file.parent_path().c_str(), W_OK) != 0)
            reason = localized("it is read-only");
        else
            reason = localized("the disk may be full");
        return localized("Could not write") + " " + file.string() + ": " + reason + ". "
            + localized("Changes to the settings will be lost when the program ends.");
    }

} // namespace

QtUserDefaults::QtUserDefaults()
{
    const QString chosen = qEnvironmentVariable("CORVANE_SETTINGS_FILE");
    if (!chosen.isEmpty()) {
        open(chosen.toStdString());
        return;
    }
    // Opened by its path rather than by QSettings' user scope, whose folder Qt fixes at the
    // first QSettings of the process (a colour dialog's, say): the file looked at is the file
    // opened.
    open(userSettingsFile());
}

QtUserDefaults::QtUserDefaults(const std::filesystem::path& iniFile)
{
    open(iniFile);
}

void QtUserDefaults::open(const std::filesystem::path& iniFile)
{
    file_ = iniFile;
    if (opensAsSettingsFile(file_))
        settings_ = std::make_unique<QSettings>(
            QString::fromStdString(iniFile.string()), QSettings::IniFormat);
    checkStorage();
}

void QtUserDefaults::checkStorage()
{
    // A file that is not a regular one cannot take changes, whatever QSettings reports before
    // its first write.
    const bool unwritable = settings_ == nullptr || !opensAsSettingsFile(file_);
    reportStorage(unwritable || settings_->status() == QSettings::AccessError
            ? storageFailure(file_)
            : std::string());
}

std::optional<std::string> QtUserDefaults::value(std::string_view key) const
{
    if (settings_ == nullptr)
        return memory_.value(key);
    const QVariant stored = settings_->value(toQString(key));
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString().toStdString();
}

void QtUserDefaults::setValue(std::string_view key, std::string_view value)
{
    if (settings_ == nullptr)
        memory_.setValue(key, value);
    else
        settings_->setValue(toQString(key), toQString(value));
}

void QtUserDefaults::removeValue(std::string_view key)
{
    if (settings_ == nullptr)
        memory_.removeValue(key);
    else
        settings_->remove(toQString(key));
}

void QtUserDefaults::synchronize()
{
    if (settings_ != nullptr)
        settings_->sync();
    checkStorage();
}

} // namespace corvane::platform::qt
