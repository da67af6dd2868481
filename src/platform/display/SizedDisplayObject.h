#pragma once
// A display object with a size of its own: a box it fills or lays its
// content out in. Setting its width or height changes the box instead of
// scaling the object, as it would for any other display object.

#include "platform/display/DisplayObject.h"

namespace platform {

class SizedDisplayObject : public DisplayObject {
public:
    void setWidth(double width) override { setSize(width, _h); }
    void setHeight(double height) override { setSize(_w, height); }
    // A negative size counts as 0.
    void setSize(double width, double height);

protected:
    explicit SizedDisplayObject(double width = 0, double height = 0);

    Rectangle localBounds() const override { return {0, 0, _w, _h}; }
    // Before the box changes: may refuse a size by throwing.
    virtual void checkSize(double /*width*/, double /*height*/) const {}
    // After the box changed; by default the object is drawn again.
    virtual void sizeChanged() { setRequiresRedraw(); }

    double _w, _h;
};

}  // namespace platform
