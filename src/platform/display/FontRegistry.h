#pragma once
// The bitmap fonts text fields can name, by face. The process has one
// registry; the asset registry fills it when the game starts.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/BitmapFont.h"

namespace platform {

class FontRegistry {
public:
    static FontRegistry& getInstance();

    // Under `name`, or the font's own face name when empty; replaces a font
    // of that name. Throws std::invalid_argument for a null font or no name.
    void registerFont(std::shared_ptr<const BitmapFont> font, std::string name = "");
    void unregisterFont(std::string_view name);
    // nullptr when no font has that name.
    std::shared_ptr<const BitmapFont> getFont(std::string_view name) const;
    void clear();

    // Moves on every change, so text fields know to look their font up again.
    std::uint64_t generation() const { return _generation; }

private:
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> _fonts;
    std::uint64_t _generation = 0;
};

}  // namespace platform
