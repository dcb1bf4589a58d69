#include "platform/qt/qt_user_defaults.h"

#include "platform/localized.h"

#include <unistd.h>

namespace corvane::platform::qt {

namespace {

    QString toQString(std::string_view text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    std::unique_ptr<QSettings> openDefaultSettings()
    {
        const QString file = qEnvironmentVariable("CORVANE_SETTINGS_FILE");
        if (!file.isEmpty())
            return std::make_unique<QSettings>(file, QSettings::IniFormat);
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
            QStringLiteral("Corvane"), QStringLiteral("Corvane Chess"));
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
    : settings_(openDefaultSettings())
{
    checkStorage();
}

QtUserDefaults::QtUserDefaults(const std::filesystem::path& iniFile)
    : settings_(
        std::make_unique<QSettings>(QString::fromStdString(iniFile.string()), QSettings::IniFormat))
{
    checkStorage();
}

void QtUserDefaults::checkStorage()
{
    // A file that is not a regular one cannot take changes, whatever QSettings reports before
    // its first write.
    std::error_code error;
    const std::filesystem::path file = fileName().toStdString();
    const auto status = std::filesystem::status(file, error);
    const bool unwritable
        = std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
    reportStorage(settings_->status() == QSettings::AccessError || unwritable ? storageFailure(file)
                                                                              : std::string());
}

std::optional<std::string> QtUserDefaults::value(std::string_view key) const
{
    const QVariant stored = settings_->value(toQString(key));
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString().toStdString();
}

void QtUserDefaults::setValue(std::string_view key, std::string_view value)
{
    settings_->setValue(toQString(key), toQString(value));
}

void QtUserDefaults::removeValue(std::string_view key)
{
    settings_->remove(toQString(key));
}

void QtUserDefaults::synchronize()
{
    settings_->sync();
    checkStorage();
}

} // namespace corvane::platform::qt
