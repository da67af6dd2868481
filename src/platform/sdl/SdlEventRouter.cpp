/*
 * Turns SDL events into calls on the scene, the renderer, the keyboard input and the application's
 * lifecycle. handle() sorts the events; pointers of both kinds end in touch(), which maps them to
 * the stage and keeps the ones still down in _down. Three flags, minimised, hidden and background,
 * together decide in updateActivation() whether the application is active. A resize runs layout()
 * at once, and in Letterbox mode the _settle timer later lets settle() change the stage's width.
 */
#include "platform/sdl/SdlEventRouter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/input/KeyboardInput.h"
#include "platform/loop/AppLifecycle.h"

namespace platform {

SdlEventRouter::SdlEventRouter(FrameDriver& frames, SdlRenderer& renderer, SDL_Window* window,
                               StageMode mode, int stageWidth, int stageHeight)
    : _frames(frames),
      _renderer(renderer),
      _window(window),
      _mode(mode),
      _stageWidth(stageWidth),
      _stageHeight(stageHeight),
      _settle(SETTLE_MS, [this] { settle(); }) {
    // In FollowWindow mode this already replaces the given stage size with the output's, and
    // reports it if the two differ.
    layout();
    // The stage starts at the size it was given, whatever its shape; only
    // a resize reshapes it.
    _settle.stop();
}

// The window's aspect is held between the two limits and multiplied by the height. For a stage 600
// high, 1920 × 1080 gives 1067, a portrait 600 × 800 gives 800 (4 : 3), and 3440 × 1440 gives 1422
// (64 : 27). A window without a size gets the narrowest stage, which also avoids dividing by zero.
int SdlEventRouter::stageWidthFor(int windowWidth, int windowHeight, int stageHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return int(std::lround(stageHeight * MIN_ASPECT));
    const double aspect = std::clamp(double(windowWidth) / windowHeight, MIN_ASPECT, MAX_ASPECT);
    return int(std::lround(stageHeight * aspect));
}

void SdlEventRouter::layout() {
    int w = _renderer.outputWidth(), h = _renderer.outputHeight();
    // At once, not once a drag settles: the hint covers a portrait window
    // from its first frame, as a page's does.
    if (w > 0 && h > 0) AppLifecycle::getInstance().setPortrait(h > w);
    if (_mode == StageMode::Letterbox) {
        _renderer.setLetterbox(Letterbox::fit(_stageWidth, _stageHeight, w, h));
        // A drag sends a stream of sizes: the screens are laid out again
        // only for the one it ends on.
        _settle.stop();
        // A window dragged back to the present stage's shape leaves no timer running.
        if (stageWidthFor(w, h, _stageHeight) != _stageWidth) _settle.start();
        return;
    }
    // Compared before the members are overwritten; the new letterbox is then in place when
    // resized() is reported.
    bool changed = w != _stageWidth || h != _stageHeight;
    _stageWidth = w, _stageHeight = h;
    _renderer.setLetterbox(Letterbox::identity(w, h));
    if (changed) AppLifecycle::getInstance().resized(w, h);
}

// Mouse positions come in window points, the output is in pixels: 1280 points over 2560 pixels
// give 2. Without a window or a size they count as pixels.
double SdlEventRouter::pixelsPerWindowPointX() const {
    int w = 0, h = 0;
    if (_window) SDL_GetWindowSize(_window, &w, &h);
    return w > 0 ? double(_renderer.outputWidth()) / w : 1.0;
}

double SdlEventRouter::pixelsPerWindowPointY() const {
    int w = 0, h = 0;
    if (_window) SDL_GetWindowSize(_window, &w, &h);
    return h > 0 ? double(_renderer.outputHeight()) / h : 1.0;
}

bool SdlEventRouter::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return false;

        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // made from the mouse
            TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // Finger positions are fractions of the window.
            touch(e.tfinger.fingerId, phase, double(e.tfinger.x) * _renderer.outputWidth(),
                  double(e.tfinger.y) * _renderer.outputHeight());
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            touch(MOUSE_TOUCH_ID, e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                  e.button.x * pixelsPerWindowPointX(), e.button.y * pixelsPerWindowPointY());
            break;
        case SDL_MOUSEMOTION:
            // Motion without the left button held is mere hovering, not a touch.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
            touch(MOUSE_TOUCH_ID, TouchPhase::Moved, e.motion.x * pixelsPerWindowPointX(),
                  e.motion.y * pixelsPerWindowPointY());
            break;

