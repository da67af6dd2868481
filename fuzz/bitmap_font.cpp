// Fuzzes the bitmap-font parser: the bytes as a font descriptor over the
// game's own font page, then, when the font is accepted, the text laid out
// in it. Errors the parser raises are not findings.

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/TextLayout.h"
#include "platform/xml/XmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto page = [] {
        auto image = std::make_shared<platform::Image>(512, 384);
        return platform::Texture::fromImage(image);
    }();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        platform::XmlDocument document = platform::XmlDocument::parse(text);
        platform::BitmapFont font(page, document.root());
        for (bool shrink : {false, true}) {
            platform::TextLayoutResult placed =
                platform::TextLayout::arrange(font, "Your best time is 01:23 ÄWAY ✓", 300, 80, 0,
                                              platform::HAlign::Center, platform::VAlign::Center, shrink);
            for (const platform::PlacedGlyph& g : placed.glyphs) {
                if (!g.glyph) std::abort();
            }
        }
    } catch (const std::invalid_argument&) {
    } catch (const std::runtime_error&) {
    }
    return 0;
}
