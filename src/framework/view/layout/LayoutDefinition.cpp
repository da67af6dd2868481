/*
 * Answers lookups by walking the element tree afresh on each call, one nested loop per level of
 * the path, and returns the first full match in document order. There is no index or cache, so a
 * newly parsed document takes effect at the next lookup. Parsing must come first, as the lookups
 * start from the stored root.
 */
#include "framework/view/layout/LayoutDefinition.h"

#include <stdexcept>
#include <string>

namespace fw {

bool hasName(const platform::XmlElement& element, std::string_view name) {
    // An absent attribute reads as empty text, so without the presence check an empty search name
    // would match unnamed elements.
    return element.hasAttribute("name") && element.attribute("name") == name;
}

void LayoutDefinition::parseLayoutFile(std::shared_ptr<const pugi::xml_document> definition) {
    // The root is taken before the pointer is moved from on the next line. A null document gives a
    // null root node.
    pugi::xml_node root = definition ? definition->document_element() : pugi::xml_node();
    _root = platform::XmlElement(std::move(definition), root);
}

platform::XmlElement LayoutDefinition::getSettings(std::string_view setting) const {
    for (const platform::XmlElement& block : _root.children("settings")) {
        // The found element doubles as the condition: a block without this tag converts to false
        // and the search goes on to the next block.
        if (platform::XmlElement found = block.child(setting)) return found;
    }
    throw std::runtime_error("Layout setting does not contain setting with name: " + std::string(setting));
}

platform::XmlElement LayoutDefinition::getScreenDefinition(std::string_view screenName) const {
    for (const platform::XmlElement& screen : _root.children()) {
        // Every child of the root is tested, settings blocks included, so one that carried a name
        // attribute could match too.
        if (hasName(screen, screenName)) return screen;
    }
    throw std::runtime_error("Layout definition does not contain screen with name: " + std::string(screenName));
}

platform::XmlElement LayoutDefinition::getComponentDefinition(std::string_view screenName,
                                                              std::string_view componentName) const {
    for (const platform::XmlElement& screen : _root.children()) {
        // Moves on instead of failing, as a later screen may share the name. With two screens
        // "Menu" and a button only in the second, the button is still found.
        if (!hasName(screen, screenName)) continue;
        for (const platform::XmlElement& component : screen.children()) {
            if (hasName(component, componentName)) return component;
        }
    }
    throw std::runtime_error("Layout definition does not contain component with name: " + std::string(componentName) +
                             " in screen called " + std::string(screenName));
}

platform::XmlElement LayoutDefinition::getElementOfComponentDefinition(std::string_view screenName,
                                                                       std::string_view componentName,
                                                                       std::string_view childName) const {
    for (const platform::XmlElement& screen : _root.children()) {
        if (!hasName(screen, screenName)) continue;
        for (const platform::XmlElement& component : screen.children()) {
            // Components of the same name are searched in turn as well, so the element may sit in
            // any of them.
            if (!hasName(component, componentName)) continue;
            for (const platform::XmlElement& element : component.children()) {
                if (hasName(element, childName)) return element;
            }
        }
    }
    // Reached whichever level failed to match, so the message gives all three names and does not
    // tell which one was missing.
    throw std::runtime_error("Layout definition does not contain element with name: " + std::string(childName) +
                             " in screen called " + std::string(screenName) + " and in component called " +
                             std::string(componentName));
}

}  // namespace fw
