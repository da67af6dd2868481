/*
 * Keeps one process-wide table of fonts by name and counts its changes, so that whoever looked a
 * font up can tell from the generation whether to look again.
 */
#include "platform/display/FontRegistry.h"

#include <stdexcept>

namespace platform {

FontRegistry& FontRegistry::getInstance() {
    static FontRegistry registry;
    return registry;
}

void FontRegistry::registerFont(std::shared_ptr<const BitmapFont> font, std::string name) {
    if (!font) throw std::invalid_argument("Cannot register a null font");
    if (name.empty()) name = font->name();
    if (name.empty()) throw std::invalid_argument("Cannot register a font without a name");
    // Replacing a font only lets go of the registry's share; other holders keep the old one.
    _fonts[std::move(name)] = std::move(font);
    ++_generation;
}

void FontRegistry::unregisterFont(std::string_view name) {
    auto it = _fonts.find(name);
    if (it == _fonts.end()) return;
    _fonts.erase(it);
    ++_generation;
}

std::shared_ptr<const BitmapFont> FontRegistry::getFont(std::string_view name) const {
    auto it = _fonts.find(name);
    return it == _fonts.end() ? nullptr : it->second;
}

void FontRegistry::clear() {
    _fonts.clear();
    ++_generation;
}

}  // namespace platform
