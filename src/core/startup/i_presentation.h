#pragma once

namespace Brimvale {

/// What shows the game and plays its sound. It reads the logic, which knows nothing of it.
class IPresentation {
public:
    virtual ~IPresentation() = default;

    /// Called once per frame, after the logic's ticks, with the scaled frame time in seconds.
    virtual void VisualFrameUpdate(float elapsedFrameTime) = 0;
};

}  // namespace Brimvale
