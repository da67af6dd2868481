#pragma once
// A picture in memory that textures are regions of. The renderer's copy
// (its handle) is made when the picture is first drawn, by the painter of
// the stage that draws it, and released when the last texture using the
// picture goes. A picture that can be made again (ImageSource) leaves
// memory once uploaded and is made again when asked for; any other stays,
// so a renderer can upload it again after losing its context.

#include <cstdint>
#include <memory>

#include "platform/render/Image.h"

namespace platform {

// Held by std::shared_ptr (painters watch it through a weak_ptr).
class BaseTexture : public std::enable_shared_from_this<BaseTexture> {
public:
    // Throws std::invalid_argument for a null image or one whose pixels do
    // not match its size.
    explicit BaseTexture(std::shared_ptr<const Image> image, ImageSource reload = {});
    ~BaseTexture();
    BaseTexture(const BaseTexture&) = delete;
    BaseTexture& operator=(const BaseTexture&) = delete;

    // Made again from its source if it was let go.
    std::shared_ptr<const Image> image() const;
    const ImageSource& reload() const { return _reload; }
    // Lets go of the pixels if they can be made again (after the upload).
    void releaseImage() const;
    // In pixels.
    int width() const { return _width; }
    int height() const { return _height; }
    // Unique for the process's lifetime, never reused.
    std::uint64_t id() const { return _id; }

    // How many base textures have been destroyed so far: painters look for
    // handles to release only when this moves.
    static std::uint64_t destroyedCount();

private:
    // Held or let go without changing what the texture shows.
    mutable std::shared_ptr<const Image> _image;
    ImageSource _reload;
    int _width, _height;
    std::uint64_t _id;
};

}  // namespace platform
