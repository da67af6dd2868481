#pragma once
// Marks every object of a tree as changed, so that the next frame draws each
// anew instead of copying unchanged subtrees from the frame before: the
// reference a frame that copied them must equal.

#include "platform/display/Container.h"

namespace test {

inline void redrawEverything(platform::DisplayObject& object) {
    object.setRequiresRedraw();
    if (auto* container = dynamic_cast<platform::Container*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i) redrawEverything(*container->getChildAt(i));
    }
}

}  // namespace test
