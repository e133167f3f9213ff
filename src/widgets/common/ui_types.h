#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/game_object.h"

namespace Engine {
class Animator;
class Sprite;
}  // namespace Engine

namespace Engine::Ui {
class Button;
class CanvasGroup;
class Graphic;
class Grid;
class Image;
class InputField;
class Label;
class RawImage;
class RectTransform;
class ScrollView;
class Slider;
class Toggle;
}  // namespace Engine::Ui

/// Short names for the references that screens hold, and setters that skip a reference the designer left out.
namespace Brimvale {

using ObjectRef = Engine::Ref<Engine::GameObject>;
using AnimatorRef = Engine::Ref<Engine::Animator>;
using ButtonRef = Engine::Ref<Engine::Ui::Button>;
using GraphicRef = Engine::Ref<Engine::Ui::Graphic>;  ///< An image or a panel: anything with a tint and a fill.
using GroupRef = Engine::Ref<Engine::Ui::CanvasGroup>;
using ImageRef = Engine::Ref<Engine::Ui::Image>;
using LabelRef = Engine::Ref<Engine::Ui::Label>;
using RectRef = Engine::Ref<Engine::Ui::RectTransform>;
using SpritePtr = std::shared_ptr<Engine::Sprite>;

void SetText(Engine::Ui::Label* label, std::string_view text);
void SetPicture(Engine::Ui::Image* image, SpritePtr picture);
void SetShown(Engine::GameObject* object, bool shown);
/// Shows or hides the component's whole object.
void SetShown(Engine::Component* component, bool shown);
void DestroyChildren(Engine::GameObject* parent);

}  // namespace Brimvale
