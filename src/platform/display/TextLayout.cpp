/*
 * Places the glyphs of a text in a box. The bytes are decoded to code points, wrap() breaks these
 * into lines, and arrange() aligns the lines and walks a pen along each. Wrapping works in font
 * units, so the box is divided by the scale first and positions are multiplied by it at the end.
 * When shrinking, the wrap is repeated at smaller sizes until the text fits; otherwise lines
 * without room are dropped.
 */
#include "platform/display/TextLayout.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

constexpr int SPACE = ' ', NEWLINE = '\n';
// Sizes are compared after a division; let a text that fits exactly fit.
constexpr double SLACK = 1e-9;
constexpr double MAX_SHRINK_SIZE = 16384;

std::vector<int> decodeUtf8(std::string_view text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The first byte tells the length; 0 stands for a byte that cannot start a character, such
        // as a stray continuation byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > text.size()) {
            ++i;  // not UTF-8: skip the byte
            continue;
        }
        // The mask keeps the payload bits of the first byte. For C3 A9 it is 1F: 3, shifted by 6,
        // plus 29 hex gives 233.
        int cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // After a bad sequence only one byte is skipped, so a valid character starting inside it
        // is still found.
        i += ok ? len : 1;
        if (ok) out.push_back(cp);
    }
    return out;
}

using Line = std::vector<int>;

// The right edge of the line's last picture, in font units.
double measure(const BitmapFont& font, const Line& line) {
    double pen = 0, right = 0;
    const BitmapChar* prev = nullptr;
    for (int id : line) {
        const BitmapChar* g = font.getChar(id);
        // A character the font lacks takes no room, and kerning then pairs its neighbours.
        if (!g) continue;
        if (prev) pen += prev->kerningBefore(id);
        // Measures the picture, not the advance: offset 1, width 7 and advance 10 give 8 for one
        // glyph and 18 for two, without kerning. Spaces move the pen but not the edge, so trailing
        // ones never make a line too wide.
        if (id != SPACE) right = std::max(right, pen + g->xOffset + g->width);
        pen += g->xAdvance;
        prev = g;
    }
    return right;
}

void trimTrailingSpaces(Line& line) {
    while (!line.empty() && line.back() == SPACE) line.pop_back();
}

// Breaks into lines no wider than maxWidth; nullopt when a word is wider
// and words may not be broken.
std::optional<std::vector<Line>> wrap(const BitmapFont& font, const std::vector<int>& text, double maxWidth,
                                      bool breakWords) {
    std::vector<Line> lines;
    Line current;
    auto fits = [&](const Line& l) { return measure(font, l) <= maxWidth + SLACK; };

    size_t i = 0;
    auto endParagraph = [&] {
        trimTrailingSpaces(current);
        lines.push_back(std::move(current));
        current.clear();
    };
    // Runs once past the last character to close the last paragraph. An empty text therefore gives
    // one empty line, and a final newline adds one.
    while (i <= text.size()) {
        if (i == text.size() || text[i] == NEWLINE) {
            endParagraph();
            ++i;
            if (i > text.size()) break;
            continue;
        }
        // The spaces before the next word, then the word.
        Line spaces, word;
        while (i < text.size() && text[i] == SPACE) spaces.push_back(text[i++]);
        while (i < text.size() && text[i] != SPACE && text[i] != NEWLINE) word.push_back(text[i++]);

        Line candidate = current;
        candidate.insert(candidate.end(), spaces.begin(), spaces.end());
        candidate.insert(candidate.end(), word.begin(), word.end());
        // Without a word, only spaces were left before a newline or the end; they are kept here
        // and trimmed by endParagraph().
        if (word.empty() || fits(candidate)) {
            current = std::move(candidate);
            continue;
        }
        bool currentHasText = std::any_of(current.begin(), current.end(), [](int c) { return c != SPACE; });
        if (currentHasText) {
            // The break replaces the spaces between the words: they go neither on this line nor on
            // the next.
            trimTrailingSpaces(current);
            lines.push_back(std::move(current));
            current.clear();
            if (fits(word)) {
                current = std::move(word);
                continue;
            }
        } else {
            // Leading spaces of a paragraph stay with its first word if they can.
            Line withSpaces = current;
            withSpaces.insert(withSpaces.end(), spaces.begin(), spaces.end());
            current = std::move(withSpaces);
            if (!fits(current)) current.clear();
        }
        // Reached only by a word too wide for a line of its own, or for one after its leading
        // spaces.
        if (!breakWords) return std::nullopt;
        // Letter by letter; every line takes at least one letter.
        for (int c : word) {
            Line next = current;
            next.push_back(c);
            // A line without a letter takes the next one whatever its width, so a box narrower
            // than one glyph still gets one letter per line.
            bool hasText = std::any_of(current.begin(), current.end(), [](int x) { return x != SPACE; });
            if (hasText && !fits(next)) {
                lines.push_back(std::move(current));
                current = {c};
            } else {
                current = std::move(next);
            }
        }
    }
    return lines;
}

}  // namespace

