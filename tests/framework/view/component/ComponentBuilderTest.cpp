/*
 * Builds components from layout XML into plain containers and tears them down again, checking what
 * lands in the display tree and what in the name registry. Building walks the elements in document
 * order, skips those without include unless told to ignore it, and registers the dynamic ones by
 * name. Removal walks the same XML and is given no container, so it reaches the built objects
 * through the registry. That registry belongs to componentBuilder and is shared by all builds of a
 * test.
 */
#include "support/KitFixture.h"

#include "platform/display/Picture.h"
#include "platform/display/TextField.h"

using test::messageOf;

namespace {

class ComponentBuilderTest : public test::KitFixture {
protected:
    platform::XmlElement component(const std::string& name) { return definition.getComponentDefinition("game", name); }

    // Returns the builder's own registry by reference, so a reference kept by a test also sees
    // later builds and removals. With ignoreInclude set, elements lacking include are built too.
    fw::DynamicDisplayObjects& build(platform::Container& target, const std::string& name, bool ignoreInclude = false) {
        return componentBuilder.buildComponent(target, component(name), assets, "Game", noSprites, ignoreInclude);
    }
};

const char* const DOCUMENT = R"(
<layout>
  <screen name="game">
    <component name="notIncluded"><image name="skipped" dynamic="true" imageName="tile"/></component>
    <component name="ordered">
      <image name="first" include="true" dynamic="true" imageName="tile" alpha="1"/>
      <image include="true" imageName="up" alpha="1"/>
      <image name="third" include="true" dynamic="true" imageName="down" alpha="1"/>
    </component>
    <component name="nested">
      <sprite name="box" include="true" dynamic="true" alpha="1">
        <image name="inside" dynamic="true" imageName="tile"/>
        <sprite name="deeper" include="true" dynamic="true"><image name="deepest" include="true" dynamic="true" imageName="tile"/></sprite>
      </sprite>
      <sprite name="skippedBox" dynamic="true"><image name="neverBuilt" include="true" dynamic="true" imageName="tile"/></sprite>
    </component>
    <component name="other">
      <textField name="first" include="true" dynamic="true"><label text="mine now"/></textField>
    </component>
    <component name="unknown">
      <frobnicator/>
      <frobnicator include="true"/>
    </component>
    <component name="popups">
      <sprite name="popup" dynamic="true" alpha="1">
        <popupBackground width="200" height="100" alpha="1"/>
        <image imageName="tile" alpha="1"/>
        <textField name="popupText" dynamic="true"><label text="hello"/></textField>
      </sprite>
      <image name="plain" imageName="tile"/>
    </component>
  </screen>
</layout>)";

}  // namespace

TEST_F(ComponentBuilderTest, BuildsOnlyIncludedElementsInDocumentOrder) {
    load(DOCUMENT);
    platform::Container skipped;
    build(skipped, "notIncluded");
    EXPECT_EQ(skipped.numChildren(), 0);
    EXPECT_FALSE(componentBuilder.dynamicDisplayObjects().count("skipped"));

    platform::Container target;
    fw::DynamicDisplayObjects& registry = build(target, "ordered");
    EXPECT_EQ(&registry, &componentBuilder.dynamicDisplayObjects());
    ASSERT_EQ(target.numChildren(), 3);
    // Later elements are drawn above earlier ones.
    EXPECT_EQ(target.getChildAt(0), registry.at("first"));
    EXPECT_EQ(target.getChildAt(2), registry.at("third"));
    // The middle image has neither name nor dynamic, so three objects are drawn but only two are
    // registered.
    EXPECT_EQ(registry.size(), 2u);
}

