#pragma once
// A container that stands for the whole screen: while it is on a stage its
// screen size is the stage's, following every resize (it then sends RESIZE
// to itself). Its content decides what it draws and what takes touches.

#include <memory>

#include "platform/display/Container.h"

namespace platform {

class Screen : public Container {
public:
    Screen();
    ~Screen() override;

    // The stage's size while on one; 0 before it first arrives.
    double screenWidth() const { return _width; }
    double screenHeight() const { return _height; }

private:
    void follow(Stage* stage);
    void unfollow();
    void takeSize();

    double _width = 0, _height = 0;
    std::weak_ptr<DisplayObject> _stage;
    ListenerId _resizeListener = 0;
};

}  // namespace platform
