#pragma once
// What the controllers do with a screen component: show or hide it, reach
// its named objects by name, listen to taps by control name, and, on the
// popups layer, open and close popups through its queue.
//
// Controllers only ever name controls; which display object stands behind a
// name is the component's business. Keeping the controllers on this narrow
// surface lets their tests run against a plain map of names.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "mahjong/view/components/LevelButtonAccess.h"
#include "platform/display/Container.h"
#include "platform/display/Texture.h"

namespace mj {

class LayoutComponentAccess {
public:
    using Listener = std::function<void()>;

    virtual ~LayoutComponentAccess() = default;

    // The component's own visibility: which screen is shown.
    virtual void setVisible(bool visible) = 0;

    // Whether the registry holds an object under the name (a popup's parts
    // are there only once the popup has been built).
    virtual bool hasComponent(std::string_view name) const = 0;

    // The operations below fail with std::out_of_range when the name has no
    // object, or with std::invalid_argument when it is the wrong kind of object
    // (a text for something that is not a text field).
    virtual bool isVisible(std::string_view name) const = 0;
    virtual void setVisible(std::string_view name, bool visible) = 0;
    virtual double x(std::string_view name) const = 0;
    virtual void setX(std::string_view name, double x) = 0;
    // The text of a text field, or the label of a button.
    virtual void setText(std::string_view name, const std::string& text) = 0;
    // Gives an image the texture of that name from the component's atlas.
    virtual void updateTexture(std::string_view imageName, std::string_view textureName) = 0;

    // A container of the component (the board): the controller fills it
    // with views of its own.
    virtual platform::Container& container(std::string_view name) = 0;
    // A level button of the level screen.
    virtual LevelButtonAccess& levelButton(std::string_view name) = 0;
    // A texture of the component's atlas; fails with
    // "Cannot find texture with name " + name when the atlas has none.
    virtual std::shared_ptr<const platform::Texture> texture(std::string_view name) const = 0;

    // One listener per control name; a later one replaces it.
    virtual void registerClickListener(const std::string& name, Listener listener) = 0;

    virtual void addPopupToQueue(std::string_view popupName) = 0;
    // Closes the topmost popup, which the caller names.
    virtual void removePopupFromQueue(std::string_view popupName) = 0;
};

}  // namespace mj
