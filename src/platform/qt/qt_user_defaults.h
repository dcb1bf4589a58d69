// The user's stored preferences kept by QSettings. The desktop build uses the per-user settings
// file; CORVANE_SETTINGS_FILE, or the constructor taking a path, selects another INI file, which
// is how tests and a hand-pointed client keep away from the real one. A file that cannot take
// changes (a folder, read-only, a full disk) is reported at start and after each synchronize; one
// that is not a regular file (a FIFO, a folder) is not opened at all: the program starts from
// the defaults and keeps changes in memory.
#pragma once

#include "platform/user_defaults.h"

#include <QSettings>
#include <filesystem>
#include <memory>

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
    // Reports whether the file takes changes (UserDefaults::setStorageFailureListener).
    void checkStorage();

    std::filesystem::path file_;
    // None when the file could not be opened; then the values live in memory_.
    std::unique_ptr<QSettings> settings_;
    MemoryUserDefaults memory_;
};

} // namespace corvane::platform::qt
