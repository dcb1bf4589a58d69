// Plays the resource folder's sound files with QSoundEffect. Calls may come from any thread;
// playback always happens on the main thread. A missing file, an unreadable one or a machine
// without an audio output plays nothing and reports nothing.
#pragma once

#include "platform/sound_player.h"

#include <QObject>
#include <QString>
#include <filesystem>
#include <map>

class QSoundEffect;

namespace corvane::platform::qt {

class QtSoundPlayer : public SoundPlayer {
public:
    explicit QtSoundPlayer(std::filesystem::path resources);
    ~QtSoundPlayer() override;

    void play(std::string_view soundName) override;

private:
    void playOnMainThread(const QString& soundName);

    std::filesystem::path resources_;
    QObject context_;
    std::map<QString, QSoundEffect*> effects_;
};

} // namespace corvane::platform::qt
