// Fuzzes the layout document builder: the bytes as a layout document over
// the game's own atlas; every component of every screen is built onto a
// stage, drawn, and torn down again, as the game's screens and popups are.
// Errors the builder raises for a bad document are not findings.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "FuzzSupport.h"
#include "framework/view/component/ComponentBuilder.h"
#include "framework/view/component/LayoutBuilder.h"
#include "framework/view/layout/LayoutDefinition.h"
#include "platform/display/Stage.h"
#include "platform/xml/XmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::NullRenderer renderer;
    static const fw::AtlasSprites noSprites;
    fw::GameAssets& assets = fuzz::gameAssets();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        platform::XmlDocument document = platform::XmlDocument::parse(text);
        fw::LayoutDefinition definition;
        definition.parseLayoutFile(document.document());
        fw::LayoutBuilder layoutBuilder(definition);
        fw::ComponentBuilder componentBuilder(layoutBuilder);
        platform::Stage stage(1024, 768);
        for (const platform::XmlElement& screen : document.root().children("screen")) {
            for (const platform::XmlElement& component : screen.children("component")) {
                // Popups are built with every element, screens with the included ones.
                for (bool everything : {false, true}) {
                    auto holder = std::make_shared<platform::Container>();
                    stage.addChild(holder);
                    try {
                        componentBuilder.buildComponent(*holder, component, assets, "Game", noSprites, everything);
                        stage.render(renderer);
                        (void)holder->getBounds(&stage);
                        componentBuilder.removeComponent(component);
                    } catch (const std::invalid_argument&) {
                    } catch (const std::runtime_error&) {
                    }
                    holder->removeFromParent(true);
                }
            }
        }
    } catch (const std::invalid_argument&) {
    } catch (const std::runtime_error&) {
    }
    return 0;
}
