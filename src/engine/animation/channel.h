#pragma once

#include <optional>
#include <span>

#include "engine/scene/game_object.h"

namespace Engine {

/// One property of one object that an animator drives, as up to four numbers.
class Channel {
public:
    /// The numbers of a channel that a key such as "Icon.scaleX" writes.
    struct Selection {
        size_t First = 0;
        size_t Count = 0;
    };

    /// The channel and numbers that "Object.property" or "property" names. Fails at `node` if there are none.
    static std::pair<Channel, Selection> Parse(const DataNode& node, std::string_view key);
    static Channel ActivityOf(GameObject& object) { return {object, Kind::Active}; }

    bool IsSameAs(const Channel& other) const;
    bool IsActivity() const { return kind == Kind::Active; }
    bool IsRotation() const { return kind == Kind::Rotation; }

    /// Finds the storage again, and takes its present value as the resting one.
    void Bind();
    /// Writes `Value` if it differs from what was written last, so that code may set the property in between.
    void Write();
    void ForgetWritten() { written.reset(); }

    Ref<GameObject> Target;
    Vec4 Rest{0};
    Vec4 Value{0};

private:
    enum class Kind { Active, Position, Rotation, Scale, Field };

    Channel(GameObject& target, Kind kind, std::string field = {})
        : Target(&target), kind(kind), field(std::move(field)) {}
    void BindField();

    Kind kind;
    std::string field;
    Ref<Component> holder;
    std::span<float> numbers;
    std::optional<Vec4> written;
};

}  // namespace Engine
