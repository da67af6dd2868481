#pragma once
// The parsed layout document and its lookups by name. The document's root
// holds "settings" blocks (one setting per child tag) and screens (children
// with a name); a screen holds components, a component its elements. Every
// lookup that finds nothing throws: a document missing a name the game asks
// for should stop the game at the first ask, with the name in the message.

#include <memory>
#include <string_view>

#include <pugixml.hpp>

#include "platform/xml/XmlElement.h"

namespace fw {

class LayoutDefinition {
public:
    // Keeps the document (as GameAssets::getGameXml hands it out); a later
    // call replaces it.
    void parseLayoutFile(std::shared_ptr<const pugi::xml_document> definition);

    // The first setting of that tag across the settings blocks, in document order.
    platform::XmlElement getSettings(std::string_view setting) const;
    platform::XmlElement getScreenDefinition(std::string_view screenName) const;
    // Screens of the same name are searched in turn, so a component may sit
    // in any of them.
    platform::XmlElement getComponentDefinition(std::string_view screenName, std::string_view componentName) const;
    // Direct children of the component only: elements nested in a sprite
    // are reached through the registry of named objects instead.
    platform::XmlElement getElementOfComponentDefinition(std::string_view screenName, std::string_view componentName,
                                                         std::string_view childName) const;

private:
    platform::XmlElement _root;
};

// Whether the element carries a name attribute equal to name; an element
// without one never matches.
bool hasName(const platform::XmlElement& element, std::string_view name);

}  // namespace fw
