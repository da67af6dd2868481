/*
 * Parses inline XML and reads it back through element handles: navigation, attributes, numbers,
 * serialised text and errors. What is merely absent comes back empty or as a fallback, while
 * malformed documents and text that is no number throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/xml/XmlDocument.h"

using namespace platform;

TEST(XmlDocumentTest, ElementsTagsAttributesAndChildrenInDocumentOrder) {
    auto doc = XmlDocument::parse(R"(<root name="game">
        <!-- a comment -->
        <b x="1"/>text<a y=" 0x10 "/><b x="2" z=""/>
    </root>)");
    XmlElement root = doc.root();
    EXPECT_EQ(root.tag(), "root");
    EXPECT_EQ(root.attribute("name"), "game");
    EXPECT_EQ(root.attribute("missing"), "");
    EXPECT_FALSE(root.hasAttribute("missing"));

    auto kids = root.children();
    // The comment, the whitespace and the loose "text" are not elements, so three children remain.
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[0].tag(), "b");
    EXPECT_EQ(kids[1].tag(), "a");
    EXPECT_EQ(kids[2].attribute("x"), "2");
    // An empty value and a missing attribute both read as "", so only hasAttribute tells them
    // apart.
    EXPECT_TRUE(kids[2].hasAttribute("z"));
    EXPECT_EQ(root.children("b").size(), 2u);
    EXPECT_EQ(root.child("b").attribute("x"), "1");
    EXPECT_TRUE(root.child("c").empty());
    EXPECT_EQ(kids[1].parent(), root);
    EXPECT_TRUE(root.parent().empty());
    using Attr = std::pair<std::string, std::string>;
    EXPECT_EQ(kids[2].attributes(), (std::vector<Attr>{{"x", "2"}, {"z", ""}}));
}

TEST(XmlDocumentTest, OuterXmlIsTheElementWithAllItsContent) {
    auto doc = XmlDocument::parse(R"(<root><textField name="t"><label text="a &amp; b"/><upState/></textField></root>)");
    // The ampersand must come out escaped again, or the result could not be parsed as XML.
    EXPECT_EQ(doc.root().child("textField").outerXml(),
              R"(<textField name="t"><label text="a &amp; b"/><upState/></textField>)");
    EXPECT_EQ(XmlElement().outerXml(), "");
}

TEST(XmlDocumentTest, AnElementKeepsItsDocumentAlive) {
    XmlElement kept;
    {
        auto doc = XmlDocument::parse(R"(<root><child v="still here"/></root>)");
        // `doc` ends with this block; from then on only `kept` can hold the parsed tree.
        kept = doc.root().child("child");
    }
    EXPECT_EQ(kept.attribute("v"), "still here");
}

TEST(XmlDocumentTest, NumbersReadWithAFallbackAndRefuseWhatIsNotANumber) {
    auto root = XmlDocument::parse(R"(<r a=" 2.5 " b="-1e2" c="" d="12px" e="+3"/>)").root();
    EXPECT_DOUBLE_EQ(root.numberAttribute("a"), 2.5);
    EXPECT_DOUBLE_EQ(root.numberAttribute("b"), -100);
    // An empty value takes the fallback just as an absent attribute does.
    EXPECT_DOUBLE_EQ(root.numberAttribute("c", 7), 7);
    EXPECT_DOUBLE_EQ(root.numberAttribute("absent", 7), 7);
    EXPECT_DOUBLE_EQ(root.numberAttribute("e"), 3);
    // Trailing text is refused; the value is not cut down to 12.
    EXPECT_THROW(root.numberAttribute("d"), std::invalid_argument);
}

TEST(XmlDocumentTest, MalformedTextThrowsWithWhereItBroke) {
    // A tag closed out of order, no input at all, and text without a root element.
    for (const char* bad : {"<root><open></root>", "", "just text"}) {
        try {
            XmlDocument::parse(bad);
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("XML parse error: "), std::string::npos) << e.what();
        }
    }
}
