/*
 * Shows the start-up image stretched, and destroys its texture once a frame has been rendered.
 */
#include "platform/sdl/SdlStageRuntime.h"

namespace platform {

void SdlStageRuntime::showStartupImage(std::shared_ptr<const Image> image) {
    if (_startup) _renderer->destroyTexture(_startup);
    _startup = _renderer->createTexture(std::move(image));
    _renderer->drawStretched(_startup);
}

bool SdlStageRuntime::dropStartupImageOnceDrawn() {
    if (!_startup || _frames->framesRendered() == 0) return false;
    _renderer->destroyTexture(_startup);
    // Zero marks that no image is held, so later calls return false.
    _startup = 0;
    return true;
}

}  // namespace platform
