#pragma once
// A small scene for the loop and renderer tests: coloured (optionally
// textured) rectangles, two triangles each, drawn in order over a clear
// colour. It counts what the loop asks of it.

#include <vector>

#include "platform/input/Touch.h"
#include "platform/loop/Scene.h"

namespace test {

struct Quad {
    float x, y, w, h;
    platform::Color color;
    platform::TextureHandle texture = 0;
};

class QuadScene : public platform::Scene {
public:
    platform::Color clear = platform::Color::rgb(0x000000);
    std::vector<Quad> quads;
    std::vector<platform::Touch> touches;
    std::vector<double> advances;
    bool dirty = true;
    double animateFor = 0;  // ms left during which every frame changes something
    bool knowsWhenStill = false;  // tells after drawing whether it still animates
    int renders = 0;

    void touch(const platform::Touch& t) override {
        touches.push_back(t);
        dirty = true;
    }
    void advanceTime(double ms) override {
        advances.push_back(ms);
        if (animateFor > 0) {
            animateFor -= ms;
            dirty = true;
        }
    }
    bool needsRedraw() const override { return dirty; }
    bool stillAfterRender() const override { return knowsWhenStill && animateFor <= 0; }
    void render(platform::Renderer& r) override {
        r.beginFrame(clear);
        for (const Quad& q : quads) {
            platform::Vertex v[4] = {{q.x, q.y, 0, 0, q.color},
                                     {q.x + q.w, q.y, 1, 0, q.color},
                                     {q.x + q.w, q.y + q.h, 1, 1, q.color},
                                     {q.x, q.y + q.h, 0, 1, q.color}};
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            r.drawTriangles(q.texture, v, idx);
        }
        r.endFrame();
        dirty = false;
        ++renders;
    }
};

}  // namespace test
