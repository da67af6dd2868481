/*
 * Exercises LayoutDefinition's lookups of settings, screens, components and elements in small XML
 * layouts. Each test parses a document through definitionOf and then asks for nodes by name.
 * Successful lookups are checked by the tag or attribute of the node found, failed ones by the
 * text of the exception, which messageOf turns into a string.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/view/layout/LayoutDefinition.h"
#include "platform/xml/XmlDocument.h"

using fw::LayoutDefinition;

namespace {

// The parsed XmlDocument is a temporary that ends with its statement, so the definition has to
// keep whatever the later lookups need.
LayoutDefinition definitionOf(const char* xml) {
    LayoutDefinition definition;
    definition.parseLayoutFile(platform::XmlDocument::parse(xml).document());
    return definition;
}

// Returns a marker text when nothing is thrown, so a lookup that wrongly succeeds shows up as a
// mismatch with the expected message. Exceptions not derived from std::exception pass through.
template <class F>
std::string messageOf(F&& lookup) {
    try {
        lookup();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

// Two blocks share the name "game" under different tags, and settings are split over two blocks as
// well. A search that stopped at the first match would miss gamePopups and popupBlackCover.
const char* const TWO_SCREENS = R"(
<layout>
  <settings><other alpha="1"/></settings>
  <screen name="game">
    <component name="modeScreen">
      <image name="Background"/>
      <sprite name="holder"><image name="nested"/></sprite>
    </component>
  </screen>
  <anything name="game">
    <component name="gamePopups"><sprite name="levelCompleted"/></component>
  </anything>
  <settings><popupBlackCover alpha="0.7"/></settings>
  <screen><component name="unnamedScreen"/></screen>
</layout>)";

}  // namespace

TEST(LayoutDefinition, FindsSettingsScreensComponentsAndElementsAcrossRepeatedBlocks) {
    LayoutDefinition d = definitionOf(TWO_SCREENS);
    EXPECT_EQ(d.getSettings("popupBlackCover").attribute("alpha"), "0.7");
    // The first block of that name is returned, whereas the component lookup below goes on to the
    // second block, whose tag is "anything". Screens are therefore matched by their name
    // attribute, not by their tag.
    EXPECT_EQ(d.getScreenDefinition("game").tag(), "screen");
    EXPECT_EQ(d.getComponentDefinition("game", "gamePopups").parent().tag(), "anything");
    EXPECT_EQ(d.getElementOfComponentDefinition("game", "gamePopups", "levelCompleted").tag(), "sprite");
    EXPECT_EQ(d.getElementOfComponentDefinition("game", "modeScreen", "Background").tag(), "image");
}

TEST(LayoutDefinition, EachLookupThatFindsNothingNamesWhatItLookedFor) {
    LayoutDefinition d = definitionOf(TWO_SCREENS);
    EXPECT_EQ(messageOf([&] { d.getSettings("missing"); }),
              "Layout setting does not contain setting with name: missing");
    EXPECT_EQ(messageOf([&] { d.getScreenDefinition("menu"); }),
              "Layout definition does not contain screen with name: menu");
    EXPECT_EQ(messageOf([&] { d.getComponentDefinition("game", "levelScreen"); }),
              "Layout definition does not contain component with name: levelScreen in screen called game");
    // Only direct children of a component are elements that can be looked up.
    EXPECT_EQ(messageOf([&] { d.getElementOfComponentDefinition("game", "modeScreen", "nested"); }),
              "Layout definition does not contain element with name: nested in screen called game and in "
              "component called modeScreen");
    // A screen without a name is no screen, whatever it holds.
    EXPECT_EQ(messageOf([&] { d.getComponentDefinition("", "unnamedScreen"); }),
              "Layout definition does not contain component with name: unnamedScreen in screen called ");
}

TEST(LayoutDefinition, WithoutSettingsBlocksOrDocumentEveryLookupFails) {
    LayoutDefinition d = definitionOf(R"(<layout><screen name="game"/></layout>)");
    EXPECT_EQ(messageOf([&] { d.getSettings("popupBlackCover"); }),
              "Layout setting does not contain setting with name: popupBlackCover");
    // A setting is found by its tag within a settings block, not anywhere.
    LayoutDefinition stray = definitionOf(R"(<layout><popupBlackCover alpha="1"/></layout>)");
    EXPECT_EQ(messageOf([&] { stray.getSettings("popupBlackCover"); }),
              "Layout setting does not contain setting with name: popupBlackCover");
    // Nothing has been parsed here, and the lookup must still fail with the ordinary message.
    LayoutDefinition empty;
    EXPECT_EQ(messageOf([&] { empty.getScreenDefinition("game"); }),
              "Layout definition does not contain screen with name: game");
}

TEST(LayoutDefinition, ALaterDocumentReplacesTheFirst) {
    LayoutDefinition d = definitionOf(TWO_SCREENS);
    d.parseLayoutFile(platform::XmlDocument::parse(R"(<layout><screen name="other"/></layout>)").document());
    EXPECT_EQ(d.getScreenDefinition("other").tag(), "screen");
    // Parsing again does not merge: names from the earlier document are gone and looking them up
    // throws.
    EXPECT_THROW(d.getScreenDefinition("game"), std::runtime_error);
}
