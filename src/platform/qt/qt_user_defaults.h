// The user's stored preferences in an INI file of the form QSettings keeps (settings_ini.h). The
// desktop build uses the per-user settings file; CORVANE_SETTINGS_FILE, or the constructor taking
// a path, selects another, which is how tests and a hand-pointed client keep away from the real
// one. The file is read at start, and only if it is a regular file (a link to one too): a
// FIFO would stop the start for good. A file of more than a mebibyte, far more than the program
// stores, is not read at all and so never replaced. It is written as a documents file is
// (documents_file.h): whole, under a temporary name renamed over it, never through a link or a
// second name, never over anything but a regular file, looked at again before every save; changes
// made meanwhile by another program are kept unless the same key changed here. A save that is
// refused or fails keeps the values in memory and is told once
// (UserDefaults::setStorageFailureListener), at start already when the file cannot be written.
// It holds no lock: the main thread alone reads and writes the settings.
#pragma once

#include "platform/qt/settings_ini.h"
#include "platform/user_defaults.h"

#include <QString>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace corvane::platform::qt {

class QtUserDefaults : public UserDefaults {
public:
    // The file named by CORVANE_SETTINGS_FILE when set, else the user's own settings file.
    QtUserDefaults();
    explicit QtUserDefaults(const std::filesystem::path& iniFile);

    std::optional<std::string> value(std::string_view key) const override;
    void setValue(std::string_view key, std::string_view value) override;
    void removeValue(std::string_view key) override;
    void synchronize() override;
    std::string location() const override { return file_.string(); }

    QString fileName() const { return QString::fromStdString(file_.string()); }

private:
    void open(const std::filesystem::path& iniFile);
    // The values the file holds now, or the sentence why it cannot be read; none when missing.
    std::string readStored(SettingsIniValues& stored) const;
    void report(const std::string& failure);

    std::filesystem::path file_;
    SettingsIniValues values_;
    // The keys changed since the last save, with their new values; none for a removed key.
    std::map<std::string, std::optional<std::string>, std::less<>> changed_;
};

} // namespace corvane::platform::qt
