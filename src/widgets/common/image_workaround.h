#pragma once

#include "widgets/common/ui_types.h"

namespace Brimvale::Host2019ImageWorkaround {

/// Replaces the image by a new one that shows `sprite`, on a child "Workaround" of the size of the image's host, and
/// points `image` at it. The tint is lost, and so is any other reference to the old image.
void ChangeImage(ImageRef& image, SpritePtr sprite);

}  // namespace Brimvale::Host2019ImageWorkaround
