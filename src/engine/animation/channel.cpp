/*
 * Resolves the property keys of animation data to channels, and moves numbers between each channel
 * and its object. `Parse` picks a built-in property or looks for a component field, and `Bind`
 * later finds that storage again and records the resting value. `Write` then carries `Value` back
 * to the same place, skipping it when nothing changed since the last write.
 */
#include "engine/animation/channel.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/ui/canvas.h"

namespace Engine {

std::pair<Channel, Channel::Selection> Channel::Parse(const DataNode& node, std::string_view key) {
    // For "Icon.scaleX" the reference is "Icon" and the property "scaleX". Without a dot, `npos +
    // 1` wraps to 0, so the whole key is the property and "." the reference.
    const size_t dot = key.rfind('.');
    GameObject& target = ResolveReference(node, dot == std::string_view::npos ? "." : key.substr(0, dot));
    const std::string_view property = key.substr(dot + 1);

    struct Transform {
        Kind Type;
        std::string_view Whole;
        std::array<std::string_view, 3> Axes;
    };
    static constexpr Transform kTransforms[] = {
        {Kind::Position, "position", {"x", "y", "z"}},
        {Kind::Rotation, "rotation", {"rotationX", "rotationY", "rotationZ"}},
        {Kind::Scale, "scale", {"scaleX", "scaleY", "scaleZ"}},
    };
    if (property == "active") return {ActivityOf(target), {0, 1}};
    for (const Transform& transform : kTransforms) {
        if (property == transform.Whole) return {{target, transform.Type}, {0, 3}};
        // A single axis still yields a channel for the whole vector, with a selection that narrows
        // it: "scaleY" gives {1, 1}.
        for (size_t axis = 0; axis < 3; ++axis) {
            if (property == transform.Axes[axis]) return {{target, transform.Type}, {axis, 1}};
        }
    }

    Channel channel(target, Kind::Field, std::string(property));
    channel.BindField();
    // An object without an "alpha" field gets a canvas group on demand, and the second search must
    // then find its storage.
    if (!channel.holder && property == "alpha") {
        target.AddComponent<Ui::CanvasGroup>();
        channel.BindField();
    }
    if (!channel.holder) node.Fail(target.Path() + " has no number, vector or colour called " + channel.field);
    return {channel, {0, channel.numbers.size()}};
}

bool Channel::IsSameAs(const Channel& other) const {
    return Target.Get() == other.Target.Get() && kind == other.kind && field == other.field;
}

// The first component with numbers of that name wins. `holder` stays null if there is none, which
// `Parse` reports and `Write` checks.
void Channel::BindField() {
    holder = nullptr;
    for (const auto& component : Target->Components()) {
        numbers = Fields::Of(*component).FindNumbers(field);
        if (numbers.empty()) continue;
        holder = component.get();
        return;
    }
}

void Channel::Bind() {
    if (!Target) return;
    switch (kind) {
        case Kind::Active: Rest = Vec4(Target->ActiveSelf() ? 1 : 0); break;
        case Kind::Position: Rest = Vec4(Target->LocalPosition(), 0); break;
        case Kind::Scale: Rest = Vec4(Target->LocalScale(), 0); break;
        // The result lies from -180 up to but not including 180: 350 becomes 530, then 170, then
        // -10.
        case Kind::Rotation:
            // Around zero, so that easing from -10° to 10° does not take the long way.
            Rest = Vec4(glm::mod(Target->LocalEulerAngles() + 180.0f, 360.0f) - 180.0f, 0);
            break;
        case Kind::Field:
            BindField();
            std::ranges::copy(numbers, &Rest.x);
            break;
    }
}

void Channel::Write() {
    // The exchange records the new value even as it compares. An empty `written` equals no value,
    // so the first write after `ForgetWritten` goes through.
    if (!Target || std::exchange(written, Value) == Value) return;
    switch (kind) {
        // Activity may be blended like any number, and switches at one half.
        case Kind::Active: Target->SetActive(Value.x >= 0.5f); break;
        case Kind::Position: Target->SetLocalPosition(Value); break;
        case Kind::Rotation: Target->SetLocalEulerAngles(Value); break;
        case Kind::Scale: Target->SetLocalScale(Value); break;
        case Kind::Field:
            if (holder) std::copy_n(&Value.x, numbers.size(), numbers.begin());
            break;
    }
}

}  // namespace Engine
