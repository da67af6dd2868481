#pragma once
// A thin view of one element of a parsed XML document (pugixml underneath).
// It keeps its document alive, so an element taken from a document that has
// since been dropped stays valid. An empty XmlElement stands for "no such
// element": every accessor answers empty.
//
// Code that works with pugixml directly (the layout definition) can wrap its
// nodes with the (document, node) constructor and unwrap with node().

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace platform {

class XmlElement {
public:
    XmlElement() = default;
    // `node` must belong to `document` (or be empty).
    XmlElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node);

    explicit operator bool() const { return static_cast<bool>(_node); }
    bool empty() const { return !_node; }

    std::string tag() const;

    bool hasAttribute(std::string_view name) const;
    // The attribute's text as it stands; empty when absent.
    std::string attribute(std::string_view name) const;
    // The attribute read as a decimal number (blanks around it allowed);
    // `fallback` when absent or empty. Throws std::invalid_argument naming
    // the element and attribute when the text is not a number.
    double numberAttribute(std::string_view name, double fallback = 0) const;
    // Every attribute in document order, as (name, value).
    std::vector<std::pair<std::string, std::string>> attributes() const;

    // Element children in document order (text, comments and the like are
    // skipped); with a tag, only those of that tag.
    std::vector<XmlElement> children() const;
    std::vector<XmlElement> children(std::string_view tag) const;
    // The first element child of that tag, or empty.
    XmlElement child(std::string_view tag) const;
    XmlElement parent() const;

    // The element with its attributes and all of its content as XML text,
    // without indentation: <label text="a"/>.
    std::string outerXml() const;

    const pugi::xml_node& node() const { return _node; }
    const std::shared_ptr<const pugi::xml_document>& document() const { return _document; }

    friend bool operator==(const XmlElement& a, const XmlElement& b) { return a._node == b._node; }

private:
    std::shared_ptr<const pugi::xml_document> _document;
    pugi::xml_node _node;
};

}  // namespace platform
