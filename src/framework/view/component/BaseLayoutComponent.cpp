/*
 * Builds a screen component from its layout definition and keeps it fitted to the stage, with
 * named click listeners and popups on top. Set-up runs once, on first arrival on the stage: it
 * fetches the definition, lets the builder create the children, then scales and positions the
 * result. The builder's table of named objects is what texture changes and popup calls later look
 * names up in, so those calls belong after set-up. Popups share one dark cover, which exists from
 * the first one queued until the last one is closed.
 */
#include "framework/view/component/BaseLayoutComponent.h"

#include <stdexcept>

#include "framework/view/component/LayoutBuilder.h"
#include "framework/view/domain/GameConstants.h"
#include "framework/view/domain/ViewProperty.h"
#include "framework/view/layout/LayoutAttributes.h"
#include "platform/display/Button.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"

namespace fw {

namespace {

// The grid of the cover and outline textures: an 18-unit square whose
// middle stretches.
const platform::Rectangle BLACK_GRID{8, 8, 2, 2};

}  // namespace

BaseLayoutComponent::BaseLayoutComponent(std::string screenName, std::string componentName)
    : _screenName(std::move(screenName)), _componentName(std::move(componentName)) {}

// A later factory under the same name replaces the earlier one. The table is passed on at set-up
// and again whenever a popup is built, so a class the layout needs at set-up has to be added
// before the component reaches the stage.
BaseLayoutComponent& BaseLayoutComponent::addAtlasSprite(std::string name, AtlasSpriteFactory factory) {
    _atlasSprites[std::move(name)] = std::move(factory);
    return *this;
}

ComponentBuilder& BaseLayoutComponent::builder() const {
    if (!_componentBuilder) throw std::logic_error("Component " + _componentName + " has no component builder");
    return *_componentBuilder;
}

GameAssets& BaseLayoutComponent::assets() const {
    if (!_gameAssets) throw std::logic_error("Component " + _componentName + " has no game assets");
    return *_gameAssets;
}

LayoutBuilder& BaseLayoutComponent::layoutBuilder() const { return builder().layoutBuilder(); }

void BaseLayoutComponent::setUpWhenFirstOnStage(std::function<void()> finishing) {
    addEventListener(platform::Event::ADDED_TO_STAGE, [this, finishing = std::move(finishing)](platform::Event&) {
        // The listener stays registered, so this flag is what keeps a later return to the stage
        // from building everything twice. It is set before the steps run, so a step that throws is
        // not tried again either.
        if (_setUp) return;
        _setUp = true;
        // The order matters: building and positioning read the definition fetched here, and
        // positioning measures the width, which has to have its final scale by then.
        initializeComponent();
        createComponentBorder();
        buildComponent();
        scaleComponent(GameConstants::ASPECT_RATIO_MODE);
        positionComponent();
        if (finishing) finishing();
    });
}

// Off the stage there is nothing to measure, so the constant stands in; stageHeight does the same.
double BaseLayoutComponent::stageWidth() const {
    if (platform::Stage* s = stage()) return s->stageWidth();
    return GameConstants::STAGE_WIDTH;
}

double BaseLayoutComponent::stageHeight() const {
    if (platform::Stage* s = stage()) return s->stageHeight();
    return GameConstants::STAGE_HEIGHT;
}

void BaseLayoutComponent::initializeComponent() {
    _componentDefinition = layoutBuilder().getComponentDefinition(_screenName, _componentName);
}

void BaseLayoutComponent::createComponentBorder(double width, double height) {
    auto texture = assets().getBitmap(ViewProperty::BLACK_TEXTURE);
    auto border = std::make_shared<platform::Scale9Image>(texture, BLACK_GRID);
    border->setSize(width, height);
    // The border is added in every case and only shown when debugging.
    border->setVisible(_debug);
    addChild(border);
}

void BaseLayoutComponent::buildComponent() {
    // Keeps the address of the builder's table, not a copy: the table must outlive the lookups
    // made here, and names added to it later are found too.
    _dynamicDisplayObjects =
        &builder().buildComponent(*this, _componentDefinition, assets(), _textureAtlasName, _atlasSprites);
}

// Landscape fits the height and portrait the width, each with one factor for both axes: a stage
// half the designed height gives 0.5 in landscape. Full screen sets width and height separately,
// so proportions may change. Any other mode leaves the scale alone.
void BaseLayoutComponent::scaleComponent(std::string_view aspectRatioMode) {
    if (aspectRatioMode == GameConstants::LANDSCAPE) {
        setScale(stageHeight() / GameConstants::DESIGNED_GAME_HEIGHT);
    } else if (aspectRatioMode == GameConstants::PORTRAIT) {
        setScale(stageWidth() / GameConstants::DESIGNED_GAME_WIDTH);
    } else if (aspectRatioMode == GameConstants::FULL_SCREEN) {
        setWidth(stageWidth());
        setHeight(stageHeight());
    }
}

// Only x is set, and a position that is none of the three leaves it as it was. Centred on a stage
// 1000 wide, a component 600 wide gets x = 500 - 300 = 200.
void BaseLayoutComponent::positionComponent() {
    std::string position = LayoutAttributes::text(_componentDefinition, "position");
    if (position == HLeft) {
        setX(0);
    } else if (position == HCentre) {
        setX(stageWidth() / 2 - width() / 2);
    } else if (position == HRight) {
        setX(stageWidth() - width());
    }
}

void BaseLayoutComponent::fitToStage() {
    if (!_setUp) return;  // it lays itself out when it first arrives
    const bool covered = _blackCover != nullptr;
    const double coverAlpha = covered ? _blackCover->alpha() : 0;
    // The cover is sized from the stage, and addBlackCover does nothing while one exists, so the
    // old cover has to go before a new one can be made. Its alpha is read first to carry it over.
    removeBlackCover();
    scaleComponent(GameConstants::ASPECT_RATIO_MODE);
    if (LayoutAttributes::text(_componentDefinition, "position") == HCentre) {
        // The design's middle on the stage's middle, which is where the
        // set-up put it: placing by the width would count art that reaches
        // out beyond the design (a wide background, an open popup).
        setX(stageWidth() / 2 - GameConstants::DESIGNED_GAME_WIDTH / 2 * scaleX());
    } else {
        positionComponent();
    }
    if (covered) addBlackCover(coverAlpha);
}

// Null for an unknown name; callers test for that before they use the result.
std::shared_ptr<platform::DisplayObject> BaseLayoutComponent::component(std::string_view name) const {
    auto found = _dynamicDisplayObjects->find(name);
    return found == _dynamicDisplayObjects->end() ? nullptr : found->second;
}

void BaseLayoutComponent::registerClickListener(std::string name, ClickListener listener) {
    _clickListeners[std::move(name)] = std::move(listener);
}

void BaseLayoutComponent::removeClickListener(std::string_view name) {
    auto found = _clickListeners.find(name);
    if (found != _clickListeners.end()) _clickListeners.erase(found);
}

bool BaseLayoutComponent::hasRegisteredListener(std::string_view buttonName) const {
    return _clickListeners.find(buttonName) != _clickListeners.end();
}

// The reference points into the listener table and ends with the entry, so it must not be held
// across removeClickListener.
const BaseLayoutComponent::ClickListener& BaseLayoutComponent::registeredListener(std::string_view buttonName) const {
    auto found = _clickListeners.find(buttonName);
    if (found == _clickListeners.end()) {
        throw std::out_of_range("No click listener registered for " + std::string(buttonName));
    }
    return found->second;
}

// True means an entry exists under that name, even if it holds an empty function and nothing was
// called. Listeners of the first form receive the button's name, so one function can serve several
// buttons.
bool BaseLayoutComponent::callRegisteredListener(const std::string& buttonName) const {
    auto found = _clickListeners.find(buttonName);
    if (found == _clickListeners.end()) return false;
    // A copy: the listener may replace or remove itself while it runs.
    ClickListener listener = found->second;
    if (auto* withName = std::get_if<std::function<void(const std::string&)>>(&listener)) {
        if (*withName) (*withName)(buttonName);
    } else if (auto* withoutName = std::get_if<std::function<void()>>(&listener)) {
        if (*withoutName) (*withoutName)();
    }
    return true;
}

// The texture is looked up first, so a missing one throws before the object is touched. A button
// gets the same texture for both states and so looks the same when pressed. An unknown image name
// ends in the same error as an object of the wrong kind.
void BaseLayoutComponent::updateTexture(std::string_view imageName, std::string_view textureName) {
    auto texture = assets().getAtlasTexture(_textureAtlasName, std::string(textureName));
    if (!texture) throw std::runtime_error("Cannot find texture with name " + std::string(textureName));
    std::shared_ptr<platform::DisplayObject> entry = component(imageName);
    if (auto image = std::dynamic_pointer_cast<platform::Picture>(entry)) {
        image->setTexture(texture);
    } else if (auto button = std::dynamic_pointer_cast<platform::Button>(entry)) {
        button->setUpState(texture);
        button->setDownState(texture);
    } else {
        throw std::runtime_error("Cannot update texture. " + std::string(imageName) + " is not an image");
    }
}

void BaseLayoutComponent::addBlackCover(double alpha) {
    // A cover already there keeps its own alpha; the new value is ignored.
    if (_blackCover) return;
    auto texture = LayoutBuilder::requireTexture(assets(), _textureAtlasName, "general/blackTexture");
    auto cover = std::make_shared<platform::Scale9Image>(texture, BLACK_GRID);
    // Wide enough for the whole stage in the component's design units.
    double width = stageWidth() / (stageHeight() / GameConstants::DESIGNED_GAME_HEIGHT);
    cover->setSize(width, GameConstants::DESIGNED_GAME_HEIGHT);
    // Centres the cover on the design's middle, so it reaches out equally on both sides. With a
    // design of 1500 by 1000 on a stage of 2000 by 500, the scale is 0.5, the width 2000 / 0.5 =
    // 4000 and x = 750 - 2000 = -1250.
    cover->setPosition(GameConstants::DESIGNED_GAME_WIDTH / 2 - width / 2, 0);
    cover->setAlpha(alpha);
    cover->setTouchable(true);
    cover->setDimsBars(true);
    // Index 0 puts the cover beneath the component's other children, so it darkens what lies
    // behind them and not the popup itself.
    addChildAt(cover, 0);
    _blackCover = std::move(cover);
}

void BaseLayoutComponent::removeBlackCover() {
    if (!_blackCover) return;
    _blackCover->removeFromParent(true);
    _blackCover = nullptr;
}

// The queue works as a stack: the newest popup is shown and the ones before it wait hidden. A
// popup that already exists is made visible again, and one that does not is built from its layout
// element.
void BaseLayoutComponent::addPopupToQueue(std::string_view popupName) {
    // Everything that can fail to be found is looked up before anything
    // changes, so a missing name leaves the queue and the cover as they were.
    std::shared_ptr<platform::DisplayObject> popup = component(popupName);
    platform::XmlElement element;
    if (!popup) element = layoutBuilder().getElementOfComponentDefinition(_screenName, _componentName, popupName);
    // Only the first popup brings the cover; those that follow share it. The settings are read
    // before addBlackCover is entered, so a failure there also changes nothing.
    if (_popupQueue.empty()) {
        addBlackCover(LayoutAttributes::number(layoutBuilder().getSettings("popupBlackCover"), "alpha"));
    }
    for (const std::string& queued : _popupQueue) {
        if (auto shown = component(queued)) shown->setVisible(false);
    }
    if (popup) {
        popup->setVisible(true);
    } else {
        builder().processXMLRecursivelyForBuildingComponent(element, *this, assets(), _textureAtlasName, _atlasSprites,
                                                            true);
    }
    _popupQueue.emplace_back(popupName);
}

// The name passed in is ignored: the popup added last is the one closed. With A and then B queued,
// the first call closes B and shows A again, and the second closes A and takes the cover away.
void BaseLayoutComponent::removePopupFromQueue(std::string_view) {
    if (_popupQueue.empty()) return;
    std::string closing = std::move(_popupQueue.back());
    _popupQueue.pop_back();
    platform::XmlElement element =
        layoutBuilder().getElementOfComponentDefinition(_screenName, _componentName, closing);
    // A popup marked to be included stays among the children and is only hidden, so the next
    // addPopupToQueue finds it by name. Any other is taken apart by the builder.
    if (LayoutAttributes::isTrue(element, "include")) {
        if (auto popup = component(closing)) popup->setVisible(false);
    } else {
        builder().processXMLRecursivelyForRemovingComponent(element);
    }
    if (_popupQueue.empty()) {
        removeBlackCover();
    } else if (auto popup = component(_popupQueue.back())) {
        popup->setVisible(true);
    }
}

}  // namespace fw
