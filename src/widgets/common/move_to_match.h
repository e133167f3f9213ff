#pragma once

#include "widgets/common/ui_types.h"

namespace Brimvale {

/// Once, moves a screen object's centre onto that of a named object, which may have been made at run time.
class MoveToMatch final : public Engine::Component {
public:
    std::string ObjectNameToMatch;  ///< A child, or a path, below the ancestor that the search climbs to.
    int SearchUpwardInParentHierarchy = 2;
    bool MatchX = true;
    bool MatchY = false;
    bool MatchZ = true;
    Engine::Vec3 OffsetInLocalSpace{0};  ///< In the parent's units.
    Engine::Vec3 OffsetInWorldSpace{0};  ///< In pixels.
    int DelayFramesUntilMatch = 0;

    void Describe(Engine::Fields& f) override;

private:
    void Update() override;
    /// Logs why when there is none.
    Engine::GameObject* FindTarget() const;
    void MoveOnto(const Engine::GameObject& target);

    bool matchingDone = false;
    int framesWaited = 0;
};

}  // namespace Brimvale
