/*
 * Breaks UTF-8 text into lines and places each glyph relative to the start of its line. `Layout`
 * decodes the text and feeds spaces, characters and line ends to a `LineBreaker`, which appends to
 * the caller's layout. The breaker remembers the last space, so that on overflow it can close the
 * line there and shift the glyphs after it to the next one. Widths come from the face in ems and
 * are multiplied by the text size.
 */
#include <algorithm>
#include <optional>

#include "engine/base/utf8.h"
#include "engine/render/font_face.h"

namespace Engine {
namespace {

/// Lets a text that was measured without wrapping fit a box of exactly that width, whatever the rounding.
constexpr float kWrapTolerance = 0.01f;

}  // namespace

/// Places characters one by one, and moves the last word down when a line overflows.
class Font::LineBreaker {
public:
    LineBreaker(const Font& font, TextLayout& layout) : font(font), layout(layout), format(layout.Format) {}

    void AddSpace() {
        // Spaces produce no glyph. A run of them records the same break again, as `lineWidth`
        // stops at the last glyph, and leading spaces offer no break, which would leave an empty
        // line.
        if (lineWidth > 0) lastBreak = Break{layout.Glyphs.size(), lineWidth};
        pen += (font.face->Find(' ').Advance + format.LetterSpacing) * format.Size;
        previous = {};
    }

    void AddCharacter(char32_t code) {
        // If the fallback lacks the character too, its glyph 0 is drawn. Only one fallback is
        // asked, not the fallback's own.
        const bool useFallback = font.face->Find(code).Glyph == 0 && font.fallback;
        const Font& source = useFallback ? *font.fallback : font;
        const Face::Character& character = source.face->Find(code);
        const bool isTabular = format.TabularDigits && code >= '0' && code <= '9';
        const float advance = (isTabular ? source.face->DigitAdvance : character.Advance) * format.Size;

        // Indices mean something only within their own font, so glyphs from two fonts do not kern.
        // Tabular digits do not either, or their columns would shift.
        if (previous.Source == &source && !isTabular) {
            pen += source.face->Kerning(previous.Index, character.Glyph) * format.Size;
        }
        while (pen + advance > format.WrapWidth + kWrapTolerance && layout.Glyphs.size() > lineStart) Wrap();

        // A digit 0.5 em wide in a 0.6 em column at size 20 moves right by 1. For other characters
        // this is 0.
        const float centering = (advance - character.Advance * format.Size) / 2;
        layout.Glyphs.push_back({&source, character.Glyph, pen + centering});
        previous = isTabular ? TextLayout::Glyph{} : layout.Glyphs.back();
        lineWidth = pen + advance;
        pen = lineWidth + format.LetterSpacing * format.Size;
    }

    void EndLine() {
        AddLine({layout.Glyphs.size(), lineWidth});
        pen = lineWidth = 0;
        previous = {};
    }

private:
    struct Break {
        std::size_t NextGlyph = 0;
        float LineWidth = 0;
    };

    void Wrap() {
        // Either the line has no space to break at, or the space came just before the new
        // character and there is no word to move. In both cases the new character starts at 0.
        if (!lastBreak || lastBreak->NextGlyph == layout.Glyphs.size()) return EndLine();
        AddLine(*lastBreak);
        // `AddLine` has just moved `lineStart` to the first glyph of the word. If that stood at 70
        // and the pen at 95, the word now starts at 0 and the pen goes to 25.
        const float shift = layout.Glyphs[lineStart].X;
        for (std::size_t i = lineStart; i < layout.Glyphs.size(); ++i) layout.Glyphs[i].X -= shift;
        pen -= shift;
        lineWidth -= shift;
    }

    void AddLine(Break at) {
        layout.Lines.push_back({lineStart, at.NextGlyph - lineStart, at.LineWidth});
        layout.Size = Vec2(std::max(layout.Size.x, at.LineWidth), layout.Size.y + format.LineSpacing * format.Size);
        lineStart = at.NextGlyph;
        lastBreak.reset();
    }

    const Font& font;
    TextLayout& layout;
    const TextFormat& format;
    std::size_t lineStart = 0;
    float pen = 0;
    float lineWidth = 0;  ///< Up to the last glyph, so without trailing spaces.
    std::optional<Break> lastBreak;
    TextLayout::Glyph previous;  ///< What the next glyph kerns with.
};

void Font::Layout(std::string_view text, const TextFormat& format, TextLayout& layout) const {
    layout.Glyphs.clear();
    layout.Lines.clear();
    layout.Format = format;
    layout.Size = Vec2(0);
    layout.Baseline = (format.LineSpacing + face->CapHeight) * format.Size / 2;

    // The breaker reads the format from `layout`, so it has to be stored there first.
    LineBreaker breaker(*this, layout);
    char32_t previous = 0;
    while (!text.empty()) {
        const char32_t code = Utf8::Take(text);
        if (code == '\r' || (code == '\n' && previous != '\r')) {
            breaker.EndLine();
        } else if (code == ' ' || code == '\t') {
            breaker.AddSpace();
        } else if (!Utf8::IsControl(code)) {
            breaker.AddCharacter(code);
        }
        previous = code;
    }
    // Closes the last line, so an empty text has one line, and a final line break adds an empty
    // one.
    breaker.EndLine();
}

Vec2 Font::Measure(std::string_view text, const TextFormat& format) const {
    // Kept per thread, so that repeated measuring reuses its memory without locking.
    thread_local TextLayout scratch;
    Layout(text, format, scratch);
    return scratch.Size;
}

}  // namespace Engine
