/*
 * Builds, composes and inverts affine transforms, and maps rectangles to their axis-aligned
 * bounds.
 */
#include "platform/geom/Matrix.h"

#include <algorithm>
#include <cmath>

namespace platform {

Matrix Matrix::rotation(double radians) {
    double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

// All four corners are needed because a turn can make any of them the extreme: a quarter turn
// takes {0, 0, 2, 1} to about {-1, 0, 1, 2}.
Rectangle Matrix::transform(const Rectangle& r) const {
    const Point p[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.right(), r.bottom()),
                        transform(r.x, r.bottom())};
    double left = p[0].x, top = p[0].y, right = p[0].x, bottom = p[0].y;
    for (const Point& q : p) {
        left = std::min(left, q.x), top = std::min(top, q.y);
        right = std::max(right, q.x), bottom = std::max(bottom, q.y);
    }
    return {left, top, right - left, bottom - top};
}

Matrix Matrix::inverted() const {
    double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) {
        double nan = std::nan("");
        return {nan, nan, nan, nan, nan, nan};
    }
    Matrix m{d / det, -b / det, -c / det, a / det, 0, 0};
    // The new translation goes through the already inverted linear part: scale 2 with tx 10
    // inverts to scale 0.5 with tx -5.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

Matrix operator*(const Matrix& m, const Matrix& n) {
    // n's translation passes through m's linear part before m's own is added, so swapping the
    // operands changes the result.
    return {m.a * n.a + m.c * n.b,         m.b * n.a + m.d * n.b,         m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d,         m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

}  // namespace platform
