/*
 * Answers each query from the `Timing` of the current scene and keeps nothing itself, so the
 * answers change with the scene. The two setters write to that same record.
 */
#include "engine/scene/time.h"

#include "engine/scene/scene.h"

namespace Engine::Time {

float DeltaTime() {
    return Scene::Current().Timing.Delta;
}

float UnscaledDeltaTime() {
    return Scene::Current().Timing.UnscaledDelta;
}

double Now() {
    return Scene::Current().Timing.Now;
}

double UnscaledNow() {
    return Scene::Current().Timing.UnscaledNow;
}

long FrameCount() {
    return Scene::Current().Timing.FrameCount;
}

float TimeScale() {
    return Scene::Current().Timing.Scale;
}

void SetTimeScale(float scale) {
    // Zero, negative and NaN scales all become 0, so scaled time can stop but not run backwards.
    Scene::Current().Timing.Scale = scale > 0 ? scale : 0;
}

int TargetFrameRate() {
    return Scene::Current().Timing.TargetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Scene::Current().Timing.TargetFrameRate = framesPerSecond;
}

}  // namespace Engine::Time
