#pragma once
// Names of the view resources shared by the kit and the game.

namespace fw {

class ViewProperty {
public:
    ViewProperty() = delete;

    // The atlas that holds all screen art.
    static constexpr const char* GAME_ATLAS_NAME = "Game";
    // The stand-alone bitmap drawn as a component's outline in debug mode.
    static constexpr const char* BLACK_TEXTURE = "BlackTexture";
    static constexpr const char* SOUND_GAME_MUSIC = "GameMusic";
};

}  // namespace fw
