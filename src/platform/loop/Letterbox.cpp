/*
 * Fits the stage inside the window at one scale, centred, leaving equal bars on the spare sides.
 */
#include "platform/loop/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox Letterbox::fit(int stageWidth, int stageHeight, int windowWidth, int windowHeight) {
    if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
        // A minimised window can report 0 × 0; keep the maths finite.
        return identity(std::max(stageWidth, 1), std::max(stageHeight, 1));
    }
    // The smaller ratio keeps the whole stage visible: 800 × 600 in 1920 × 1080 gives scale 1.8
    // and offsets 240 and 0.
    double scale = std::min(double(windowWidth) / stageWidth, double(windowHeight) / stageHeight);
    double offsetX = std::floor((windowWidth - stageWidth * scale) / 2);
    double offsetY = std::floor((windowHeight - stageHeight * scale) / 2);
    return {scale, offsetX, offsetY, stageWidth, stageHeight};
}

}  // namespace platform
