#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/scene_singleton.h"

namespace Brimvale {

/// Switches for looking into the race view. Put one in the scene to use them.
class DebugSettings : public Engine::SceneSingleton<DebugSettings> {
public:
    void Describe(Engine::Fields& f) override {
        f("PauseBattleState", PauseBattleState);
        f("HideCars", HideCars);
        f("HideHUD", HideHUD);
        f("DisableCarPositionFrameInterpolationBetweenTicks", DisableCarPositionFrameInterpolationBetweenTicks);
        f("DisableOcclusionCulling", DisableOcclusionCulling);
    }

    bool PauseBattleState = false;  ///< The car models stay where they are, while the race goes on.
    bool HideCars = false;
    bool HideHUD = false;
    bool DisableCarPositionFrameInterpolationBetweenTicks = false;  ///< Cars are drawn at their latest tick.
    bool DisableOcclusionCulling = false;
};

}  // namespace Brimvale