TEST_F(ComponentBuilderTest, AnIncludedSpriteBuildsOnlyItsIncludedContentUnlessIncludeIsIgnored) {
    load(DOCUMENT);
    platform::Container target;
    fw::DynamicDisplayObjects& registry = build(target, "nested");
    ASSERT_EQ(target.numChildren(), 1) << "a sprite that is not built is skipped with its content";
    auto box = std::dynamic_pointer_cast<platform::Container>(registry.at("box"));
    ASSERT_EQ(box->numChildren(), 1);
    EXPECT_EQ(box->getChildAt(0), registry.at("deeper"));
    EXPECT_TRUE(registry.count("deepest")) << "dynamic elements register at any depth";
    EXPECT_FALSE(registry.count("inside"));
    EXPECT_FALSE(registry.count("neverBuilt"));

    platform::Container all;
    // This second build points the names at new objects. With include ignored, box holds both
    // inside and deeper, and skippedBox comes in as the second child.
    build(all, "nested", true);
    EXPECT_EQ(all.numChildren(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Container>(registry.at("box"))->numChildren(), 2);
    EXPECT_TRUE(registry.count("inside"));
    EXPECT_TRUE(registry.count("neverBuilt"));
}

TEST_F(ComponentBuilderTest, ComponentsShareOneRegistryAndALaterNameReplacesTheEntry) {
    load(DOCUMENT);
    platform::Container ordered, other;
    build(ordered, "ordered");
    // Taken before the second build, which puts the text field of "other" under the same name.
    auto image = componentBuilder.dynamicDisplayObjects().at("first");
    build(other, "other");
    auto replaced = componentBuilder.dynamicDisplayObjects().at("first");
    EXPECT_NE(replaced, image);
    EXPECT_NE(std::dynamic_pointer_cast<platform::TextField>(replaced), nullptr);
    EXPECT_EQ(image->parent(), &ordered) << "the replaced object stays where it was built";
}

// The first frobnicator has no include and is passed over without an error about its type; the
// second one throws.
TEST_F(ComponentBuilderTest, OnlyAnIncludedUnknownTypeFails) {
    load(DOCUMENT);
    platform::Container target;
    EXPECT_EQ(messageOf([&] { build(target, "unknown"); }), "elementType frobnicator is not recognised.");
}

TEST_F(ComponentBuilderTest, TearingDownAPopupRemovesItAndEmptiesOnlyDynamicEntries) {
    load(DOCUMENT);
    platform::Container target;
    // Neither popup nor plain has include, so the build must ignore it to get both children.
    fw::DynamicDisplayObjects& registry = build(target, "popups", true);
    ASSERT_EQ(target.numChildren(), 2);
    // These pointers keep the objects alive after the removal, so their disposed state can still
    // be read.
    auto popup = std::dynamic_pointer_cast<platform::Container>(registry.at("popup"));
    auto text = registry.at("popupText");
    auto plain = target.getChildAt(1);

    platform::XmlElement popupElement = definition.getElementOfComponentDefinition("game", "popups", "popup");
    componentBuilder.processXMLRecursivelyForRemovingComponent(popupElement);
    EXPECT_EQ(target.numChildren(), 1);
    EXPECT_EQ(target.getChildAt(0), plain) << "an image without dynamic is not touched";
    EXPECT_TRUE(popup->disposed());
    EXPECT_EQ(popup->numChildren(), 0);
    EXPECT_TRUE(text->disposed());
    ASSERT_TRUE(registry.count("popup")) << "entries are emptied, never deleted";
    // Because emptied entries stay in the registry, finding a name there does not prove that its
    // object exists; the value has to be checked for null.
    EXPECT_EQ(registry.at("popup"), nullptr);
    EXPECT_EQ(registry.at("popupText"), nullptr);

    // Built again, the name gets a fresh object.
    componentBuilder.processXMLRecursivelyForBuildingComponent(popupElement, target, assets, "Game", noSprites, true);
    EXPECT_NE(registry.at("popup"), nullptr);
    // The old popup is still held here, so a fresh object cannot share its address.
    EXPECT_NE(registry.at("popup"), popup);
}

TEST_F(ComponentBuilderTest, RemovingAComponentWalksEachOfItsElements) {
    load(DOCUMENT);
    platform::Container target;
    // Include is ignored so that all six named elements exist before the removal. The loop then
    // expects each key to be present still, with null as its value.
    fw::DynamicDisplayObjects& registry = build(target, "nested", true);
    componentBuilder.removeComponent(component("nested"));
    EXPECT_EQ(target.numChildren(), 0);
    for (const char* name : {"box", "inside", "deeper", "deepest", "skippedBox", "neverBuilt"}) {
        EXPECT_EQ(registry.at(name), nullptr) << name;
    }
}
