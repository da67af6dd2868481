#pragma once
// A frame animation: an image whose texture steps through a list of frames
// at a rate. It moves only while it plays and a frame clock advances it
// (add it to the stage's juggler); made, it shows its first frame, stopped.
// At the end of the last frame it starts again when looping, or stops and
// sends COMPLETE.

#include <memory>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/Picture.h"

namespace platform {

class MovieClip : public Picture, public Animatable {
public:
    // Throws std::invalid_argument without frames, with a null frame, or
    // with a rate that is not positive.
    MovieClip(std::vector<std::shared_ptr<const Texture>> frames, double fps = 12);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _current; }
    // Throws std::out_of_range outside the frames.
    void setCurrentFrame(int frame);
    double fps() const { return _fps; }
    void setFps(double fps);
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }

    void play();
    // Stays on the current frame.
    void pause();
    // Back to the first frame.
    void stop();
    bool isPlaying() const { return _playing; }

    void advanceTime(double seconds) override;
    // While it plays on a stage with more than one frame.
    bool isAnimating() const override;

private:
    std::vector<std::shared_ptr<const Texture>> _frames;
    double _fps;
    double _time = 0;  // into the current frame
    int _current = 0;
    bool _loop = true;
    bool _playing = false;
};

}  // namespace platform
