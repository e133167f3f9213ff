#pragma once

#include <cstdint>

namespace Engine {
class DataNode;
}

namespace Brimvale {

/// A set of occlusion areas, one bit for each ID. In data it is a list of IDs.
struct AreaMask {
    std::uint64_t Bits = 0;

    static constexpr AreaMask Of(int areaId) { return {std::uint64_t{1} << (areaId & 63)}; }
    constexpr bool Contains(int areaId) const { return (Bits & Of(areaId).Bits) != 0; }
    constexpr bool operator==(const AreaMask&) const = default;

    void Read(const Engine::DataNode& node);
};

}  // namespace Brimvale
