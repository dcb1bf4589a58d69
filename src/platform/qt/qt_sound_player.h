// Plays the sound files of the resources' "sounds" folder with QSoundEffect. Calls may come from
// any thread; playback always happens on the main thread, in the order asked. A sound is a plain
// file name in that folder: a name that is empty, names a folder or reaches outside it, a missing
// file, or a machine without an audio output plays nothing, loads nothing and reports nothing; so
// does a sound the audio library cannot start, its shared-memory pool refused by a file-size
// limit among them.
// Each name is looked up once, at its first play: a burst of tells touches the disk once.
#pragma once

#include "platform/sound_player.h"

#include <QObject>
#include <QString>
#include <filesystem>
#include <map>
#include <optional>

class QSoundEffect;

namespace corvane::platform::qt {

class QtSoundPlayer : public SoundPlayer {
public:
    // The resources folder; the sounds are in its "sounds" folder.
    explicit QtSoundPlayer(std::filesystem::path resources);
    ~QtSoundPlayer() override;

    void play(std::string_view soundName) override;

    // The file a sound name plays, or none when it plays nothing.
    std::optional<std::filesystem::path> fileFor(std::string_view soundName) const;
    // The sounds loaded for playing so far, and how many of them failed to load.
    std::size_t loadedSounds() const;
    std::size_t failedSounds() const;
    // How often a sound file was looked up on disk so far.
    std::size_t lookups() const { return lookups_; }

private:
    void playOnMainThread(const QString& soundName);

    std::filesystem::path sounds_;
    QObject context_;
    // Each name played so far and its effect; none for a name that plays nothing.
    std::map<QString, QSoundEffect*> effects_;
    std::size_t lookups_ = 0;
};

} // namespace corvane::platform::qt
