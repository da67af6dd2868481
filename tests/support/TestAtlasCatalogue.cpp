/*
 * Collects region names and sizes, one by one or from an XML list, and turns them into an atlas
 * document plus a picture big enough for the largest region. The atlas is built from the map as it
 * stands when gameTextures is called, so a region added later is missing from a list already
 * returned. The other textures and documents are fixed.
 */
#include "support/TestAtlasCatalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/xml/XmlDocument.h"

namespace test {

namespace {

fw::TextureSource blank(int width, int height) {
    return [width, height] { return fw::TextureContent(std::make_shared<const platform::Image>(width, height)); };
}

}  // namespace

void TestAtlasCatalogue::addRegionsOf(const std::string& regionListPath) {
    std::ifstream file(regionListPath);
    if (!file) throw std::runtime_error("Cannot read " + regionListPath);
    std::stringstream text;
    text << file.rdbuf();
    platform::XmlDocument regions = platform::XmlDocument::parse(text.str());
    for (const platform::XmlElement& sub : regions.root().children("SubTexture")) {
        addRegion(sub.attribute("name"), static_cast<int>(sub.numberAttribute("width")),
                  static_cast<int>(sub.numberAttribute("height")));
    }
}

void TestAtlasCatalogue::addRegion(const std::string& name, int width, int height) {
    // A name added twice keeps its last size.
    _regions[name] = {width, height};
}

std::shared_ptr<const pugi::xml_document> TestAtlasCatalogue::gameXml() const {
    return platform::XmlDocument::parse("<layout/>").document();
}

std::vector<fw::GameTexture> TestAtlasCatalogue::gameBitmaps() const {
    return {{"BlackTexture", nullptr, blank(18, 18), fw::GameTexture::BITMAP}};
}

std::vector<fw::GameTexture> TestAtlasCatalogue::gameTextures() const {
    // All regions start at the blank picture's corner: overlapping is fine
    // for pixels nobody looks at.
    int width = 1, height = 1;
    auto document = std::make_shared<pugi::xml_document>();
    pugi::xml_node atlas = document->append_child("TextureAtlas");
    for (const auto& [name, size] : _regions) {
        pugi::xml_node sub = atlas.append_child("SubTexture");
        sub.append_attribute("name") = name.c_str();
        sub.append_attribute("x") = 0;
        sub.append_attribute("y") = 0;
        sub.append_attribute("width") = size.first;
        sub.append_attribute("height") = size.second;
        // Width and height grow separately: regions of 30x10 and 20x40 give a 30x40 picture, and
        // no regions at all leave it at 1x1.
        width = std::max(width, size.first);
        height = std::max(height, size.second);
    }
    // Capturing the shared pointer keeps the document alive after this method returns; repeated
    // calls of the source hand out that same document.
    fw::XmlSource regions = [document]() -> std::shared_ptr<const pugi::xml_document> { return document; };
    return {{"Game", regions, blank(width, height), fw::GameTexture::ATLAS}};
}

}  // namespace test
