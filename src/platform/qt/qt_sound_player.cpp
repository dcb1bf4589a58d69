#include "platform/qt/qt_sound_player.h"

#include "platform/file_size_signal.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMetaObject>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <system_error>

namespace corvane::platform::qt {

QtSoundPlayer::QtSoundPlayer(std::filesystem::path resources)
    : sounds_(std::move(resources) / "sounds")
{
    // The audio library makes a shared-memory pool of its own as a file; under a smaller file-size
    // limit that must fail (and the library fall back or the sound stay silent), not end us.
    ignoreFileSizeSignal();
    context_.moveToThread(QCoreApplication::instance()->thread());
}

QtSoundPlayer::~QtSoundPlayer()
{
    for (auto& [name, effect] : effects_)
        delete effect;
}

void QtSoundPlayer::play(std::string_view soundName)
{
    const QString name
        = QString::fromUtf8(soundName.data(), static_cast<qsizetype>(soundName.size()));
    QMetaObject::invokeMethod(
        &context_, [this, name] { playOnMainThread(name); }, Qt::QueuedConnection);
}

std::optional<std::filesystem::path> QtSoundPlayer::fileFor(std::string_view soundName) const
{
    const std::filesystem::path name(soundName);
    // Only a plain file name: nothing outside the sound folder is ever played.
    if (name.empty() || name != name.filename() || name == "." || name == "..")
        return std::nullopt;
    const auto file = sounds_ / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

std::size_t QtSoundPlayer::loadedSounds() const
{
    return static_cast<std::size_t>(std::count_if(effects_.begin(), effects_.end(),
        [](const auto& entry) { return entry.second != nullptr; }));
}

std::size_t QtSoundPlayer::failedSounds() const
{
    return static_cast<std::size_t>(
        std::count_if(effects_.begin(), effects_.end(), [](const auto& entry) {
            return entry.second != nullptr && entry.second->status() == QSoundEffect::Error;
        }));
}

void QtSoundPlayer::playOnMainThread(const QString& soundName)
{
    auto found = effects_.find(soundName);
    if (found == effects_.end()) {
        QSoundEffect* effect = nullptr;
        ++lookups_;
        const auto file = fileFor(soundName.toStdString());
        if (file && !QMediaDevices::audioOutputs().isEmpty()) {
            effect = new QSoundEffect;
            effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file->string())));
        }
        found = effects_.emplace(soundName, effect).first;
    }
    if (found->second != nullptr)
        found->second->play();
}

} // namespace corvane::platform::qt
