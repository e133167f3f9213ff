/*
 * Small setters for widgets that do nothing when handed a null pointer, so callers can pass
 * optional references without testing them first.
 */
#include "widgets/common/ui.h"

namespace Brimvale {

void SetText(Engine::Ui::Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

void SetPicture(Engine::Ui::Image* image, SpritePtr picture) {
    if (image) image->Picture = std::move(picture);
}

void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(Engine::Component* component, bool shown) {
    if (component) component->Object().SetActive(shown);
}

void DestroyChildren(Engine::GameObject* parent) {
    if (!parent) return;
    // Only direct children are listed here; the parent itself stays.
    for (Engine::GameObject* child : parent->Children()) Engine::Destroy(child);
}

}  // namespace Brimvale
