#include "framework/view/layout/LayoutDefinition.h"

#include <stdexcept>
#include <string>

namespace fw {

bool hasName(const pugi::xml_node& element, std::string_view name) {
    pugi::xml_attribute attribute = element.attribute("name");
    return attribute && name == attribute.value();
}

void LayoutDefinition::parseLayoutFile(std::shared_ptr<const pugi::xml_document> definition) {
    _definition = std::move(definition);
}

pugi::xml_node LayoutDefinition::root() const {
    return _definition ? _definition->document_element() : pugi::xml_node();
}

pugi::xml_node LayoutDefinition::getSettings(std::string_view setting) const {
    for (pugi::xml_node block : root().children("settings")) {
        for (pugi::xml_node child : block.children()) {
            if (child.type() == pugi::node_element && setting == child.name()) return child;
        }
    }
    throw std::runtime_error("Layout setting does not contain setting with name: " + std::string(setting));
}

pugi::xml_node LayoutDefinition::getScreenDefinition(std::string_view screenName) const {
    for (pugi::xml_node screen : root().children()) {
        if (hasName(screen, screenName)) return screen;
    }
    throw std::runtime_error("Layout definition does not contain screen with name: " + std::string(screenName));
}

pugi::xml_node LayoutDefinition::getComponentDefinition(std::string_view screenName,
                                                        std::string_view componentName) const {
    for (pugi::xml_node screen : root().children()) {
        if (!hasName(screen, screenName)) continue;
        for (pugi::xml_node component : screen.children()) {
            if (hasName(component, componentName)) return component;
        }
    }
    throw std::runtime_error("Layout definition does not contain component with name: " + std::string(componentName) +
                             " in screen called " + std::string(screenName));
}

pugi::xml_node LayoutDefinition::getElementOfComponentDefinition(std::string_view screenName,
                                                                 std::string_view componentName,
                                                                 std::string_view childName) const {
    for (pugi::xml_node screen : root().children()) {
        if (!hasName(screen, screenName)) continue;
        for (pugi::xml_node component : screen.children()) {
            if (!hasName(component, componentName)) continue;
            for (pugi::xml_node element : component.children()) {
                if (hasName(element, childName)) return element;
            }
        }
    }
    throw std::runtime_error("Layout definition does not contain element with name: " + std::string(childName) +
                             " in screen called " + std::string(screenName) + " and in component called " +
                             std::string(componentName));
}

}  // namespace fw
