/*
 * Creates the display object for one layout element and returns it without a parent; attaching and
 * naming it in the registry is left to the caller. Each creation method reads its textures and
 * child elements first, so that a missing one throws before anything is returned, then passes a
 * list of steps to apply(), which copies the common attributes onto the object. Which attributes
 * an element supports therefore depends on the list its method passes. Text settings come from a
 * label child, button textures from state children.
 */
#include "framework/view/component/LayoutBuilder.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/view/component/ButtonWithScalableBackground.h"
#include "framework/view/component/PopupBackground.h"
#include "framework/view/layout/LayoutAttributes.h"

namespace fw {

namespace {

using platform::XmlElement;
using A = LayoutAttributes;

// The common attributes, applied in the order each creation lists them.
enum class Step { Name, X, Y, Width, Height, Alpha, Visible, Touchable, PivotX, PivotY, ScaleX, ScaleY };

// The usual tail of a creation, kept last so that pivot and scale are set after position and size.
constexpr std::initializer_list<Step> PIVOT_AND_SCALE = {Step::PivotX, Step::PivotY, Step::ScaleX, Step::ScaleY};

// Steps run in the order listed, so if two setters touch the same property, the later one wins. An
// attribute whose step is not listed is ignored: a tiledImage, for example, has no pivot or scale
// steps, so writing scaleX on it changes nothing.
void apply(platform::DisplayObject& object, const XmlElement& element, std::initializer_list<Step> steps) {
    for (Step step : steps) {
        switch (step) {
            case Step::Name: object.setName(A::text(element, "name")); break;
            case Step::X: object.setX(A::finiteNumber(element, "x")); break;
            case Step::Y: object.setY(A::finiteNumber(element, "y")); break;
            case Step::Width: object.setWidth(A::size(element, "width")); break;
            case Step::Height: object.setHeight(A::size(element, "height")); break;
            case Step::Alpha: object.setAlpha(A::finiteNumber(element, "alpha")); break;
            // The fallbacks differ: an object is visible unless the document says otherwise, but
            // takes touches only when the document asks for it.
            case Step::Visible: object.setVisible(A::flag(element, "visible", true)); break;
            case Step::Touchable: object.setTouchable(A::flag(element, "touchable", false)); break;
            case Step::PivotX: object.setPivotX(A::finiteNumber(element, "pivotX")); break;
            case Step::PivotY: object.setPivotY(A::finiteNumber(element, "pivotY")); break;
            // An absent or empty scale is 1, not 0: the document only
            // writes the scale of what it scales.
            case Step::ScaleX:
                object.setScaleX(element.attribute("scaleX").empty() ? 1 : A::finiteNumber(element, "scaleX"));
                break;
            case Step::ScaleY:
                object.setScaleY(element.attribute("scaleY").empty() ? 1 : A::finiteNumber(element, "scaleY"));
                break;
        }
    }
}

void apply(platform::DisplayObject& object, const XmlElement& element, std::initializer_list<Step> first,
           std::initializer_list<Step> then) {
    apply(object, element, first);
    apply(object, element, then);
}

// The last child of that tag, or empty: a later state child overrides an
// earlier one.
XmlElement lastChild(const XmlElement& element, std::string_view tag) {
    // An empty XmlElement tests false, which is how callers tell that an optional or required
    // child is absent.
    std::vector<XmlElement> found = element.children(tag);
    return found.empty() ? XmlElement() : found.back();
}

platform::Color colourOf(const XmlElement& label) { return platform::Color::rgb(A::colour(label, "textColor")); }

// Anything but an exact "left" or "right", a missing attribute included, is centred.
platform::HAlign hAlignOf(const XmlElement& label) {
    std::string v = A::text(label, "hAlign");
    if (v == "left") return platform::HAlign::Left;
    if (v == "right") return platform::HAlign::Right;
    return platform::HAlign::Center;
}

// Same rule as hAlignOf: all but "top" and "bottom" is centred.
platform::VAlign vAlignOf(const XmlElement& label) {
    std::string v = A::text(label, "vAlign");
    if (v == "top") return platform::VAlign::Top;
    if (v == "bottom") return platform::VAlign::Bottom;
    return platform::VAlign::Center;
}

// "x,y,width,height" in texture units.
platform::Rectangle parseGrid(const XmlElement& element) {
    std::string text = A::text(element, "scale9Rectangle");
    std::vector<double> parts;
    size_t start = 0;
    // For "4,5,8,9" the commas are at 1, 3 and 5, so the parts start at 0, 2, 4 and 6. On the last
    // round no comma is found; the length is then far too large and substr cuts it off at the end
    // of the text, after which the loop stops.
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(A::parseNumber(std::string_view(text).substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Exactly four parts are needed: "4,5,8" gives three and "4,5,8,9," gives five, the last one
    // empty, and both are refused. Each part must also be finite and within MAX_SIZE in either
    // direction, so NaN and infinity never reach the nine-slice image.
    bool readable = parts.size() == 4;
    for (double p : parts) readable = readable && std::isfinite(p) && std::fabs(p) <= A::MAX_SIZE;
    if (!readable || text.empty()) {
        throw std::invalid_argument("scale9Rectangle must be four numbers x,y,width,height: " + element.outerXml());
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

std::shared_ptr<const platform::Texture> stateTexture(GameAssets& gameAssets, std::string_view atlas,
                                                      const XmlElement& state) {
    return LayoutBuilder::requireTexture(gameAssets, atlas, A::text(state, "imageName"));
}

}  // namespace

LayoutBuilder::LayoutBuilder(const LayoutDefinition& layoutDefinition) : _layoutDefinition(layoutDefinition) {}

XmlElement LayoutBuilder::getSettings(std::string_view setting) const { return _layoutDefinition.getSettings(setting); }

XmlElement LayoutBuilder::getComponentDefinition(std::string_view screenName, std::string_view componentName) const {
    return _layoutDefinition.getComponentDefinition(screenName, componentName);
}

XmlElement LayoutBuilder::getElementOfComponentDefinition(std::string_view screenName, std::string_view componentName,
                                                          std::string_view elementName) const {
    return _layoutDefinition.getElementOfComponentDefinition(screenName, componentName, elementName);
}

// Turns a failed lookup into an exception that names the texture, so the creation methods can pass
// the result on without checking for null.
std::shared_ptr<const platform::Texture> LayoutBuilder::requireTexture(GameAssets& gameAssets,
                                                                       std::string_view textureAtlasName,
                                                                       std::string_view textureName) {
    auto texture = gameAssets.getAtlasTexture(std::string(textureAtlasName), std::string(textureName));
    if (!texture) throw std::runtime_error("Texture is null textureName=" + std::string(textureName));
    return texture;
}

std::shared_ptr<platform::Picture> LayoutBuilder::createImageComponent(GameAssets& gameAssets,
                                                                       std::string_view textureAtlasName,
                                                                       const XmlElement& element) const {
    auto image = std::make_shared<platform::Picture>(
        requireTexture(gameAssets, textureAtlasName, A::text(element, "imageName")));
    // Touchable is not among the steps below, so an image stays out of the way of touches whatever
    // its attributes say.
    image->setTouchable(false);
    apply(*image, element, {Step::X, Step::Y, Step::Width, Step::Height, Step::Alpha, Step::Visible}, PIVOT_AND_SCALE);
    return image;
}

std::shared_ptr<platform::Container> LayoutBuilder::createSpriteComponent(const XmlElement& element,
                                                                          const AtlasSprites& atlasSprites) const {
    // Without a class the sprite is a plain container. With one, the factory registered under that
    // name makes it, which lets a game put its own container type into the layout; the factory
    // must be registered before the build reaches this element.
    std::string className = A::text(element, "class");
    std::shared_ptr<platform::Container> sprite;
    if (className.empty()) {
        sprite = std::make_shared<platform::Container>();
    } else {
        auto found = atlasSprites.find(className);
        if (found == atlasSprites.end()) throw std::runtime_error("Missing class referenced in atlas: " + className);
        sprite = found->second();
    }
    // Width and height are left out: the sprite's children from the document are added only after
    // this returns, so its size comes from its content and such attributes have no effect.
    apply(*sprite, element, {Step::Name, Step::X, Step::Y, Step::Alpha, Step::Visible, Step::Touchable},
          PIVOT_AND_SCALE);
    return sprite;
}

std::shared_ptr<PopupBackground> LayoutBuilder::createPopupBackgroundComponent(GameAssets& gameAssets,
                                                                               std::string_view textureAtlasName,
                                                                               const XmlElement& element) const {
    auto background = std::make_shared<PopupBackground>();
    // Unlike the image elements, the background gets no texture here but the address of the assets
    // and the atlas name. Both are set before its size is applied.
    background->setGameAssets(&gameAssets);
    background->setTextureAtlasName(std::string(textureAtlasName));
    apply(*background, element,
          {Step::X, Step::Y, Step::Width, Step::Height, Step::Alpha, Step::Visible, Step::Touchable}, PIVOT_AND_SCALE);
    return background;
}

std::shared_ptr<platform::Scale9Image> LayoutBuilder::createScale9ImageComponent(GameAssets& gameAssets,
                                                                                 std::string_view textureAtlasName,
                                                                                 const XmlElement& element) const {
    // The grid is read first, so a malformed one is reported before the texture is looked up.
    platform::Rectangle grid = parseGrid(element);
    auto image = std::make_shared<platform::Scale9Image>(
        requireTexture(gameAssets, textureAtlasName, A::text(element, "imageName")), grid);
    image->setTouchable(false);
    apply(*image, element, {Step::X, Step::Y, Step::Width, Step::Height, Step::Alpha},
          {Step::PivotX, Step::PivotY, Step::ScaleX, Step::ScaleY, Step::Visible});
    return image;
}

std::shared_ptr<platform::TiledImage> LayoutBuilder::createTiledImageComponent(GameAssets& gameAssets,
                                                                               std::string_view textureAtlasName,
                                                                               const XmlElement& element) const {
    auto image = std::make_shared<platform::TiledImage>(
        requireTexture(gameAssets, textureAtlasName, A::text(element, "imageName")));
    image->setTouchable(false);
    // The only creation here without pivot and scale steps.
    apply(*image, element, {Step::X, Step::Y, Step::Width, Step::Height, Step::Alpha, Step::Visible});
    return image;
}

std::shared_ptr<platform::Button> LayoutBuilder::createButtonComponent(GameAssets& gameAssets,
                                                                       std::string_view textureAtlasName,
                                                                       const XmlElement& element) const {
    XmlElement label = lastChild(element, "label");
    XmlElement up = lastChild(element, "upState");
    XmlElement down = lastChild(element, "downState");
    // Only upState is required. A missing label gives an empty title, and a missing downState
    // passes a null texture for the pressed state.
    if (!up) throw std::invalid_argument("A button needs an upState: " + element.outerXml());
    auto button = std::make_shared<platform::Button>(stateTexture(gameAssets, textureAtlasName, up),
                                                     label ? A::text(label, "text") : std::string(),
                                                     down ? stateTexture(gameAssets, textureAtlasName, down) : nullptr);
    apply(*button, element,
          {Step::Name, Step::X, Step::Y, Step::Width, Step::Height, Step::Alpha, Step::Visible}, PIVOT_AND_SCALE);
    // Without a label the button keeps its default font settings.
    if (label) {
        button->setFontName(A::text(label, "textFormat"));
        button->setFontColor(colourOf(label));
        button->setFontSize(A::size(label, "textSize"));
        button->setFontBold(A::flag(label, "fontBold", false));
    }
    return button;
}

std::shared_ptr<ButtonWithScalableBackground> LayoutBuilder::createButtonWithScalableBackgroundComponent(
    GameAssets& gameAssets, std::string_view textureAtlasName, const XmlElement& element) const {
    XmlElement label = lastChild(element, "label");
    XmlElement up = lastChild(element, "upState");
    XmlElement down = lastChild(element, "downState");
    XmlElement selected = lastChild(element, "selectedState");
    XmlElement grid = lastChild(element, "scaleRectangle");
    // Stricter than the plain button: label, both states and the scale rectangle must all be
    // there. Only selectedState is optional, and without it the button shows its pressed skin
    // while selected.
    if (!label || !up || !down || !grid) {
        throw std::runtime_error("One of the required definition is missing to create ButtonWithScalableBackground");
    }
    // The constructor needs the size at once, because it builds the skins and the title to it; the
    // steps below then set the same width and height on the button itself. The grid comes from
    // four attributes of the scaleRectangle child, not from one comma-separated text as for a
    // scale9Image.
    auto button = std::make_shared<ButtonWithScalableBackground>(
        A::text(label, "text"), A::size(element, "width"), A::size(element, "height"),
        stateTexture(gameAssets, textureAtlasName, up), stateTexture(gameAssets, textureAtlasName, down),
        platform::Rectangle{A::size(grid, "x"), A::size(grid, "y"), A::size(grid, "width"),
                            A::size(grid, "height")},
        selected ? stateTexture(gameAssets, textureAtlasName, selected) : nullptr);
    apply(*button, element, {Step::Name, Step::X, Step::Y, Step::Width, Step::Height, Step::Alpha});
    button->setIsToggle(A::flag(element, "isToggle", false));
    apply(*button, element, {Step::Visible}, PIVOT_AND_SCALE);
    // The font settings go straight to the title field, which the constructor has already created.
    platform::TextField& title = button->title();
    title.setFontName(A::text(label, "textFormat"));
    title.setColor(colourOf(label));
    title.setFontSize(A::size(label, "textSize"));
    title.setBold(A::flag(label, "fontBold", false));
    return button;
}

std::shared_ptr<platform::TextField> LayoutBuilder::createTextField(const XmlElement& element) const {
    std::vector<XmlElement> children = element.children();
    // Starts false for an element without children, so that is refused as well as one with any
    // child other than a label. This also makes the back() below valid.
    bool onlyLabels = !children.empty();
    for (const XmlElement& child : children) onlyLabels = onlyLabels && child.tag() == "label";
    if (!onlyLabels) throw std::runtime_error("Label missing for text field: " + element.outerXml());
    // With several labels the last one counts, as with the state children of a button.
    const XmlElement& label = children.back();
    auto field = std::make_shared<platform::TextField>(A::size(element, "width"), A::size(element, "height"),
                                                       A::text(label, "text"), A::text(label, "textFormat"),
                                                       A::size(label, "textSize"), colourOf(label),
                                                       A::flag(label, "fontBold", false));
    // Width and height are not listed because the constructor has already taken them as the size
    // of the text area.
    apply(*field, element, {Step::X, Step::Y, Step::Alpha, Step::Visible, Step::Touchable}, PIVOT_AND_SCALE);
    field->setBorder(A::flag(label, "border", false));
    field->setAutoScale(A::flag(label, "autoScale", false));
    field->setVAlign(vAlignOf(label));
    field->setHAlign(hAlignOf(label));
    return field;
}

std::shared_ptr<platform::MovieClip> LayoutBuilder::createMovieClipComponent(GameAssets& gameAssets,
                                                                             std::string_view textureAtlasName,
                                                                             const XmlElement& element) const {
    std::string prefix = A::text(element, "prefixName");
    auto frames = gameAssets.getAtlas(std::string(textureAtlasName))->getTextures(prefix);
    // A clip takes every texture that the atlas returns for the prefix. An empty result is
    // reported like a missing texture, with the prefix in place of the name.
    if (frames.empty()) throw std::runtime_error("Texture is null textureName=" + prefix);
    auto clip = std::make_shared<platform::MovieClip>(std::move(frames), 30);
    // Only a starting value: the Touchable step at the end sets it again from the attribute, so a
    // clip, unlike an image, can be made to take touches.
    clip->setTouchable(false);
    apply(*clip, element, {Step::X, Step::Y, Step::Alpha, Step::Visible}, PIVOT_AND_SCALE);
    apply(*clip, element, {Step::Touchable});
    return clip;
}

}  // namespace fw
