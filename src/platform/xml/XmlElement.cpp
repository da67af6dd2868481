/*
 * Answers questions about one pugixml node and steps from it to its neighbours. Each element
 * reached by a step gets the same shared document pointer, because the node is only a handle into
 * memory the document owns. A step that finds nothing gives a default-constructed element, and
 * pugixml answers with empty text on null handles, so calls can be chained without a check after
 * each.
 */
#include "platform/xml/XmlElement.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/text/NumberText.h"

namespace platform {

XmlElement::XmlElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node)
    : _document(std::move(document)), _node(node) {}

std::string XmlElement::tag() const { return _node.name(); }

bool XmlElement::hasAttribute(std::string_view name) const {
    // pugixml takes a null-terminated name, which a string_view does not promise, hence the
    // temporary string. An attribute written as a="" is present here, though attribute() gives the
    // same empty text for it as for a missing one.
    return static_cast<bool>(_node.attribute(std::string(name).c_str()));
}

std::string XmlElement::attribute(std::string_view name) const {
    return _node.attribute(std::string(name).c_str()).value();
}

double XmlElement::numberAttribute(std::string_view name, double fallback) const {
    std::string text = attribute(name);
    size_t begin = text.find_first_not_of(" \t\r\n");
    // Absent, empty and all-blank text all end here with the fallback.
    if (begin == std::string::npos) return fallback;
    size_t end = text.find_last_not_of(" \t\r\n") + 1;
    const char* first = text.data() + begin;
    // One leading plus is stepped over before parsing, so " +5 " is parsed as "5".
    if (*first == '+') ++first;
    auto value = NumberText::parse(std::string_view(first, static_cast<std::size_t>(text.data() + end - first)));
    if (!value || !std::isfinite(*value)) {
        throw std::invalid_argument("Attribute " + std::string(name) + " of <" + tag() + "> is not a number: " + text);
    }
    return *value;
}

std::vector<std::pair<std::string, std::string>> XmlElement::attributes() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (pugi::xml_attribute a : _node.attributes()) out.emplace_back(a.name(), a.value());
    return out;
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> out;
    for (pugi::xml_node n : _node.children()) {
        if (n.type() == pugi::node_element) out.emplace_back(_document, n);
    }
    return out;
}

std::vector<XmlElement> XmlElement::children(std::string_view tag) const {
    std::vector<XmlElement> out;
    for (pugi::xml_node n : _node.children()) {
        if (n.type() == pugi::node_element && tag == n.name()) out.emplace_back(_document, n);
    }
    return out;
}

XmlElement XmlElement::child(std::string_view tag) const {
    for (pugi::xml_node n : _node.children()) {
        if (n.type() == pugi::node_element && tag == n.name()) return {_document, n};
    }
    return {};
}

XmlElement XmlElement::parent() const {
    pugi::xml_node p = _node.parent();
    // The parent of the root element is the document node, which is no element, so the walk
    // upwards ends with an empty result.
    if (!p || p.type() != pugi::node_element) return {};
    return {_document, p};
}

std::string XmlElement::outerXml() const {
    if (!_node) return {};
    std::ostringstream out;
    _node.print(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace platform
