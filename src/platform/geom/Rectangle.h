#pragma once
// An axis-aligned rectangle; width and height are never negative for the
// rectangles the display list makes.

#include <algorithm>

#include "platform/geom/Point.h"

namespace platform {

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // Edges included, so a point on a tile's rim still touches the tile.
    bool contains(double px, double py) const { return px >= x && py >= y && px <= x + width && py <= y + height; }
    bool contains(const Point& p) const { return contains(p.x, p.y); }

    // The smallest rectangle holding both.
    Rectangle united(const Rectangle& o) const {
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace platform
