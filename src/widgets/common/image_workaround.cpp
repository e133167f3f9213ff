/*
 * Swaps an image for a fresh one on a holder object, and does nothing without an image.
 */
#include "widgets/common/image_workaround.h"

#include "widgets/common/ui.h"

namespace Brimvale::Host2019ImageWorkaround {

void ChangeImage(ImageRef& image, SpritePtr sprite) {
    constexpr const char* kHolderName = "Workaround";
    if (!image) return;
    Engine::GameObject* host = &image->Object();
    // A holder from an earlier call gives way to its parent as host, so repeated calls do not nest
    // holders.
    if (host->Name == kHolderName) Engine::Destroy(std::exchange(host, host->Parent()));
    Engine::Destroy(image);

    image = &Engine::GameObject::Create(kHolderName, host).AddComponent<Engine::Ui::Image>();
    image->Picture = std::move(sprite);
}

}  // namespace Brimvale::Host2019ImageWorkaround
