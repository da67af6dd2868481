// Bitmap fonts from their descriptor, and text laid out in a box.
#include <gtest/gtest.h>

#include <stdexcept>

#include "DisplayFixtures.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/TextField.h"
#include "platform/display/TextLayout.h"
#include "platform/xml/XmlDocument.h"

using namespace platform;

namespace {

// A monospaced test face: every letter 8 wide and 16 high, 1 in from the
// pen and 2 down from the line's top, advancing 10; lines are 20 apart.
// A followed by W kerns in by 2.
const char* FONT = R"(<font>
  <info face="Test" size="20" bold="0"/>
  <common lineHeight="20" base="16" scaleW="100" scaleH="100" pages="1"/>
  <pages><page id="0" file="test.png"/></pages>
  <chars count="4">
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="10" page="0" chnl="15"/>
    <char id="65" x="0" y="0" width="8" height="16" xoffset="1" yoffset="2" xadvance="10" page="0" chnl="15"/>
    <char id="66" x="10" y="0" width="8" height="16" xoffset="1" yoffset="2" xadvance="10" page="0" chnl="15"/>
    <char id="87" x="20" y="0" width="8" height="16" xoffset="1" yoffset="2" xadvance="10" page="0" chnl="15"/>
  </chars>
  <kernings count="1"><kerning first="65" second="87" amount="-2"/></kernings>
</font>)";

// The page has 100 × scale pixels a side and the same scale, so it always measures 100 units. The
// descriptor counts in pixels, so at scale 2 its size of 20 comes out as 10 units.
std::shared_ptr<BitmapFont> testFont(double scale = 1) {
    auto page = test::solidTexture(int(100 * scale), int(100 * scale), {}, scale);
    return std::make_shared<BitmapFont>(page, XmlDocument::parse(FONT).root());
}

TextLayoutResult arrange(std::string_view text, double w, double h, double size = 20, HAlign ha = HAlign::Center,
                         VAlign va = VAlign::Center, bool shrink = false) {
    // Static, so the descriptor is parsed once and the font outlives every result laid out with
    // it.
    static auto font = testFont();
    return TextLayout::arrange(*font, text, w, h, size, ha, va, shrink);
}

// The left edges in text order. Spaces and line breaks make no glyph, so "AB AB AB" gives six
// values, not eight.
std::vector<double> xs(const TextLayoutResult& r) {
    std::vector<double> out;
    for (const auto& g : r.glyphs) out.push_back(g.x);
    return out;
}

std::vector<double> ys(const TextLayoutResult& r) {
    std::vector<double> out;
    for (const auto& g : r.glyphs) out.push_back(g.y);
    return out;
}

}  // namespace

TEST(BitmapFontTest, ReadsTheDescriptor) {
    auto font = testFont();
    EXPECT_EQ(font->name(), "Test");
    EXPECT_DOUBLE_EQ(font->size(), 20);
    EXPECT_DOUBLE_EQ(font->lineHeight(), 20);
    EXPECT_DOUBLE_EQ(font->baseline(), 16);
    EXPECT_EQ(font->numChars(), 4);
    const BitmapChar* b = font->getChar('B');
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->xAdvance, 10);
    EXPECT_EQ(b->texture->pixelRegion(), (Rectangle{10, 0, 8, 16}));
    // A space has a 0 by 0 region: it is a known character with an advance but a null texture. For
    // an unknown one, like Z below, getChar itself returns null, so callers have two cases to
    // check.
    EXPECT_EQ(font->getChar(' ')->texture, nullptr);
    // Kerning is kept with the first letter of a pair and looked up by the letter that follows; a
    // pair that is not listed gives 0.
    EXPECT_DOUBLE_EQ(font->getChar('A')->kerningBefore('W'), -2);
    EXPECT_DOUBLE_EQ(font->getChar('A')->kerningBefore('B'), 0);
    EXPECT_EQ(font->getChar('Z'), nullptr);
}

TEST(BitmapFontTest, APageAtScaleTwoMeasuresTheSameInUnits) {
    auto font = testFont(2);
    EXPECT_DOUBLE_EQ(font->size(), 10);
    EXPECT_DOUBLE_EQ(font->getChar('A')->xAdvance, 5);
    EXPECT_DOUBLE_EQ(font->getChar('A')->texture->width(), 4);
}

