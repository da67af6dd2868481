#pragma once
// Walks a component's part of the layout document in document order and
// builds what is to be built into a container, entering dynamic objects in
// the registry of named objects; later tears on-demand content (popups)
// down again. One builder, and so one registry, serves every component of
// the game: a name registered by one component is visible to all.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/view/component/AtlasSprites.h"
#include "framework/view/component/LayoutBuilder.h"
#include "framework/assets/GameAssets.h"
#include "platform/display/Container.h"
#include "platform/xml/XmlElement.h"

namespace fw {

// Element name to display object. Entries are never deleted: a torn-down
// object leaves its name behind with an empty (null) entry.
using DynamicDisplayObjects = std::map<std::string, std::shared_ptr<platform::DisplayObject>, std::less<>>;

class ComponentBuilder {
public:
    // The layout builder must outlive the component builder.
    explicit ComponentBuilder(LayoutBuilder& layoutBuilder);

    LayoutBuilder& layoutBuilder() const { return _layoutBuilder; }
    DynamicDisplayObjects& dynamicDisplayObjects() { return _dynamicDisplayObjects; }
    const DynamicDisplayObjects& dynamicDisplayObjects() const { return _dynamicDisplayObjects; }

    // Builds every element child of the definition into sprite, then hands
    // back the registry. Building is synchronous: everything is on the
    // screen when this returns.
    DynamicDisplayObjects& buildComponent(platform::Container& sprite, const platform::XmlElement& componentDefinition,
                                          GameAssets& gameAssets, std::string_view textureAtlasName,
                                          const AtlasSprites& atlasSprites, bool ignoreIncludeAttribute = false);
    // One element and, for a built sprite, its content.
    void processXMLRecursivelyForBuildingComponent(const platform::XmlElement& xml, platform::Container& sprite,
                                                   GameAssets& gameAssets, std::string_view textureAtlasName,
                                                   const AtlasSprites& atlasSprites, bool ignoreIncludeAttribute);
    // One element without its children, added on top of sprite. Returns the
    // new container when the element is a built sprite, else nullptr.
    std::shared_ptr<platform::Container> addComponent(const platform::XmlElement& element, platform::Container& sprite,
                                                      GameAssets& gameAssets, std::string_view textureAtlasName,
                                                      const AtlasSprites& atlasSprites, bool ignoreIncludeAttribute);

    // Tears down the dynamic objects that the definition's elements name.
    void removeComponent(const platform::XmlElement& componentDefinition);
    // Post-order: a sprite's content first, then the element itself.
    void processXMLRecursivelyForRemovingComponent(const platform::XmlElement& xml);
    // Removes and disposes one dynamic element's object and empties its entry.
    void removeElements(const platform::XmlElement& element);

private:
    std::shared_ptr<platform::DisplayObject> create(const platform::XmlElement& element, GameAssets& gameAssets,
                                                    std::string_view textureAtlasName,
                                                    const AtlasSprites& atlasSprites) const;

    LayoutBuilder& _layoutBuilder;
    DynamicDisplayObjects _dynamicDisplayObjects;
};

}  // namespace fw
