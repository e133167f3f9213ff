/*
 * Reads and writes a share from 0 to 1 straight through the widget that draws it, a bar's width or
 * an image's fill amount, so no copy of the value is kept here.
 */
#include "widgets/common/progress_display.h"

#include "widgets/common/ui.h"

namespace Brimvale::Utils {

float HorizontalFillProgressDisplay::Progress() const {
    const float fullWidth = parent->Size().x;
    // A parent without width reads as 0, which avoids a division by zero.
    return fullWidth > 0 ? fill->Size().x / fullWidth : 0;
}

void HorizontalFillProgressDisplay::SetProgress(float value) {
    const float share = Engine::Clamp01(value);
    // As a share of its own parent, the bar stays right when the window is resized.
    if (fill->Object().Parent() == &parent->Object()) {
        fill->Axes[0].Size = {Engine::Ui::Length::Unit::Share, share};
    } else {
        // Here the width is worked out once: 0.5 of a parent 200 wide sets 100, and a later resize
        // needs another call.
        fill->SetWidth(share * parent->Size().x);
    }
}

void HorizontalFillProgressDisplay::Describe(Engine::Fields& f) {
    f.Required("parent", parent);
    f.Required("fill", fill);
}

float ImageProgressDisplay::Progress() const {
    return image->FillAmount;
}

void ImageProgressDisplay::SetProgress(float value) {
    image->FillAmount = Engine::Clamp01(value);
}

void ImageProgressDisplay::Describe(Engine::Fields& f) {
    f.Required("image", image);
}

}  // namespace Brimvale::Utils