TEST(BitmapFontTest, BrokenDescriptorsAreRefused) {
    auto page = test::solidTexture(100, 100);
    // The first descriptor has no info element, the second puts a glyph at 90 + 20 = 110 on a page
    // 100 wide, and the third is sound but has no page.
    EXPECT_THROW(BitmapFont(page, XmlDocument::parse("<font><common lineHeight='1'/></font>").root()),
                 std::invalid_argument);
    EXPECT_THROW(BitmapFont(page, XmlDocument::parse(R"(<font><info face="x" size="10"/><common lineHeight="10"/>
        <chars><char id="65" x="90" y="0" width="20" height="10" page="0"/></chars></font>)").root()),
                 std::invalid_argument);
    EXPECT_THROW(BitmapFont(nullptr, XmlDocument::parse(FONT).root()), std::invalid_argument);
}

// Out-of-range codes and metrics used to convert to int undefined, or lay
// text out for ever; each is refused with a message naming what is wrong.
TEST(BitmapFontTest, NumbersOutOfRangeAreRefusedByName) {
    // The first three fields are attribute text to paste into the tags of a small descriptor; an
    // empty kerning leaves that tag out. The last is the exact message expected.
    struct Case {
        const char* info;
        const char* glyph;
        const char* kerning;
        const char* message;
    };
    // Several values sit just past a limit. 1114112 is one above the highest Unicode code point,
    // and 4294967361 is 2^32 + 65, which would pass for an A if cut to 32 bits. 1e999 is too large
    // for a double and is refused as not a number, while 4.4e75 is a valid double that only the
    // size limit stops.
    const Case cases[] = {
        {R"(size="20")", R"(id="1e20")", "", "Bitmap font char id is not a character code: 1e20"},
        {R"(size="20")", R"(id="-1")", "", "Bitmap font char id is not a character code: -1"},
        {R"(size="20")", R"(id="65.5")", "", "Bitmap font char id is not a character code: 65.5"},
        {R"(size="20")", R"(id="1114112")", "", "Bitmap font char id is not a character code: 1114112"},
        {R"(size="20")", R"(id="65" xadvance="1e999")", "", "Attribute xadvance of <char> is not a number: 1e999"},
        {R"(size="20")", R"(id="65")", R"(first="65" second="4294967361" amount="1")",
         "Bitmap font kerning second is not a character code: 4294967361"},
        {R"(size="20")", R"(id="65")", R"(first="65" second="66" amount="-1e999")",
         "Attribute amount of <kerning> is not a number: -1e999"},
        {R"(size="4.4e75")", R"(id="65")", "", "A bitmap font's size must be positive and at most 4096"},
        {R"(size="1e999")", R"(id="65")", "", "Attribute size of <info> is not a number: 1e999"},
    };
    auto page = test::solidTexture(100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The fixed parts are valid and the glyph fits the page, so the one bad value in each case
        // is the only reason for a refusal.
        const std::string xml = std::string("<font><info face=\"x\" ") + c.info +
                                "/><common lineHeight=\"20\" base=\"16\"/><chars><char " + c.glyph +
                                " x=\"0\" y=\"0\" width=\"8\" height=\"8\" page=\"0\"/></chars><kernings>" +
                                (*c.kerning ? std::string("<kerning ") + c.kerning + "/>" : std::string()) +
                                "</kernings></font>";
        // Caught by hand because the message is compared too. An exception of another type is not
        // caught here and fails the test.
        try {
            BitmapFont font(page, XmlDocument::parse(xml).root());
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(BitmapFontTest, TheBuiltInFontCoversPrintableAscii) {
    auto font = BitmapFont::builtIn();
    for (int c = 32; c < 127; ++c) ASSERT_NE(font->getChar(c), nullptr) << c;
    EXPECT_NE(font->getChar('A')->texture, nullptr);
    EXPECT_GT(font->getChar('A')->xAdvance, 0);
}

TEST(TextLayoutTest, AlignsEachLineAndTheBlock) {
    // "AB" reaches from the pen to 19: A's picture at 1..9, B's at 11..19.
    struct Case {
        HAlign h;
        VAlign v;
        // Centred, the line starts at (100 - 19) / 2 = 40.5 and A's picture 1 further, at 41.5;
        // down, (40 - 20) / 2 + 2 = 12. Right and bottom give 100 - 19 + 1 = 82 and 40 - 20 + 2 =
        // 22. The 19 ends at B's picture, not at its advance, which would reach 20.
        double firstX, y;
    } cases[] = {
        {HAlign::Center, VAlign::Center, 41.5, 12},
        {HAlign::Left, VAlign::Top, 1, 2},
        {HAlign::Right, VAlign::Bottom, 82, 22},
    };
    for (const Case& c : cases) {
        auto r = arrange("AB", 100, 40, 20, c.h, c.v);
        ASSERT_EQ(r.glyphs.size(), 2u);
        EXPECT_DOUBLE_EQ(r.glyphs[0].x, c.firstX);
        EXPECT_DOUBLE_EQ(r.glyphs[1].x, c.firstX + 10);
        EXPECT_DOUBLE_EQ(r.glyphs[0].y, c.y);
        EXPECT_EQ(r.lines, 1);
    }
}

TEST(TextLayoutTest, SizeScalesEverythingAndKerningMovesThePen) {
    auto r = arrange("AW", 100, 100, 40, HAlign::Left, VAlign::Top);
    EXPECT_EQ(xs(r), (std::vector<double>{2, 18}));  // (0 + 1) × 2, (10 − 2 + 1) × 2
    EXPECT_DOUBLE_EQ(r.scale, 2);
    // The bounds enclose the pictures, not the advances: from A's left edge at 2 to W's right edge
    // at 18 + 16 = 34, and from 2 × 2 = 4 down over 16 × 2 = 32.
    EXPECT_EQ(r.bounds, (Rectangle{2, 4, 32, 32}));
    // Zero takes the font's own size.
    EXPECT_DOUBLE_EQ(arrange("A", 100, 100, 0).fontSize, 20);
}

TEST(TextLayoutTest, BreaksLinesAtSpacesAndWordsThatCannotFit) {
    // A second AB on the line would start at pen 30 and reach 49, past 45, so each word gets its
    // own line. The space at a break is dropped, so the next line starts at the pen's origin
    // again.
    auto words = arrange("AB AB AB", 45, 100, 20, HAlign::Left, VAlign::Top);
    EXPECT_EQ(words.lines, 3);
    EXPECT_EQ(ys(words), (std::vector<double>{2, 2, 22, 22, 42, 42}));
    EXPECT_EQ(xs(words), (std::vector<double>{1, 11, 1, 11, 1, 11}));

    auto newline = arrange("A\n\nB", 100, 100, 20, HAlign::Left, VAlign::Top);
    // The empty line between the two breaks counts and takes its height, so B stands at 2 × 20 + 2
    // = 42.
    EXPECT_EQ(newline.lines, 3);
    EXPECT_EQ(ys(newline), (std::vector<double>{2, 42}));

    // Without shrinking, a word wider than the box breaks between letters.
    auto longWord = arrange("AAAAAA", 30, 100, 20, HAlign::Left, VAlign::Top);
    // The third A ends at 29 and still fits in 30; a fourth would end at 39.
    EXPECT_EQ(longWord.lines, 2);
    EXPECT_EQ(xs(longWord), (std::vector<double>{1, 11, 21, 1, 11, 21}));

    // Lines below the box are left out, but never the first.
    EXPECT_EQ(arrange("AB AB AB", 45, 30).lines, 1);
    // Even a box lower than one 20-unit line keeps its first line, so text in a field that is too
    // small does not vanish.
    EXPECT_EQ(arrange("AB AB AB", 45, 5).lines, 1);
}

TEST(TextLayoutTest, ShrinkToFitLowersTheSizeUntilTheTextFits) {
    // 59 units wide at size 20; a 30-unit box takes it at size 10.
    auto one = arrange("ABABAB", 30, 40, 20, HAlign::Center, VAlign::Center, true);
    // At size 10 the 59 units become 29.5; at 11 they would be 32.45, too wide for 30.
    EXPECT_DOUBLE_EQ(one.fontSize, 10);
    EXPECT_EQ(one.lines, 1);
    EXPECT_LE(one.bounds.right(), 30);

    // Several lines: as large as fits, one size more does not.
    auto many = arrange("AB AB AB AB", 50, 25, 20, HAlign::Left, VAlign::Top, true);
    // By this face's numbers size 12 gives two lines, 24 high in all, while size 13 also needs two
    // lines and 26 units.
    EXPECT_LT(many.fontSize, 20);
    EXPECT_LE(many.lines * 20 * many.scale, 25);
    EXPECT_LE(many.bounds.right(), 50);
    // The box is 1000 high so that no line is left out for want of room, and lines counts all that
    // this size needs. Shrinking is off so that the size stays as asked.
    auto bigger = arrange("AB AB AB AB", 50, 1000, many.fontSize + 1, HAlign::Left, VAlign::Top, false);
    EXPECT_GT(bigger.lines * 20 * bigger.scale, 25);

    // Text that fits keeps its size.
    EXPECT_DOUBLE_EQ(arrange("AB", 100, 40, 20, HAlign::Center, VAlign::Center, true).fontSize, 20);
}

TEST(TextLayoutTest, AbsurdSizesEndAndTinyLineHeightsKeepTheFirstLine) {
    // Shrinking a unit at a time from 1e17 would never move.
    const TextLayoutResult huge = arrange("AB", 100, 20, 1e17, HAlign::Left, VAlign::Top, true);
    // Here the height decides: at 20 a line just fills the box and AB takes 19 of its 100 units,
    // while any larger size would be too high.
    EXPECT_EQ(huge.fontSize, 20);
    // Room for 1e301 lines of this face is no reason to drop any.
    BitmapFont flat("flat", 20, 1e-300, 16);
    BitmapChar a;
    a.id = 65;
    a.xAdvance = 10;
    flat.addChar(a);
    const TextLayoutResult tiny = TextLayout::arrange(flat, "A A", 5, 20, 20, HAlign::Left, VAlign::Top, false);
    // A advances 10 in a box 5 wide, so the second A goes to a line of its own, and that line must
    // be kept.
    EXPECT_EQ(tiny.lines, 2);
}

TEST(TextLayoutTest, UnknownCharactersAndBadBytesAreLeftOut) {
    // C3 A9 is a valid two-byte UTF-8 character the face does not have, Z is missing too, and FF
    // never occurs in UTF-8. The literal is split before B because B is a hex digit and would be
    // read as part of the escape. A and B end up side by side, so what is left out takes no width.
    auto r = arrange("A\xC3\xA9Z\xFF" "B", 100, 40, 20, HAlign::Left, VAlign::Top);
    EXPECT_EQ(xs(r), (std::vector<double>{1, 11}));
}

TEST(TextFieldTest, DrawsItsGlyphsInItsColourWithTheRegisteredFont) {
    FontRegistry::instance().registerFont(testFont());
    auto stage = std::make_shared<Stage>(200, 200);
    test::RecordingRenderer renderer;
    auto field = std::make_shared<TextField>(100, 40, "AB", "Test", 20, Color::rgb(0xF3D99A));
    field->setPosition(50, 50);
    field->setHAlign(HAlign::Left);
    stage->addChild(field);
    stage->render(renderer);
    ASSERT_EQ(renderer.draws.size(), 2u);
    // The field's corner is at (50, 50). Left-aligned, A's picture starts 1 in, and centring the
    // 20-unit line in 40 puts it 10 + 2 down, hence 51 and 62.
    EXPECT_EQ(test::drawBounds(renderer.draws[0]), (Rectangle{51, 62, 8, 16}));
    EXPECT_EQ(renderer.draws[1].vertices[0].color, Color::rgb(0xF3D99A));
    // The box is what the field measures and what touches hit.
    EXPECT_DOUBLE_EQ(field->width(), 100);
    // The letters end at x = 69, so this point is over empty space, but it lies inside the box
    // from 50 to 150 and 50 to 90.
    EXPECT_EQ(stage->hitTest({145, 85}), field.get());

    field->setBold(true);
    field->setBorder(true);
    stage->render(renderer);
    // Bold draws each of the two glyphs twice, and the border adds four draws after them.
    EXPECT_EQ(renderer.draws.size(), 2u * 2 + 4);
    EXPECT_EQ(renderer.draws.back().texture, 0u);  // the outline has no texture
}

TEST(TextFieldTest, AnUnregisteredFontFallsBackUntilItIsRegistered) {
    auto field = std::make_shared<TextField>(100, 40, "AB", "Test", 20);
    EXPECT_EQ(field->font(), BitmapFont::builtIn());
    EXPECT_FALSE(field->textBounds().isEmpty());
    auto font = testFont();
    FontRegistry::instance().registerFont(font);
    // The field itself was not touched since the last check, so it must notice changes in the
    // registry on its own and lay its text out again. The new width runs from A's left edge at 1
    // to B's right edge at 19.
    EXPECT_EQ(field->font(), font);
    EXPECT_DOUBLE_EQ(field->textBounds().width, 18);
    FontRegistry::instance().unregisterFont("Test");
    EXPECT_EQ(field->font(), BitmapFont::builtIn());
}

TEST(TextFieldTest, ShrinkToFitReportsTheSizeDrawn) {
    // The second argument registers the face under a name other than its own, and the field finds
    // it by that name.
    FontRegistry::instance().registerFont(testFont(), "Other");
    TextField field(30, 40, "ABABAB", "Other", 20);
    EXPECT_DOUBLE_EQ(field.renderedFontSize(), 20);
    field.setAutoScale(true);
    EXPECT_DOUBLE_EQ(field.renderedFontSize(), 10);
    field.setSize(60, 40);
    // 60 units hold the 59-unit text at full size, so the new box must replace the shrunken layout
    // and not start from size 10.
    EXPECT_DOUBLE_EQ(field.renderedFontSize(), 20);
}
