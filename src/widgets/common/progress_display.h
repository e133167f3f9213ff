#pragma once

#include "widgets/common/ui_types.h"

namespace Brimvale::Utils {

/// A bar that shows a share from 0 to 1.
class ProgressDisplay : public Engine::Component {
public:
    virtual float Progress() const = 0;
    virtual void SetProgress(float value) = 0;
};

/// Shows it as the width of one rectangle against another's.
class HorizontalFillProgressDisplay final : public ProgressDisplay {
public:
    float Progress() const override;
    void SetProgress(float value) override;
    void Describe(Engine::Fields& f) override;

private:
    RectRef parent;
    RectRef fill;
};

/// Shows it as the fill amount of an image or panel.
class ImageProgressDisplay final : public ProgressDisplay {
public:
    float Progress() const override;
    void SetProgress(float value) override;
    void Describe(Engine::Fields& f) override;

private:
    GraphicRef image;
};

}  // namespace Brimvale::Utils
