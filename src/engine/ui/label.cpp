/*
 * Lays out a text and draws it, keeping two cached layouts: `measured` answers size requests at
 * full font size, and `drawn` holds the version shrunk or cut to the actual rectangle. Each is
 * remade only when what it was made for changes. SetText makes both stale, whereas a new tint
 * needs no new layout because colour is applied in Draw.
 */
#include "engine/ui/label.h"

#include "engine/assets/fields.h"
#include "engine/base/utf8.h"

namespace Engine::Ui {
namespace {

bool Fits(const TextLayout& layout, Vec2 box) {
    // One line may be taller than its box: most of a line's height is air.
    constexpr float kSlack = 0.5f;
    return layout.Size.x <= box.x + kSlack && (layout.Lines.size() <= 1 || layout.Size.y <= box.y + kSlack);
}

}  // namespace

void Label::SetText(std::string_view value) {
    // Setting the same text again keeps both layouts.
    if (text == value) return;
    text = value;
    // A negative box marks a layout as stale.
    measured.Box = drawn.Box = Vec2(-1);
}

void Label::Describe(Fields& f) {
    Graphic::Describe(f);
    f("text", text);
    f("font", fontName);
    f("size", format.Size);
    f("align", format.Align);
    f("verticalAlign", format.VerticalAlign);
    f("lineSpacing", format.LineSpacing);
    f("letterSpacing", format.LetterSpacing);
    f("tabular", format.TabularDigits);
    f("wrap", wrap);
    f("uppercase", uppercase);
    f("minScale", minScale);
    f("outline", style.OutlineWidth);
    f("outlineColor", style.OutlineColor);
    f("shadow", style.ShadowColor);
    f("shadowOffset", style.ShadowOffset);
    f.Shorthand("text");
    f.Operation("SetText", [this](const std::string& value) { SetText(value); });
}

const Font& Label::Typeface() {
    if (!font) font = Assets::Load<Font>("fonts/" + fontName);
    return *font;
}

TextFormat Label::FormatFor(float width) const {
    TextFormat wanted = format;
    // The small margin keeps a text from wrapping through rounding when it gets exactly the width
    // it measured.
    if (wrap) wanted.WrapWidth = width + 0.01f;
    return wanted;
}

const std::string& Label::ShownText() {
    if (!uppercase) return text;
    // The result refers to this member, so it holds only until the next call. Bytes outside a to
    // z, including those of multi-byte characters, stay as they are.
    capitals = text;
    for (char& letter : capitals) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return capitals;
}

std::optional<Vec2> Label::PreferredSize(float maxWidth) {
    const TextFormat wanted = FormatFor(maxWidth);
    // `wanted` includes the wrap width, so a wrapping label is measured again when the limit
    // changes.
    if (measured.Box.x < 0 || measured.Asked != wanted) {
        Typeface().Layout(ShownText(), wanted, measured.Layout);
        measured.Asked = wanted;
        // Here the box only says that the layout is valid; its size is not used.
        measured.Box = Vec2(0);
    }
    return measured.Layout.Size;
}

void Label::LayOutToFit(Vec2 box) {
    constexpr float kShrinkStep = 0.94f;
    const std::string& shown = ShownText();
    TextFormat trial = FormatFor(box.x);
    const auto fits = [&](std::string_view candidate) {
        // Each trial overwrites `drawn.Layout`, so the last one tried is what gets drawn.
        Typeface().Layout(candidate, trial, drawn.Layout);
        return Fits(drawn.Layout, box);
    };

    for (; !fits(shown); trial.Size *= kShrinkStep) {
        // Shrinks on only while the next size stays at or above the floor. Size 40 with a minimum
        // scale of 0.55 has a floor of 22, so the ninth step, about 22.9, is the last; the text is
        // cut at that size.
        if (trial.Size * kShrinkStep >= format.Size * std::max(minScale, 0.1f)) continue;
        size_t length = Utf8::Length(shown);
        do {
            // Long texts lose more per step: 100 characters drop 4, 20 drop 1. The min stops the
            // unsigned length from wrapping below 0, where the ellipsis alone is accepted even if
            // it does not fit.
            length -= std::min(length, 1 + length / 32);
        } while (!fits(Utf8::Truncate(shown, length) + "…") && length > 0);
        return;
    }
}

void Label::Draw(Painter& painter, Vec2 size) {
    if (drawn.Box != size || drawn.Asked != format) {
        LayOutToFit(size);
        drawn.Box = size;
        // Stores the requested format, not the shrunk one, or a shrunk label would be laid out
        // again on every draw.
        drawn.Asked = format;
    }
    // The outline and shadow fade with the text, or they would stay behind as a dark copy.
    TextStyle faded = style;
    faded.Fill = Tint;
    faded.OutlineColor.a *= Tint.a;
    faded.ShadowColor.a *= Tint.a;
    painter.DrawText(drawn.Layout, Rect::FromSize({0, 0}, size), faded);
}

}  // namespace Engine::Ui
