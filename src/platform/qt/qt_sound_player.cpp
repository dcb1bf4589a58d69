#include "platform/qt/qt_sound_player.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMetaObject>
#include <QSoundEffect>
#include <QUrl>
#include <system_error>

namespace corvane::platform::qt {

QtSoundPlayer::QtSoundPlayer(std::filesystem::path resources)
    : sounds_(std::move(resources) / "sounds")
{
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

void QtSoundPlayer::playOnMainThread(const QString& soundName)
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    // Only files of the sounds folder itself are played.
    if (soundName.isEmpty() || soundName.contains('/') || soundName.contains('\\')
        || soundName.startsWith('.'))
        return;
    auto found = effects_.find(soundName);
    if (found == effects_.end()) {
        const auto file = sounds_ / soundName.toStdString();
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            return;
        auto* effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        found = effects_.emplace(soundName, effect).first;
    }
    found->second->play();
}

} // namespace corvane::platform::qt
