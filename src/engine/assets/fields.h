#pragma once

#include <array>
#include <unordered_map>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/operation.h"
#include "engine/base/names.h"
#include "engine/scene/references.h"

namespace Engine {

/// From the entities of an object being instantiated to their copies.
using CloneMap = std::unordered_map<const SceneEntity*, SceneEntity*>;

/// Reads any of these, leaving what the data does not mention as it is:
/// - flags, numbers, texts, scoped enums (by name), vectors, `Quat` (as Euler angles) and `Color`;
/// - `optional`, `vector`, `array`, `pair` and `map` of readable types;
/// - `Ref<T>`, by the rules in references.h, and `shared_ptr<T>`, by asset name or written in place;
/// - a record with `Describe(Fields&)` and perhaps `Validate()`, or any type with `Read(const DataNode&)`;
/// - a type for which a function `ReadData(const DataNode&, T&)` is declared in its own namespace.
template <class T>
void ReadValue(const DataNode& node, T& value);

/// Points the references within `value` at the copies of their targets. A type with `Read` that holds references
/// takes part through `Remap(const CloneMap&)`.
template <class T>
void RemapValue(T& value, const CloneMap& copies);

/// What a record or component lists in `Describe`. Loading, checking and copying all follow from that one list.
/// A record's data may name one or several "style"s of the theme, which are read first.
class Fields {
public:
    template <class T>
    static Fields Of(T& record) {
        Fields fields;
        record.Describe(fields);
        return fields;
    }

    /// A field that keeps its default when the data omits it. Keys must be literals.
    template <class T>
    void operator()(std::string_view key, T& value) {
        Add({key, &value, NumbersOf(value), &ReadErased<T>, &CopyErased<T>, &RemapErased<T>});
    }
    template <class T>
    void Required(std::string_view key, T& value) {
        (*this)(key, value);
        entries.back().IsRequired = true;
    }
    /// A key that is only another way to write listed fields.
    void Alias(std::string_view key, std::function<void(const DataNode&)> read) {
        aliases.emplace_back(key, std::move(read));
    }
    /// Lets the data give just this field's value in place of the whole object: `"Label": "Play"`.
    void Shorthand(std::string_view key) { shorthand = key; }

    /// Offers `function` to bound events. It may take flags, numbers, texts and pointers to objects or components.
    template <class F>
    void Operation(std::string_view name, F function) {
        operations.push_back(Detail::MakeOperation(name, std::function(std::move(function))));
    }
    template <class T, class Owner, class Result, class... Args>
    void Operation(std::string_view name, T* target, Result (Owner::*method)(Args...)) {
        Operation(name, [target, method](Args... arguments) { (target->*method)(arguments...); });
    }

    /// May be called several times, for a prefab and then its overrides.
    void Read(const DataNode& node);
    /// Fails at `node` if a required field has not been read.
    void CheckComplete(const DataNode& node) const;
    void CopyFrom(const Fields& source, const CloneMap& copies);
    void Remap(const CloneMap& copies);
    const Engine::Operation* FindOperation(std::string_view name) const;
    /// The storage of a number, vector or colour field, for animators to write to; empty if there is no such field.
    std::span<float> FindNumbers(std::string_view key);

private:
    struct Entry {
        std::string_view Key;
        void* Value;
        std::span<float> Numbers;
        void (*Read)(const DataNode&, void*);
        void (*Copy)(const void*, void*);
        void (*Remap)(void*, const CloneMap&);
        bool IsRequired = false;
        bool WasRead = false;
    };

    template <class T>
    static std::span<float> NumbersOf([[maybe_unused]] T& value) {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                      std::is_same_v<T, Color>) {
            return {reinterpret_cast<float*>(&value), sizeof(T) / sizeof(float)};
        } else {
            return {};
        }
    }
    template <class T>
    static void ReadErased(const DataNode& node, void* value) {
        ReadValue(node, *static_cast<T*>(value));
    }
    template <class T>
    static void CopyErased(const void* from, void* to) {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
    }
    template <class T>
    static void RemapErased(void* value, const CloneMap& copies) {
        RemapValue(*static_cast<T*>(value), copies);
    }

    void Add(const Entry& entry);
    Entry* FindEntry(std::string_view key);
    void ReadStyles(const DataNode& names);
    void ReadField(std::string_view key, const DataNode& node);

    std::vector<Entry> entries;
    std::vector<std::pair<std::string_view, std::function<void(const DataNode&)>>> aliases;
    std::vector<Engine::Operation> operations;
    std::string_view shorthand;
};

/// Runs `action`, and reports a plain exception from it as a fault in the data at `node`.
void AtNode(const DataNode& node, const std::function<void()>& action);

namespace Detail {

template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept Record = requires(T record, Fields fields) {
    record.Describe(fields);
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept FixedList = requires(T list) {
    list.fill(list[0]);
};

int ReadEnumerator(const DataNode& node, std::string_view name, std::span<const std::string_view> names);
std::vector<DataNode> ExactElements(const DataNode& node, size_t count);

template <class T>
T ReadKey(const DataNode& node, std::string_view key) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ReadEnumerator(node, key, kEnumeratorNames<T>));
    } else {
        return T(key);
    }
}

