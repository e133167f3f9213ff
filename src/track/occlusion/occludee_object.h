#pragma once

#include "track/occlusion/occludee.h"

namespace Brimvale {

/// Hides its object while the camera is in one of the areas from which it cannot be seen.
class OccludeeObject : public Occludee {
public:
    static constexpr int kProxyNone = 0;
    static constexpr int kDuplicationShift = 8;

    AreaMask OccludedInAreaIdMask;
    bool OriginallyVisible = false;  ///< Objects that began the race hidden are left alone.
    /// Of a road mesh: its RoadSubObject, and from kDuplicationShift up which chunk of its track piece it belongs to.
    int ProxyObjectToProtoSubObject = kProxyNone;

    void Describe(Engine::Fields& fields) override;
    void ResetAllValues() override;

    void UpdateVisibility(int currentAreaId);
    void Show();
    void Hide();
};

}  // namespace Brimvale
