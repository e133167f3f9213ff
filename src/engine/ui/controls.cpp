/*
 * Turns touches and typed text into state changes and events for buttons, toggles, sliders and
 * text fields. Touches arrive through OnPress, OnDrag and OnRelease, while Contribute passes the
 * resulting look to the display list on its next build. Setters update the state and its visible
 * parts before they raise an event, so listeners see the finished change. The WithoutNotify
 * variants do the same work silently and also run on enabling, to bring the visible parts in line
 * with the stored value.
 */
#include "engine/ui/controls.h"

#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace Engine::Ui {

void Control::Describe(Fields& f) {
    f("interactable", Interactable);
    f("disabledOpacity", disabledOpacity);
}

void Control::Contribute(Traits& traits) {
    // Set even when not interactable, so that hit tests still find this control and nothing behind
    // it gets the touch.
    traits.Receiver = this;
    if (Interactable) return;
    traits.Interactable = false;
    traits.Opacity *= disabledOpacity;
}

void Pressable::Describe(Fields& f) {
    Control::Describe(f);
    f("pressedScale", pressedScale);
}

void Pressable::Contribute(Traits& traits) {
    Control::Contribute(traits);
    // Follows `depth`: 0.6 with a pressed scale of 0.94 gives 0.964.
    traits.Scale *= Lerp(1.0f, pressedScale, depth);
}

void Pressable::OnPress(Vec2 /*position*/) {
    pressed = true;
    // Even the shortest tap shows.
    depth = std::max(depth, 0.6f);
}

void Pressable::OnRelease(bool tapped) {
    pressed = false;
    if (tapped) OnTap();
}

void Pressable::Animate() {
    constexpr float kDepthPerSecond = 10;
    // A full press or return takes 0.1 seconds. Unscaled time keeps it moving while the time scale
    // is 0.
    depth = Clamp01(depth + (pressed ? kDepthPerSecond : -kDepthPerSecond) * Time::UnscaledDeltaTime());
}

void Pressable::OnDisable() {
    // A control disabled under the finger would otherwise come back still pressed in.
    pressed = false;
    depth = 0;
}

void Button::Describe(Fields& f) {
    Pressable::Describe(f);
    f("onClick", onClick);
    f.Shorthand("onClick");
}

void Button::OnTap() {
    onClick();
    Clicked();
}

void Toggle::Describe(Fields& f) {
    Pressable::Describe(f);
    f("isOn", isOn);
    f("onMark", onMark);
    f("offMark", offMark);
}

void Toggle::SetOn(bool value) {
    // Setting the present value raises no event.
    if (isOn == value) return;
    SetOnWithoutNotify(value);
    ValueChanged(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
    isOn = value;
    if (onMark) onMark->SetActive(isOn);
    if (offMark) offMark->SetActive(!isOn);
}

void Slider::Describe(Fields& f) {
    Control::Describe(f);
    f("min", Min);
    f("max", Max);
    f("value", value);
    f("fill", fill);
    f("handle", handle);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compares the value after clamping, so dragging on past an end raises nothing more.
    if (value != before) ValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Nested min and max, unlike std::clamp, are defined even if Min exceeds Max; the result is
    // then Min. NaN also ends as Min.
    value = std::max(Min, std::min(newValue, Max));
    // With Min 10 and Max 20, a value of 15 gives a share of 0.5.
    const Length share{Length::Unit::Share, Clamp01((value - Min) / (Max - Min))};
    if (fill) fill->Axes[0] = {.Start = Length::Fixed(0), .Size = share};
    if (handle) {
        handle->Axes[0].Start = share;
        // Moves the handle back by half its width, so its centre and not its left edge marks the
        // value.
        handle->Offset.x = -handle->Axes[0].Size.Value / 2;
    }
}

void Slider::OnDrag(Vec2 position) {
    const Rect track = ScreenRectOf(handle ? *handle->Object().Parent() : Object());
    // On a track from pixel 100 to 300, a touch at 150 is a quarter of the way from Min to Max.
    // SetValue limits touches beyond the ends.
    SetValue(Lerp(Min, Max, (position.x - track.Min.x) / track.Width()));
}

void InputField::Describe(Fields& f) {
    Control::Describe(f);
    f("text", text);
    f("characterLimit", characterLimit);
    f.Required("label", label);
    f("placeholder", placeholder);
    f("focusMark", focusMark);
}

void InputField::Contribute(Traits& traits) {
    Control::Contribute(traits);
    // The field itself draws only the caret, so it asks for drawing only while focused.
    traits.Draws |= focused;
}

void InputField::SetText(std::string_view value) {
    text = Utf8::Truncate(value, characterLimit);
    ShowText();
}

void InputField::OnPress(Vec2 /*position*/) {
    SetFocus(true);
}

void InputField::SetFocus(bool value) {
    // Returning early when nothing changes also keeps the disabling of an unfocused field from
    // clearing `WantsText` for another one.
    if (std::exchange(focused, value) == value) return;
    Input::Current().WantsText = value;
    ShowText();
}

void InputField::Update() {
    if (!focused) return;
    const Input& input = Input::Current();
    // Enter drops the focus inside Type, which ends the loop and discards what was typed after it.
    for (std::string_view typed = input.TypedText(); focused && !typed.empty();) Type(Utf8::Take(typed));
    for (const Touch& touch : input.Touches()) {
        if (touch.Began && !ScreenRectOf(Object()).Contains(touch.Position)) SetFocus(false);
    }
}

void InputField::Type(char32_t character) {
    if (character == '\n') {
        // The focus goes first, so a Submitted handler finds the field already closed.
        SetFocus(false);
        Submitted();
    } else if (character == '\b') {
        // Counts characters, not bytes, so a character of several bytes is removed whole.
        if (!text.empty()) SetText(Utf8::Truncate(text, Utf8::Length(text) - 1));
    } else if (!Utf8::IsControl(character)) {
        std::string longer = text;
        Utf8::Append(longer, character);
        // SetText applies the limit, so a character typed into a full field is cut off again.
        SetText(longer);
    }
}

void InputField::ShowText() {
    if (label) label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
    if (focusMark) focusMark->SetActive(focused);
}

void InputField::Draw(Painter& painter, Vec2 /*size*/) {
    constexpr float kCaretWidth = 4;
    // The caret shows for the first 0.6 of each second.
    const bool blinkedOff = std::fmod(Time::UnscaledNow(), 1.0) > 0.6;
    if (!focused || !label || blinkedOff) return;
    const Rect box = LocalRectOf(label->Object());
    // Text wider than the label keeps the caret at the label's right edge: 250 in a box of 200
    // counts as 200.
    const float textWidth = std::min(MeasureContent(label->Object(), box.Width()).x, box.Width());
    const Vec2 center(box.Min.x + textWidth + kCaretWidth, box.Center().y);
    painter.DrawPanel(Rect::FromCenter(center, {kCaretWidth, label->FontSize()}), {.Fill = label->Tint});
}

}  // namespace Engine::Ui
