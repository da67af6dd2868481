#pragma once
// A desktop window narrower than tall. The game is laid out for landscape,
// so the stage stays landscape, letterboxed into the window, and this covers
// it and the bars with the hint a web page shows over its canvas when held
// upright (web/index.html's "turn" notice: the same words and colours, the
// same turning phone above them) until the window is landscape again. It
// takes every touch meanwhile; ForegroundPause paused a level in play when
// the window turned.

#include <memory>

#include "platform/display/Container.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"

namespace mj {

class PortraitHint {
public:
    static constexpr const char* NAME = "portraitHint";
    static constexpr const char* TEXT = "Turn your device to play: the game is made for landscape.";

    // Listens from construction, shown at once if the window is portrait
    // now; the stage must outlive this object.
    explicit PortraitHint(platform::Stage& stage);
    ~PortraitHint();
    PortraitHint(const PortraitHint&) = delete;
    PortraitHint& operator=(const PortraitHint&) = delete;

private:
    void show(bool portrait);
    void fit();

    platform::Stage& _stage;
    std::shared_ptr<platform::Container> _cover;
    std::shared_ptr<platform::Picture> _black, _phone;
    std::shared_ptr<platform::TextField> _text;
    platform::Subscription _portrait, _resize;
};

}  // namespace mj
