#pragma once
// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
// A * B applies B first, then A, so a child's matrix to the stage is
// parentToStage * childToParent.

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

namespace platform {

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians);

    Point transform(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Point transform(const Point& p) const { return transform(p.x, p.y); }
    // The bounding box of the transformed rectangle.
    Rectangle transform(const Rectangle& r) const;

    // For a transform that squashes everything to a line there is no way
    // back: every entry is NaN, so no point maps anywhere and nothing that
    // small can be hit.
    Matrix inverted() const;
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }

    friend Matrix operator*(const Matrix& m, const Matrix& n);
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace platform
