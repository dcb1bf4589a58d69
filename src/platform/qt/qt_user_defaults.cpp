#include "platform/qt/qt_user_defaults.h"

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

} // namespace

QtUserDefaults::QtUserDefaults()
    : settings_(openDefaultSettings())
{
}

QtUserDefaults::QtUserDefaults(const std::filesystem::path& iniFile)
    : settings_(
        std::make_unique<QSettings>(QString::fromStdString(iniFile.string()), QSettings::IniFormat))
{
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
}

} // namespace corvane::platform::qt
