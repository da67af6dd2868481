/*
 * Textures stay in a map from creation until they are destroyed, while draws are kept for one
 * frame: beginFrame empties the list, drawTriangles appends to it, and endFrame counts the frame
 * but leaves the list for a test to look at.
 */
#pragma once
// A renderer that draws nothing and remembers every call, for tests of what
// is drawn and when.

#include <map>
#include <memory>
#include <vector>

#include "platform/render/Renderer.h"

namespace test {

class RecordingRenderer : public platform::Renderer {
public:
    struct Draw {
        platform::TextureHandle texture;
        std::vector<platform::Vertex> vertices;
        std::vector<int> indices;
    };
    int w = 1024, h = 768;
    std::map<platform::TextureHandle, std::shared_ptr<const platform::Image>> textures;
    std::vector<Draw> draws;  // of the current or last frame
    int frames = 0;
    bool inFrame = false;

    platform::TextureHandle createTexture(std::shared_ptr<const platform::Image> image) override {
        platform::TextureHandle handle = _next++;
        textures[handle] = std::move(image);
        return handle;
    }
    void destroyTexture(platform::TextureHandle t) override { textures.erase(t); }
    int width() const override { return w; }
    int height() const override { return h; }
    void beginFrame(platform::Color) override {
        draws.clear();
        inFrame = true;
    }
    void drawTriangles(platform::TextureHandle t, std::span<const platform::Vertex> v,
                       std::span<const int> i) override {
        // The spans only borrow the caller's memory, so vertices and indices are copied to outlive
        // the call.
        draws.push_back({t, {v.begin(), v.end()}, {i.begin(), i.end()}});
    }
    void endFrame() override {
        inFrame = false;
        ++frames;
    }
    int drawCallsLastFrame() const override { return static_cast<int>(draws.size()); }

private:
    // Starts at 1, so the first texture does not get 0, and destroyTexture does not give a handle
    // back for reuse.
    platform::TextureHandle _next = 1;
};

}  // namespace test
