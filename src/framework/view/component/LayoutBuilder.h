/*
 * Sits between the layout lookups and the display list: a caller finds an element by name, then
 * passes it to the creation operation for its type and gets back a shared display object. The
 * operations are const and the only field is a reference to the definition, so nothing carries
 * over from one component to the next. Assets and atlas name arrive with the call instead. The
 * texture lookup is static, which lets PopupBackground resolve its textures without having a
 * builder.
 */
#pragma once
// Turns one element of the layout document into a display object: one
// creation operation per element type, each applying the element's
// attributes in a fixed order (later ones win: a scale set last replaces the
// scale that a width implied).

#include <memory>
#include <string_view>

#include "framework/view/component/AtlasSprites.h"
#include "framework/assets/GameAssets.h"
#include "framework/view/layout/LayoutDefinition.h"
#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Picture.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TiledImage.h"

namespace fw {

// Declaring these two is enough here because they appear only inside shared_ptr return types. Code
// that uses the returned object needs the type's own header.
class ButtonWithScalableBackground;
class PopupBackground;

class LayoutBuilder {
public:
    // The definition must outlive the builder.
    explicit LayoutBuilder(const LayoutDefinition& layoutDefinition);

    // This lookup and the next two share names and parameters with those of LayoutDefinition,
    // which throw std::runtime_error when nothing matches.
    platform::XmlElement getSettings(std::string_view setting) const;
    platform::XmlElement getComponentDefinition(std::string_view screenName, std::string_view componentName) const;
    platform::XmlElement getElementOfComponentDefinition(std::string_view screenName, std::string_view componentName,
                                                         std::string_view elementName) const;

    std::shared_ptr<platform::Picture> createImageComponent(GameAssets& gameAssets, std::string_view textureAtlasName,
                                                            const platform::XmlElement& element) const;
    // Takes a set of atlas sprites where the texture-based operations take the assets and an atlas
    // name.
    std::shared_ptr<platform::Container> createSpriteComponent(const platform::XmlElement& element,
                                                               const AtlasSprites& atlasSprites) const;
    // A PopupBackground looks its textures up when it first reaches the stage. A missing texture
    // therefore shows up at that moment, not during creation, and the assets must still exist
    // then.
    std::shared_ptr<PopupBackground> createPopupBackgroundComponent(GameAssets& gameAssets,
                                                                    std::string_view textureAtlasName,
                                                                    const platform::XmlElement& element) const;
    std::shared_ptr<platform::Scale9Image> createScale9ImageComponent(GameAssets& gameAssets,
                                                                      std::string_view textureAtlasName,
                                                                      const platform::XmlElement& element) const;
    std::shared_ptr<platform::TiledImage> createTiledImageComponent(GameAssets& gameAssets,
                                                                    std::string_view textureAtlasName,
                                                                    const platform::XmlElement& element) const;
    std::shared_ptr<platform::Button> createButtonComponent(GameAssets& gameAssets, std::string_view textureAtlasName,
                                                            const platform::XmlElement& element) const;
    std::shared_ptr<ButtonWithScalableBackground> createButtonWithScalableBackgroundComponent(
        GameAssets& gameAssets, std::string_view textureAtlasName, const platform::XmlElement& element) const;
    std::shared_ptr<platform::TextField> createTextField(const platform::XmlElement& element) const;
    std::shared_ptr<platform::MovieClip> createMovieClipComponent(GameAssets& gameAssets,
                                                                  std::string_view textureAtlasName,
                                                                  const platform::XmlElement& element) const;

    // The region, or "Texture is null textureName=<name>".
    static std::shared_ptr<const platform::Texture> requireTexture(GameAssets& gameAssets,
                                                                   std::string_view textureAtlasName,
                                                                   std::string_view textureName);

private:
    // Held by reference, so a builder can be copied but not assigned, and copies share one
    // definition.
    const LayoutDefinition& _layoutDefinition;
};

}  // namespace fw
