#pragma once

/// The time of the current scene, in seconds. "Scaled" time runs at `TimeScale`.
namespace Engine::Time {

constexpr float kFixedDeltaTime = 1.0f / 60;
/// A longer frame counts as this long, so that a load or a suspend is not played back afterwards.
constexpr float kMaxDeltaTime = 1.0f / 3;

float DeltaTime();
float UnscaledDeltaTime();
/// Scaled time since the scene was made.
double Now();
double UnscaledNow();
long FrameCount();

float TimeScale();
void SetTimeScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Engine::Time
