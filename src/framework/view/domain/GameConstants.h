#pragma once
// The design every screen is laid out on, and how it maps to the device.
// Start-up fills in the stage size and scale factors once, before any
// component is built; everything else only reads them.

#include <cstdint>
#include <string>

namespace fw {

class GameConstants {
public:
    GameConstants() = delete;

    static constexpr double DESIGNED_GAME_WIDTH = 1024;
    static constexpr double DESIGNED_GAME_HEIGHT = 768;

    static constexpr const char* LANDSCAPE = "LANDSCAPE";
    static constexpr const char* PORTRAIT = "PORTRAIT";
    static constexpr const char* FULL_SCREEN = "FULL_SCREEN";

    // Design units to stage pixels: stage height / 768 once start-up has run.
    inline static double SCALE_X = 1;
    inline static double SCALE_Y = 1;
    inline static std::int32_t STAGE_WIDTH = 480;
    inline static std::int32_t STAGE_HEIGHT = 320;
    inline static std::string ASPECT_RATIO_MODE = LANDSCAPE;
};

}  // namespace fw
