#pragma once

#include "engine/ui/graphics.h"

namespace Engine::Ui {

/// A text, drawn literally: there is no markup. One that does not fit shrinks, and then is cut short with "…".
class Label final : public Graphic {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    float FontSize() const { return format.Size; }

    void Describe(Fields& f) override;
    void Validate() override { Typeface(); }
    void Draw(Painter& painter, Vec2 size) override;
    std::optional<Vec2> PreferredSize(float maxWidth) override;

private:
    /// A layout, and what it was made for.
    struct Cached {
        TextLayout Layout;
        TextFormat Asked;
        Vec2 Box{-1};
    };

    const Font& Typeface();
    TextFormat FormatFor(float width) const;
    const std::string& ShownText();
    void LayOutToFit(Vec2 box);

    std::string text;
    std::string fontName = "body";
    TextFormat format{.Align = TextAlign::Center};
    TextStyle style;
    bool wrap = false;
    bool uppercase = false;  ///< For ASCII letters only.
    float minScale = 0.55f;  ///< How far the text may shrink.

    std::shared_ptr<Font> font;
    std::string capitals;
    Cached measured;
    Cached drawn;
};

}  // namespace Engine::Ui
