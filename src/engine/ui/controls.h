#pragma once

#include "engine/base/event.h"
#include "engine/scene/bound_event.h"
#include "engine/ui/element.h"

namespace Engine::Ui {

class Label;
class RectTransform;

/// Something that takes touches. Positions are in pixels.
class Control : public Element {
public:
    bool Interactable = true;  ///< Otherwise it is dimmed and deaf, but still shields what lies behind it.

    virtual void OnPress(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    /// `tapped` is false when the finger has left, or a scroll view has taken it over.
    virtual void OnRelease(bool /*tapped*/) {}
    /// Whether a drag stays with this control instead of going to a scroll view around it.
    virtual bool KeepsDrags() const { return false; }

    void Describe(Fields& f) override;
    void Contribute(Traits& traits) override;

private:
    float disabledOpacity = 0.45f;
};

/// A control that gives way under the finger and acts when it is lifted.
class Pressable : public Control {
public:
    void OnPress(Vec2 position) override;
    void OnRelease(bool tapped) override;
    void Describe(Fields& f) override;
    void Contribute(Traits& traits) override;

protected:
    virtual void OnTap() = 0;

private:
    void Animate() override;
    void OnDisable() override;

    float pressedScale = 0.94f;
    float depth = 0;  ///< How far it has given way, 0..1.
    bool pressed = false;
};

class Button final : public Pressable {
public:
    /// Raised after the designer's bindings. `Clicked.Clear()` leaves those alone.
    Event<> Clicked;

    void Describe(Fields& f) override;

private:
    void OnTap() override;

    BoundEvent onClick;
};

class Toggle final : public Pressable {
public:
    Event<bool> ValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

    void Describe(Fields& f) override;

private:
    void OnTap() override { SetOn(!isOn); }
    void OnEnable() override { SetOnWithoutNotify(isOn); }

    bool isOn = false;
    Ref<GameObject> onMark;   ///< Shown while on.
    Ref<GameObject> offMark;  ///< Shown while off.
};

/// A horizontal slider. Its fill and handle are placed by shares of their parents' widths.
class Slider final : public Control {
public:
    float Min = 0;
    float Max = 1;
    Event<float> ValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPress(Vec2 position) override { OnDrag(position); }
    void OnDrag(Vec2 position) override;
    bool KeepsDrags() const override { return true; }
    void Describe(Fields& f) override;

private:
    void OnEnable() override { SetValueWithoutNotify(value); }

    float value = 0;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;  ///< Needs a width. The touch is measured against its parent.
};

/// One line of typed text. A tap gives it the focus, and a tap elsewhere takes it away.
class InputField final : public Control {
public:
    Event<> Submitted;  ///< Enter was pressed.

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    void OnPress(Vec2 position) override;
    void Describe(Fields& f) override;
    void Contribute(Traits& traits) override;
    void Draw(Painter& painter, Vec2 size) override;

private:
    void OnEnable() override { ShowText(); }
    void OnDisable() override { SetFocus(false); }
    void Update() override;
    void SetFocus(bool value);
    void Type(char32_t character);
    void ShowText();

    std::string text;
    int characterLimit = 20;
    Ref<Label> label;  ///< Left-aligned.
    Ref<GameObject> placeholder;
    Ref<GameObject> focusMark;  ///< Shown while it has the focus.
    bool focused = false;
};

}  // namespace Engine::Ui