template <class T>
void ReadReference(const DataNode& node, GameObject* target, Ref<T>& reference) {
    if constexpr (std::is_same_v<T, GameObject>) {
        reference = target;
    } else {
        reference = target ? target->GetComponent<T>() : nullptr;
        if (target && !reference) node.Fail(target->Path() + " has no " + std::string(TypeName<T>()));
    }
}

template <class T>
void ReadList(const DataNode& node, std::vector<T>& list) {
    list.clear();
    if constexpr (kIs<T, Ref>) {
        for (GameObject* target : ResolveReferences(node)) ReadReference(node, target, list.emplace_back());
    } else {
        for (const DataNode& element : node.Elements()) {
            T value{};
            ReadValue(element, value);
            list.push_back(std::move(value));
        }
    }
}

template <class T>
void ReadAsset(const DataNode& node, std::shared_ptr<T>& asset) {
    using Stored = std::remove_const_t<T>;
    if (node.IsNull()) return asset.reset();
    if constexpr (Record<Stored> || requires(Stored stored) { stored.Read(node); }) {
        if (!node.IsString()) {
            auto inPlace = std::make_shared<Stored>();
            ReadValue(node, *inPlace);
            asset = std::move(inPlace);
            return;
        }
    }
    const std::string& name = node.AsString();
    try {
        asset = Assets::Load<T>(name);
    } catch (const DataError& error) {
        node.Fail(error.what());
    }
}

template <class T>
void ReadRecord(const DataNode& node, T& record) {
    Fields fields = Fields::Of(record);
    fields.Read(node);
    fields.CheckComplete(node);
    if constexpr (requires { record.Validate(); }) AtNode(node, [&] { record.Validate(); });
}

}  // namespace Detail

template <class T>
void ReadValue(const DataNode& node, T& value) {
    using namespace Detail;
    if constexpr (requires { ReadData(node, value); }) {
        ReadData(node, value);
    } else if constexpr (requires { value.Read(node); }) {
        AtNode(node, [&] { value.Read(node); });
    } else if constexpr (std::is_same_v<T, bool>) {
        value = node.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(node.AsInteger())) node.Fail("the number is out of range");
        value = static_cast<T>(node.AsInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(node.AsNumber());
    } else if constexpr (std::is_enum_v<T>) {
        value = ReadKey<T>(node, node.AsString());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = node.AsString();
    } else if constexpr (std::is_same_v<T, Color>) {
        value = node.AsColor();
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
        node.AsFloats({&value.x, static_cast<size_t>(T::length())});
    } else if constexpr (std::is_same_v<T, Quat>) {
        Vec3 degrees(0);
        ReadValue(node, degrees);
        value = Euler(degrees);
    } else if constexpr (kIs<T, Ref>) {
        ReadReference(node, ResolveReference(node), value);
    } else if constexpr (kIs<T, std::shared_ptr>) {
        ReadAsset(node, value);
    } else if constexpr (kIs<T, std::optional>) {
        if (node.IsNull()) return value.reset();
        ReadValue(node, value ? *value : value.emplace());
    } else if constexpr (kIs<T, std::vector>) {
        ReadList(node, value);
    } else if constexpr (kIs<T, std::pair>) {
        const auto elements = ExactElements(node, 2);
        ReadValue(elements[0], value.first);
        ReadValue(elements[1], value.second);
    } else if constexpr (Record<T>) {
        ReadRecord(node, value);
    } else if constexpr (Map<T>) {
        for (const auto& [key, member] : node.Members()) {
            ReadValue(member, value[ReadKey<typename T::key_type>(node, key)]);
        }
    } else {
        static_assert(FixedList<T>, "This type cannot be read from data.");
        const auto elements = ExactElements(node, value.size());
        for (size_t i = 0; i < value.size(); ++i) ReadValue(elements[i], value[i]);
    }
}

template <class T>
void RemapValue([[maybe_unused]] T& value, [[maybe_unused]] const CloneMap& copies) {
    using namespace Detail;
    if constexpr (requires { value.Remap(copies); }) {
        value.Remap(copies);
    } else if constexpr (kIs<T, Ref>) {
        const auto copy = copies.find(value.Entity());
        if (copy != copies.end()) value = dynamic_cast<decltype(value.Get())>(copy->second);
    } else if constexpr (Record<T>) {
        Fields::Of(value).Remap(copies);
    } else if constexpr (kIs<T, std::optional>) {
        if (value) RemapValue(*value, copies);
    } else if constexpr (kIs<T, std::pair>) {
        RemapValue(value.first, copies);
        RemapValue(value.second, copies);
    } else if constexpr ((kIs<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) || Map<T> || FixedList<T>) {
        for (auto& element : value) RemapValue(element, copies);
    }
}

}  // namespace Engine
