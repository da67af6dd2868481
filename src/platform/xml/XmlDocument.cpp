/*
 * Parses text with pugixml into a tree under shared ownership; root() passes that ownership along
 * with the node, which is only a pointer into the tree.
 */
#include "platform/xml/XmlDocument.h"

#include <stdexcept>
#include <string>

namespace platform {

XmlDocument XmlDocument::parse(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    // pugixml copies the buffer here, so `text` need not outlive the call.
    pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
    if (!result) {
        throw std::runtime_error(std::string("XML parse error: ") + result.description() + " at offset " +
                                 std::to_string(result.offset));
    }
    if (!document->document_element()) throw std::runtime_error("XML parse error: no root element at offset 0");
    return XmlDocument(std::move(document));
}

XmlElement XmlDocument::root() const { return {_document, _document->document_element()}; }

}  // namespace platform
