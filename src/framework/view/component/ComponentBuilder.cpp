/*
 * Turns a component's layout elements into display objects and takes them down again by name.
 * Building goes parent first: an element is created, added to its container and, if dynamic,
 * entered in the registry, and only a sprite's children are then walked into it. Removal goes the
 * other way, children before their sprite, and finds its objects through the registry alone. The
 * registry outlasts each call, so whatever one build enters is there for later builds and
 * removals.
 */
#include "framework/view/component/ComponentBuilder.h"

#include <stdexcept>

#include "framework/view/component/ButtonWithScalableBackground.h"
#include "framework/view/component/PopupBackground.h"
#include "framework/view/layout/LayoutAttributes.h"

namespace fw {

using platform::XmlElement;

ComponentBuilder::ComponentBuilder(LayoutBuilder& layoutBuilder) : _layoutBuilder(layoutBuilder) {}

// The returned registry is the shared one, so it also holds what earlier builds entered, not just
// this definition's objects.
DynamicDisplayObjects& ComponentBuilder::buildComponent(platform::Container& sprite,
                                                        const XmlElement& componentDefinition,
                                                        GameAssets& gameAssets, std::string_view textureAtlasName,
                                                        const AtlasSprites& atlasSprites,
                                                        bool ignoreIncludeAttribute) {
    for (const XmlElement& element : componentDefinition.children()) {
        processXMLRecursivelyForBuildingComponent(element, sprite, gameAssets, textureAtlasName, atlasSprites,
                                                  ignoreIncludeAttribute);
    }
    return _dynamicDisplayObjects;
}

void ComponentBuilder::processXMLRecursivelyForBuildingComponent(const XmlElement& xml, platform::Container& sprite,
                                                                 GameAssets& gameAssets,
                                                                 std::string_view textureAtlasName,
                                                                 const AtlasSprites& atlasSprites,
                                                                 bool ignoreIncludeAttribute) {
    std::shared_ptr<platform::Container> container =
        addComponent(xml, sprite, gameAssets, textureAtlasName, atlasSprites, ignoreIncludeAttribute);
    // Null means the element was left out or is no sprite. Either way its children are not walked:
    // a skipped sprite takes its whole subtree with it, and the label and state children of a
    // button are read by the layout builder instead.
    if (!container) return;
    for (const XmlElement& child : xml.children()) {
        processXMLRecursivelyForBuildingComponent(child, *container, gameAssets, textureAtlasName, atlasSprites,
                                                  ignoreIncludeAttribute);
    }
}

std::shared_ptr<platform::Container> ComponentBuilder::addComponent(const XmlElement& element,
                                                                    platform::Container& sprite,
                                                                    GameAssets& gameAssets,
                                                                    std::string_view textureAtlasName,
                                                                    const AtlasSprites& atlasSprites,
                                                                    bool ignoreIncludeAttribute) {
    if (!ignoreIncludeAttribute && !LayoutAttributes::isTrue(element, "include")) return nullptr;
    std::shared_ptr<platform::DisplayObject> object = create(element, gameAssets, textureAtlasName, atlasSprites);
    // Children are added in document order, so later elements lie on top of earlier ones.
    sprite.addChild(object);
    if (LayoutAttributes::isTrue(element, "dynamic")) {
        // Assignment replaces the entry of that name, or fills again one that a removal left null.
        // A replaced object stays on its parent but can no longer be found by name.
        _dynamicDisplayObjects[LayoutAttributes::text(element, "name")] = object;
    }
    if (element.tag() != "sprite") return nullptr;
    // The cast holds because create() makes every "sprite" through createSpriteComponent, which
    // returns a Container.
    return std::static_pointer_cast<platform::Container>(object);
}

std::shared_ptr<platform::DisplayObject> ComponentBuilder::create(const XmlElement& element, GameAssets& gameAssets,
                                                                  std::string_view atlas,
                                                                  const AtlasSprites& atlasSprites) const {
    const std::string type = element.tag();
    if (type == "image") return _layoutBuilder.createImageComponent(gameAssets, atlas, element);
    if (type == "sprite") return _layoutBuilder.createSpriteComponent(element, atlasSprites);
    if (type == "popupBackground") return _layoutBuilder.createPopupBackgroundComponent(gameAssets, atlas, element);
    if (type == "scale9Image") return _layoutBuilder.createScale9ImageComponent(gameAssets, atlas, element);
    if (type == "tiledImage") return _layoutBuilder.createTiledImageComponent(gameAssets, atlas, element);
    if (type == "button") return _layoutBuilder.createButtonComponent(gameAssets, atlas, element);
    if (type == "buttonWithScalableBackground") {
        return _layoutBuilder.createButtonWithScalableBackgroundComponent(gameAssets, atlas, element);
    }
    if (type == "textField") return _layoutBuilder.createTextField(element);
    if (type == "movieClip") return _layoutBuilder.createMovieClipComponent(gameAssets, atlas, element);
    // Thrown in the middle of a build: siblings added before the unknown element stay in the
    // container.
    throw std::runtime_error("elementType " + type + " is not recognised.");
}

void ComponentBuilder::removeComponent(const XmlElement& componentDefinition) {
    for (const XmlElement& element : componentDefinition.children()) processXMLRecursivelyForRemovingComponent(element);
}

void ComponentBuilder::processXMLRecursivelyForRemovingComponent(const XmlElement& xml) {
    // Mirrors the build, where only sprites had their children walked. The include attribute is
    // not consulted, since an element that was never built has no entry to find.
    if (xml.tag() == "sprite") {
        for (const XmlElement& child : xml.children()) processXMLRecursivelyForRemovingComponent(child);
    }
    removeElements(xml);
}

void ComponentBuilder::removeElements(const XmlElement& element) {
    if (!LayoutAttributes::isTrue(element, "dynamic")) return;
    auto entry = _dynamicDisplayObjects.find(LayoutAttributes::text(element, "name"));
    // A missing or already emptied entry is skipped, so removing the same definition twice does no
    // harm.
    if (entry == _dynamicDisplayObjects.end() || !entry->second) return;
    // The local pointer keeps the object alive through its removal, while the registry already
    // shows the name as empty.
    std::shared_ptr<platform::DisplayObject> object = std::move(entry->second);
    entry->second = nullptr;
    const std::string type = element.tag();
    if (type == "sprite" || type == "popupBackground") {
        if (auto* container = dynamic_cast<platform::Container*>(object.get())) {
            // Dynamic children went in the walk before this; what is left includes the children
            // without an entry, such as plain images, which the walk cannot reach.
            container->removeChildren(0, -1, true);
        }
    }
    object->removeFromParent(true);
}

}  // namespace fw
