/*
 * Plays a list of textures by adding up elapsed time and stepping on whenever a frame's worth has
 * gathered. The constructor insists on at least one frame, no null ones and a positive rate, and
 * advanceTime relies on this when it divides and indexes. Pausing keeps the position, while
 * stopping returns to frame 0.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

MovieClip::MovieClip(std::vector<std::shared_ptr<const Texture>> frames, double fps)
    : Picture(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)), _fps(fps) {
    if (_frames.empty()) throw std::invalid_argument("A movie clip needs at least one frame");
    if (std::any_of(_frames.begin(), _frames.end(), [](const auto& f) { return !f; })) {
        throw std::invalid_argument("A movie clip's frames must all be textures");
    }
    // Written as a negation so that NaN is refused too.
    if (!(fps > 0)) throw std::invalid_argument("A movie clip's frame rate must be positive");
}

void MovieClip::setCurrentFrame(int frame) {
    if (frame < 0 || frame >= numFrames()) throw std::out_of_range("Invalid frame index");
    _current = frame;
    _time = 0;
    setTexture(_frames[frame]);
}

void MovieClip::setFps(double fps) {
    if (!(fps > 0)) throw std::invalid_argument("A movie clip's frame rate must be positive");
    _fps = fps;
}

void MovieClip::play() {
    if (_playing) return;
    _playing = true;
    // The clock may be idle; let the stage know there is motion now.
    setRequiresRedraw();
}

void MovieClip::pause() { _playing = false; }

void MovieClip::stop() {
    _playing = false;
    setCurrentFrame(0);
}

bool MovieClip::isAnimating() const { return _playing && _frames.size() > 1 && stage(); }

void MovieClip::advanceTime(double seconds) {
    if (!_playing || seconds <= 0) return;
    double frameTime = 1.0 / _fps;
    _time += seconds;
    // Whole turns of a looping clip end where they began.
    double turn = frameTime * numFrames();
    // With 4 frames at 10 per second a turn is 0.4 s, so 0.95 s shrinks to 0.15 s: one step, with
    // 0.05 s carried over. This also bounds the loop below after a long gap.
    if (_loop && _time >= turn) _time = std::fmod(_time, turn);
    int frame = _current;
    bool finished = false;
    while (_time >= frameTime) {
        _time -= frameTime;
        if (frame + 1 < numFrames()) {
            ++frame;
        } else if (_loop) {
            frame = 0;
        } else {
            _time = 0;
            finished = true;
            break;
        }
    }
    // The texture is set once, however many frames were passed over.
    if (frame != _current) {
        _current = frame;
        setTexture(_frames[frame]);
    }
    if (finished) {
        // Cleared before the event goes out, so a listener that calls play is not turned away as
        // already playing.
        _playing = false;
        dispatchEventWith(Event::COMPLETE);
    }
}

}  // namespace platform