        case SDL_WINDOWEVENT:
            windowEvent(e.window);
            break;
        case SDL_KEYDOWN:
            keyDown(e.key);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            _background = true;
            updateActivation();
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            _background = false;
            _frames.requestRedraw();
            updateActivation();
            break;

        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The textures are uploaded again first, so that the requested redraw has them.
            _renderer.recoverTextures();
            _frames.requestRedraw();
            break;
        default:
            break;
    }
    return true;
}

// Works from the output's size now, not the one that started the timer. Only the width can change;
// the height stays.
void SdlEventRouter::settle() {
    _settle.stop();
    const int w = _renderer.outputWidth(), h = _renderer.outputHeight();
    const int width = stageWidthFor(w, h, _stageHeight);
    if (width == _stageWidth) return;
    _stageWidth = width;
    _renderer.setLetterbox(Letterbox::fit(_stageWidth, _stageHeight, w, h));
    AppLifecycle::getInstance().resized(_stageWidth, _stageHeight);
    _frames.requestRedraw();
    _frames.sceneMayHaveChanged();
}

void SdlEventRouter::windowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            layout();
            _frames.requestRedraw();
            return;
        case SDL_WINDOWEVENT_EXPOSED:
            _frames.requestRedraw();
            return;
        // Minimised and hidden are separate flags, so undoing one does not activate a window that
        // is still the other.
        case SDL_WINDOWEVENT_MINIMIZED: _minimized = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: _minimized = false; break;
        case SDL_WINDOWEVENT_HIDDEN: _hidden = true; break;
        case SDL_WINDOWEVENT_SHOWN: _hidden = false; break;
        default: return;
    }
    // What was hidden has to be drawn again, whatever the frames thought.
    _frames.requestRedraw();
    updateActivation();
}

void SdlEventRouter::keyDown(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;
    const SDL_Keycode key = e.keysym.sym;
    const bool alt = (e.keysym.mod & KMOD_ALT) != 0;
    // These keys are swallowed even where they toggle nothing, so the game does not see them as
    // presses.
    if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
        if (_window && _mode == StageMode::Letterbox) {
            const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
            SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        return;
    }
    const char* name = SDL_GetKeyName(key);
    if (!name || !*name) return;
    KeyboardInput::getInstance().keyDown({name, (e.keysym.mod & KMOD_CTRL) != 0, alt, (e.keysym.mod & KMOD_SHIFT) != 0});
    _frames.sceneMayHaveChanged();
}

void SdlEventRouter::setHidden(bool hidden) {
    if (hidden == _hidden) return;
    _hidden = hidden;
    if (!hidden) _frames.requestRedraw();
    updateActivation();
}

void SdlEventRouter::updateActivation() {
    bool active = !_minimized && !_hidden && !_background;
    if (!active) {
        // The finger's or button's release may never come now: the touches
        // still down are over, and none of them is a tap.
        std::vector<Touch> down;
        // Copied first, because touch() erases from _down as it cancels.
        for (const auto& [id, t] : _down) down.push_back(t);
        for (const Touch& t : down) {
            // touch() expects output pixels, so the stored stage position is mapped back. This
            // happens before setActive(false).
            touch(t.id, TouchPhase::Cancelled, _renderer.letterbox().toWindowX(t.x),
                  _renderer.letterbox().toWindowY(t.y));
        }
    }
    AppLifecycle::getInstance().setActive(active);
}

void SdlEventRouter::touch(std::int64_t id, TouchPhase phase, double windowX, double windowY) {
    const Letterbox& box = _renderer.letterbox();
    Touch t{id, phase, float(box.toStageX(windowX)), float(box.toStageY(windowY))};
    auto it = _down.find(id);
    if (phase == TouchPhase::Began) {
        // A begin without the end of the same finger before it: that end was lost.
        if (it != _down.end()) {
            // The nested call erases the old entry, so `it` is dead afterwards and the new touch
            // is stored by id.
            touch(id, TouchPhase::Cancelled, box.toWindowX(it->second.x), box.toWindowY(it->second.y));
        }
        _down[id] = t;
    } else {
        if (it == _down.end()) return;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            _down.erase(it);
        } else {
            // Keeps the latest position, where a later cancel will place the touch.
            it->second = t;
        }
    }
    // _down is kept up to date even while there is no scene.
    if (Scene* scene = _frames.scene()) {
        scene->touch(t);
        _frames.sceneMayHaveChanged();
    }
}

}  // namespace platform
