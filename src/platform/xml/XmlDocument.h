#pragma once
// Parsing XML text into a document whose root element is an XmlElement.
// Malformed text throws: descriptors and layouts are compiled into the game,
// so a broken one is a build mistake to stop at, not to limp past.

#include <memory>
#include <string_view>

#include <pugixml.hpp>

#include "platform/xml/XmlElement.h"

namespace platform {

class XmlDocument {
public:
    // Throws std::runtime_error("XML parse error: <reason> at offset <n>").
    static XmlDocument parse(std::string_view text);

    // The document's root element.
    XmlElement root() const;
    // For code that uses pugixml directly.
    const std::shared_ptr<const pugi::xml_document>& document() const { return _document; }

private:
    explicit XmlDocument(std::shared_ptr<const pugi::xml_document> document) : _document(std::move(document)) {}
    std::shared_ptr<const pugi::xml_document> _document;
};

}  // namespace platform
