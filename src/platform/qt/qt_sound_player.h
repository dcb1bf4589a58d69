// Plays the sound files of the resources' "sounds" folder with QSoundEffect, by plain file name.
// Calls may come from any thread; playback always happens on the main thread, in the order asked.
// A name with a folder in it, a missing or unreadable file and a machine without an audio output
// play nothing and report nothing.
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
    // The resources folder; the sounds are in its "sounds" folder.
    explicit QtSoundPlayer(std::filesystem::path resources);
    ~QtSoundPlayer() override;

    void play(std::string_view soundName) override;

private:
    void playOnMainThread(const QString& soundName);

    std::filesystem::path sounds_;
    QObject context_;
    std::map<QString, QSoundEffect*> effects_;
};

} // namespace corvane::platform::qt
