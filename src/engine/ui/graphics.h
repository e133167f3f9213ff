#pragma once

#include "engine/render/painter.h"
#include "engine/ui/element.h"

namespace Engine::Ui {

/// Something drawn in an object's rectangle.
class Graphic : public Element {
public:
    Color Tint;
    float FillAmount = 1;  ///< The share that is drawn, 0..1.
    FillMethod Fill = FillMethod::LeftToRight;
    bool BlocksTouches = false;

    void Describe(Fields& f) override;
    void Contribute(Traits& traits) override;

protected:
    PartialFill CurrentFill() const { return {Clamp01(FillAmount), Fill}; }
};

/// A box in the colour `Tint`, perhaps rounded, bordered, shaded or with a shadow.
class Panel final : public Graphic {
public:
    PanelStyle Style;
    float Shade = 1;  ///< The far edge has the colour times this, so the gradient follows a colour set by code.

    void Describe(Fields& f) override;
    void Draw(Painter& painter, Vec2 size) override;
};

/// How a picture meets a rectangle of another shape.
enum class ImageFit { Contain, Cover, Stretch };

/// A sprite. Without one it draws nothing.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> Picture;
    ImageFit Fit = ImageFit::Contain;

    void Describe(Fields& f) override;
    void Draw(Painter& painter, Vec2 size) override;
    std::optional<Vec2> PreferredSize(float maxWidth) override;
};

/// A texture, such as one that a camera renders into.
class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture> Picture;
    ImageFit Fit = ImageFit::Contain;

    void Describe(Fields& f) override;
    void Draw(Painter& painter, Vec2 size) override;
};

}  // namespace Engine::Ui
