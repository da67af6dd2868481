/*
 * Starts and stops named sounds on the audio backend, subject to the on/off setting in the store.
 * Channels are held by name in one map, while a looping request whose sound has not arrived waits
 * in another, with its volume, until soundsArrived() tries it again. Leaving the foreground stops
 * the sounds and drops the waiting loops; coming back asks for the music alone.
 */
#include "framework/sounds/SoundService.h"

#include <stdexcept>
#include <utility>

#include "framework/assets/GameAssets.h"
#include "framework/storage/Storage.h"
#include "platform/audio/AudioSources.h"
#include "platform/loop/AppLifecycle.h"

namespace fw {

namespace {
constexpr int LOOP_REPEATS = 99;  // a "looping" sound plays 100 times and stops
}

SoundService::SoundService()
    : _onActivate(platform::AppLifecycle::getInstance().onActivate([this] { handleClientActivation(); })),
      _onDeactivate(platform::AppLifecycle::getInstance().onDeactivate([this] { handleClientDeactivation(); })) {}

void SoundService::init(Storage& storageService, GameAssets& gameAssets) {
    _storageService = &storageService;
    _gameAssets = &gameAssets;
}

Storage& SoundService::storage() const {
    if (!_storageService) throw std::logic_error("SoundService is used before init");
    return *_storageService;
}

void SoundService::startPlayingSound(const std::string& soundName, double volume, bool shouldLoop) {
    // Checked first, so with the sound off an unknown name does not throw and no loop is queued.
    // Before init this throws through storage(), ahead of the use of _gameAssets below.
    if (isSoundOff()) return;
    auto sound = _gameAssets->getSound(soundName);
    if (!sound) {
        if (!_gameAssets->isSoundToCome(soundName)) {
            throw std::runtime_error("Game Assets is missing sound: " + soundName);
        }
        if (shouldLoop) _awaitedLoops[soundName] = volume;
        return;
    }
    // The request is met now; left in the map, it would make soundsArrived() start the loop a
    // second time.
    _awaitedLoops.erase(soundName);
    // The earlier channel of the same name is replaced, not stopped: it plays
    // on, and only stopSounds() reaches it then.
    _soundChannels[soundName] =
        platform::AudioSources::getInstance().backend().play(sound, 0, shouldLoop ? LOOP_REPEATS : 0, volume);
}

// The waiting loops are moved out before they are walked, because startPlayingSound() erases from
// and adds to that same map.
void SoundService::soundsArrived() {
    if (!initialized()) return;
    _gameAssets->makeArrivedSounds();
    // Those still not there are asked for again.
    for (const auto& [name, volume] : std::exchange(_awaitedLoops, {})) startPlayingSound(name, volume, true);
}

void SoundService::stopPlayingSound(const std::string& sound) {
    // Done even when no channel exists, so a loop stopped while still waiting does not start
    // later.
    _awaitedLoops.erase(sound);
    const auto found = _soundChannels.find(sound);
    if (found == _soundChannels.end()) return;
    if (found->second) found->second->stop();
    _soundChannels.erase(found);
}

void SoundService::stopSounds() {
    _awaitedLoops.clear();
    for (auto& [name, channel] : _soundChannels) {
        if (channel) channel->stop();
    }
    platform::AudioSources::getInstance().backend().stopAll();
}

bool SoundService::isSoundOff() const {
    const Value setting = storage().read(SOUND_SETTING);
    return setting.isText() && setting.asText() == OFF;
}

void SoundService::changeSoundSettings() {
    if (isSoundOff()) {
        // Saved before the start, because startPlayingSound() reads the setting and would return
        // at once on OFF.
        storage().save(SOUND_SETTING, ON);
        startPlayingSound(GAME_MUSIC, 1, true);
    } else {
        storage().save(SOUND_SETTING, OFF);
        stopSounds();
    }
}

void SoundService::handleClientDeactivation() {
    stopSounds();
}

void SoundService::handleClientActivation() {
    // Effects are not resumed; only the music comes back.
    if (initialized()) startPlayingSound(GAME_MUSIC, 1, true);
}

}  // namespace fw
