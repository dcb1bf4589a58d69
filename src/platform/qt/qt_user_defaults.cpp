#include "platform/qt/qt_user_defaults.h"

#include "platform/documents_file.h"
#include "platform/localized.h"

#include <QStandardPaths>

#include <system_error>

namespace corvane::platform::qt {

namespace {

    // Where QSettings keeps the user's own settings file on this desktop.
    std::filesystem::path userSettingsFile()
    {
        return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Corvane/Corvane Chess.ini"))
            .toStdString();
    }

    // Far more than the program ever stores: a larger file is none of its settings files, and is
    // neither held in memory, read for long nor replaced.
    constexpr std::size_t kLargestSettingsFile = 1 << 20;

    bool isThere(const std::filesystem::path& file)
    {
        std::error_code error;
        return std::filesystem::exists(std::filesystem::symlink_status(file, error));
    }

    // The values of an open file; none, with the file's failure, when it is not read.
    std::optional<SettingsIniValues> storedValues(DocumentFile& file)
    {
        const auto text = file.readWhole(kLargestSettingsFile);
        if (!text)
            return std::nullopt;
        return readSettingsIni(*text);
    }

} // namespace

QtUserDefaults::QtUserDefaults()
{
    const QString chosen = qEnvironmentVariable("CORVANE_SETTINGS_FILE");
    open(chosen.isEmpty() ? userSettingsFile() : std::filesystem::path(chosen.toStdString()));
}

QtUserDefaults::QtUserDefaults(const std::filesystem::path& iniFile)
{
    open(iniFile);
}

void QtUserDefaults::open(const std::filesystem::path& iniFile)
{
    file_ = iniFile;
    // A file that cannot take changes is told at once, before any change is lost.
    std::string failure = writeRefusal(file_);
    if (isThere(file_)) {
        // Read through a link too, to a regular file only: the user may keep the file elsewhere,
        // and it is then read but not written through.
        DocumentFile stored
            = DocumentFile::open(file_, DocumentFile::Access::Read, DocumentFile::Links::Follow);
        if (auto read = storedValues(stored))
            values_ = std::move(*read);
        if (failure.empty())
            failure = stored.failure();
    }
    report(failure);
}

std::string QtUserDefaults::readStored(SettingsIniValues& stored) const
{
    stored.clear();
    if (!isThere(file_))
        return {};
    DocumentFile file = DocumentFile::open(file_, DocumentFile::Access::Read);
    if (auto read = storedValues(file))
        stored = std::move(*read);
    return file.failure();
}

void QtUserDefaults::report(const std::string& failure)
{
    reportStorage(failure.empty() ? failure
                                  : failure + " "
                + localized("Changes to the settings will be lost when the program ends."));
}

std::optional<std::string> QtUserDefaults::value(std::string_view key) const
{
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

void QtUserDefaults::setValue(std::string_view key, std::string_view value)
{
    values_.insert_or_assign(std::string(key), std::string(value));
    changed_.insert_or_assign(std::string(key), std::string(value));
}

void QtUserDefaults::removeValue(std::string_view key)
{
    if (const auto found = values_.find(key); found != values_.end())
        values_.erase(found);
    changed_.insert_or_assign(std::string(key), std::nullopt);
}

void QtUserDefaults::synchronize()
{
    if (changed_.empty())
        return;
    // The file is looked at now, not as it was at start: whatever was put in its place since is
    // refused before anything is opened, and the values stay in memory until a save goes in.
    std::string failure = writeRefusal(file_);
    SettingsIniValues stored;
    if (failure.empty())
        failure = readStored(stored);
    if (failure.empty()) {
        for (const auto& [key, value] : changed_) {
            if (value)
                stored.insert_or_assign(key, *value);
            else
                stored.erase(key);
        }
        std::error_code ignored;
        std::filesystem::create_directories(file_.parent_path(), ignored);
        failure = replaceDocumentFile(file_, settingsIniText(stored));
    }
    if (failure.empty()) {
        values_ = std::move(stored);
        changed_.clear();
    }
    report(failure);
}

} // namespace corvane::platform::qt