TextLayoutResult TextLayout::arrange(const BitmapFont& font, std::string_view text, double boxWidth, double boxHeight,
                                     double fontSize, HAlign hAlign, VAlign vAlign, bool shrinkToFit) {
    std::vector<int> codes = decodeUtf8(text);
    double size = fontSize > 0 ? fontSize : font.size();
    double lineHeight = font.lineHeight() > 0 ? font.lineHeight() : font.size();

    // Shrinking goes a unit at a time; from beyond this size (no screen has
    // room for one letter of it) the steps would be endless, or vanish in
    // rounding.
    if (shrinkToFit) size = std::min(size, MAX_SHRINK_SIZE);

    std::optional<std::vector<Line>> lines;
    double scale = 1;
    for (;;) {
        scale = size / font.size();
        double maxW = boxWidth / scale, maxH = boxHeight / scale;
        // While shrinking, words stay whole: one that is too wide gives no lines and so calls for
        // a smaller size.
        lines = wrap(font, codes, maxW, !shrinkToFit);
        bool fits = lines && lines->size() * lineHeight <= maxH + SLACK;
        if (fits || !shrinkToFit || size <= 1) break;
        // Size 2.5 goes to 1.5, then to 1, the last try. A size that starts at 1 or below is tried
        // once and not raised.
        size = std::max(1.0, size - 1);
    }
    // Even the smallest size left a word too wide, so it is broken after all.
    if (!lines) lines = wrap(font, codes, boxWidth / scale, true);
    if (!shrinkToFit) {
        // Compared as doubles: a tiny line height makes room beyond any size_t.
        const double room = std::max(1.0, (boxHeight / scale + SLACK) / lineHeight);
        // A box 100 high at scale 0.5 with line height 60 has room for 3.33 lines, so three stay.
        // The first line stays even in a box too low for it.
        if (static_cast<double>(lines->size()) > room) lines->resize(static_cast<size_t>(room));
    }

    TextLayoutResult result;
    result.fontSize = size;
    result.scale = scale;
    result.lines = static_cast<int>(lines->size());
    double blockHeight = lines->size() * lineHeight * scale;
    // A block taller than the box gives a negative top: centred text sticks out equally above and
    // below.
    double top = vAlign == VAlign::Top ? 0 : vAlign == VAlign::Bottom ? boxHeight - blockHeight
                                                                      : (boxHeight - blockHeight) / 2;
    bool first = true;
    for (size_t n = 0; n < lines->size(); ++n) {
        const Line& line = (*lines)[n];
        double width = measure(font, line) * scale;
        double left = hAlign == HAlign::Left ? 0 : hAlign == HAlign::Right ? boxWidth - width : (boxWidth - width) / 2;
        double y = top + n * lineHeight * scale;
        double pen = 0;
        const BitmapChar* prev = nullptr;
        for (int id : line) {
            const BitmapChar* g = font.getChar(id);
            if (!g) continue;
            // The same pen steps as in measure(); if the two differed, right and centre alignment
            // would be off.
            if (prev) pen += prev->kerningBefore(id);
            // A glyph without a texture still moves the pen below but is neither placed nor
            // counted in the bounds.
            if (g->texture) {
                PlacedGlyph p{g, left + (pen + g->xOffset) * scale, y + g->yOffset * scale};
                Rectangle r{p.x, p.y, g->width * scale, g->height * scale};
                // The first picture replaces the default rectangle, so the bounds do not have to
                // include the origin.
                result.bounds = first ? r : result.bounds.united(r);
                first = false;
                result.glyphs.push_back(p);
            }
            pen += g->xAdvance;
            prev = g;
        }
    }
    return result;
}

}  // namespace platform
