#pragma once
// Plays the game's music and effects by name and keeps the player's sound
// on/off choice in the store. Silences everything when the application
// leaves the foreground and starts the music again when it comes back.
// A sound the registry still waits for (the web's music, fetched once the
// first screen is up) is not an error: a looping one asked for meanwhile
// starts when it comes, unless stopped first; an effect belongs to its
// moment and is dropped.

#include <map>
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "platform/audio/SoundChannel.h"
#include "platform/loop/Subscription.h"

namespace fw {

class GameAssets;
class Storage;

class SoundService : public Singleton<SoundService> {
public:
    static constexpr const char* CLASS_NAME = "SoundService";
    // Stored key and values of the setting; a missing key counts as on.
    static constexpr const char* SOUND_SETTING = "soundSetting";
    static constexpr const char* ON = "ON";
    static constexpr const char* OFF = "OFF";
    static constexpr const char* GAME_MUSIC = "GameMusic";

    // Starts listening for the application's activation changes.
    SoundService();

    // Keeps both; they must outlive the service's use. Every container build
    // calls it, so the newest asset registry is the one played from.
    void init(Storage& storageService, GameAssets& gameAssets);
    bool initialized() const { return _storageService != nullptr; }

    // From the beginning, at volume 0..1; a looping sound plays 100 times in
    // all. Does nothing while the sound is off. Throws "Game Assets is missing
    // sound: " + name when the registry has no such sound, nor one to come.
    void startPlayingSound(const std::string& soundName, double volume = 1, bool shouldLoop = false);
    // Sounds still to come may have arrived: the registry makes them, and
    // the looping ones asked for meanwhile start now, from their beginning.
    void soundsArrived();
    void stopPlayingSound(const std::string& sound);
    // Stops every stored channel (they stay in the map), then all output.
    void stopSounds();
    bool isSoundOff() const;
    // OFF becomes ON and the music starts; anything else becomes OFF and
    // everything stops. Written to the store at once.
    void changeSoundSettings();

    void handleClientDeactivation();
    void handleClientActivation();

    // The channel of the latest playback started under each name.
    const std::map<std::string, std::unique_ptr<platform::SoundChannel>>& soundChannels() const {
        return _soundChannels;
    }

private:
    Storage& storage() const;

    Storage* _storageService = nullptr;
    GameAssets* _gameAssets = nullptr;
    std::map<std::string, std::unique_ptr<platform::SoundChannel>> _soundChannels;
    // The volumes of looping sounds asked for before they came.
    std::map<std::string, double> _awaitedLoops;
    platform::Subscription _onActivate;
    platform::Subscription _onDeactivate;
};

}  // namespace fw
