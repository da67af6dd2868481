#pragma once
// Fitting a stage of fixed size into a window of any size: scaled uniformly,
// as large as fits, centred, with bars on the spare sides. The renderer draws
// through it and touches are mapped back through the same numbers, so what a
// finger touches is what it sees.

namespace platform {

struct Letterbox {
    double scale = 1;
    double offsetX = 0, offsetY = 0;  // window pixels
    int stageWidth = 0, stageHeight = 0;

    // The identity for a stage exactly the window's size.
    static Letterbox identity(int width, int height) { return {1, 0, 0, width, height}; }
    // Offsets are whole pixels, so the stage's edges are crisp.
    static Letterbox fit(int stageWidth, int stageHeight, int windowWidth, int windowHeight);

    double toWindowX(double stageX) const { return stageX * scale + offsetX; }
    double toWindowY(double stageY) const { return stageY * scale + offsetY; }
    double toStageX(double windowX) const { return (windowX - offsetX) / scale; }
    double toStageY(double windowY) const { return (windowY - offsetY) / scale; }
    // The stage's area in the window.
    double windowWidth() const { return stageWidth * scale; }
    double windowHeight() const { return stageHeight * scale; }

    friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

}  // namespace platform
