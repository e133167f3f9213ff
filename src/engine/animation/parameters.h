#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DataNode;

/// An animator parameter, named by the FNV-1a hash of its name.
struct ParameterId {
    uint32_t Hash = 0;

    constexpr ParameterId() = default;
    constexpr ParameterId(std::string_view name) : Hash(2166136261u) {
        for (const char letter : name) Hash = (Hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    }
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
    ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}

    explicit operator bool() const { return Hash != 0; }
    auto operator<=>(const ParameterId&) const = default;
};

/// The values of an animator's parameters. Flags are 0 or 1, and a parameter that was never set is 0.
class ParameterValues {
public:
    float Get(ParameterId id) const;
    void Set(ParameterId id, float value);

    /// Whether the trigger was set, or the value changed, since `ClearSignals`.
    bool IsSignalled(ParameterId id) const;
    void SetSignal(ParameterId id, bool signalled) { Entry(id).Signalled = signalled; }
    void ClearSignals();
    void Clear() { parameters.clear(); }

private:
    struct Parameter {
        ParameterId Id;
        float Value = 0;
        bool Signalled = false;
    };

    const Parameter* Find(ParameterId id) const;
    Parameter& Entry(ParameterId id);

    std::vector<Parameter> parameters;
};

/// A test such as "IsOpen && !IsLocked || Rarity >= 4", where && binds tighter. The empty one always holds.
class ParameterCondition {
public:
    bool Holds(const ParameterValues& values) const;
    void Read(const DataNode& node);

private:
    struct Comparison {
        ParameterId Id;
        float Operand = 0;
        bool WhenLess = false;
        bool WhenEqual = false;
        bool WhenGreater = false;
    };

    std::vector<std::vector<Comparison>> alternatives;
};

}  // namespace Engine
