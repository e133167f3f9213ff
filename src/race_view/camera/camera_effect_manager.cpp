/*
 * Moves the race's camera rig and switches between its two cameras. Chase places the rig itself,
 * while UpdateOrbitCamera places the alternative camera at each LateUpdate. Two flags decide where
 * that one goes: with IsOrbitCameraActive it circles the target, with isAltCameraActive alone it
 * sits on the target, and otherwise it returns to the origin. SwitchOrbit sets both flags
 * together, whereas SetIsAltCameraActive changes only its own.
 */
#include "race_view/camera/camera_effect_manager.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"

namespace Brimvale {
namespace {

using Engine::Quat;
using Engine::Vec3;

constexpr Engine::ParameterId kIsAfterDriftBoosting = "IsAfterDriftBoosting";
/// The camera rises by this share of its distance.
constexpr float kLiftPerDistance = 0.01f;
/// Metres kept between the camera and what blocks its view.
constexpr float kObstacleClearance = 1;
// Orbit time wraps here. At a whole number of degrees a second the wrap falls on a full turn and
// does not show: 10 degrees a second makes 3600 degrees, ten turns.
constexpr float kOrbitPeriodSeconds = 360;

}  // namespace

void CameraEffectManager::MainCameraConfiguration::Describe(Engine::Fields& f) {
    f("CameraDistance", CameraDistance);
    f("CameraAngle", CameraAngle);
    f("CameraFollowTimeMultiplier", CameraFollowTimeMultiplier);
    f("CameraPositionOffset", CameraPositionOffset);
}

void CameraEffectManager::AltCameraOrbitConfiguration::Describe(Engine::Fields& f) {
    f("OrbitSpeed", OrbitSpeed);
    f("OrbitAngle", OrbitAngle);
    f("OrbitDistance", OrbitDistance);
    f("OrbitStartOffset", OrbitStartOffset);
}

void CameraEffectManager::CameraEventsConfiguration::Describe(Engine::Fields& f) {
    f("OnStartCountdown", OnStartCountdown);
    f("OnEndCountdown", OnEndCountdown);
    f("OnFinishTrack", OnFinishTrack);
}

void CameraEffectManager::Describe(Engine::Fields& f) {
    f("animator", animator);
    f("effectRoot", effectRoot);
    f("mainCamera", mainCamera);
    f("altCamera", altCamera);
    f("mainCameraConfiguration", mainCameraConfiguration);
    f("orbitConfiguration", orbitConfiguration);
    f("cameraEvents", cameraEvents);
    f.Operation("SetOrbitCameraActive", this, &CameraEffectManager::SetOrbitCameraActive);
    f.Operation("ResetCameras", this, &CameraEffectManager::ResetCameras);
}

void CameraEffectManager::Awake() {
    if (!animator) animator = Object().GetComponent<Engine::Animator>();
    if (animator) {
        // Passes on the flag as it stands, since it may have been set before an animator was
        // found.
        animator->SetBool(kIsAfterDriftBoosting, isAfterDriftBoosting);
    } else {
        Engine::Log::Error("Animator not set and no Animator found in the GameObject.");
    }
    if (!mainCamera) Engine::Log::Error("MainCamera not set.");
    if (!altCamera) return Engine::Log::Error("AltCamera not set.");
    altCamera->SetActive(isAltCameraActive);
}

Engine::Camera* CameraEffectManager::CurrentCameraComponent() const {
    return CurrentCamera() ? CurrentCamera()->GetComponentInChildren<Engine::Camera>() : nullptr;
}

void CameraEffectManager::Chase(Vec3 target, Vec3 forward, Vec3 up, float deltaTime) {
    const MainCameraConfiguration& config = mainCameraConfiguration;
    Engine::GameObject& rig = Object();
    // A zero vector gives no direction to look in, so the rig then keeps its rotation.
    if (glm::length(forward) > 0) {
        const Quat wanted = Engine::LookRotation(forward, up) * config.CameraAngle;
        // Covers a share of the remaining turn, so the motion slows as it nears the goal. With a
        // multiplier of 6 and a step of 1/60 s that share is a tenth.
        rig.SetRotation(Engine::Slerp(rig.Rotation(), wanted, config.CameraFollowTimeMultiplier * deltaTime));
    }

    // A negative distance points the offset backwards and, through the minus sign, upwards: -8
    // gives 8 m behind and 0.08 m above the target, in the rig's own axes.
    const Vec3 offset = (rig.Forward() - rig.Up() * kLiftPerDistance) * config.CameraDistance;
    const Vec3 direction = Engine::Normalized(offset);
    // The ray runs from the target towards the camera, so it meets whatever would hide the target.
    // An obstacle at 5 m puts the camera at 4 m, before the configured position offset is added.
    const auto obstacle = Engine::Raycast(target, direction, glm::length(offset));
    const float distance = obstacle ? obstacle->Distance - kObstacleClearance : glm::length(offset);
    rig.SetPosition(target + direction * distance + config.CameraPositionOffset);
}

void CameraEffectManager::SetIsAfterDriftBoosting(bool value) {
    // The exchange stores the new value and returns the old one, so the animator hears only of
    // changes, and the flag is kept even without an animator.
    if (std::exchange(isAfterDriftBoosting, value) != value && animator)
        animator->SetBool(kIsAfterDriftBoosting, value);
}

void CameraEffectManager::SetIsAltCameraActive(bool value) {
    if (std::exchange(isAltCameraActive, value) == value) return;
    if (mainCamera) mainCamera->SetActive(!value);
    if (altCamera) altCamera->SetActive(value);
}

void CameraEffectManager::SetOrbitCameraActive(bool isActive) {
    // SwitchOrbit restarts the orbit from its beginning, so a repeated request must not reach it.
    // ResetCameras calls it directly and therefore restarts the time in any case.
    if (isActive != isAltCameraActive || isActive != IsOrbitCameraActive) SwitchOrbit(isActive);
}

void CameraEffectManager::SwitchOrbit(bool isActive) {
    altCameraOrbitTime = 0;
    SetIsAltCameraActive(isActive);
    IsOrbitCameraActive = isActive;
    // Comes after both flags, which it reads, and puts the camera in place at once instead of at
    // the next LateUpdate.
    UpdateOrbitCamera();
}

void CameraEffectManager::UpdateOrbitCamera() {
    if (!altCamera) return;
    const Engine::GameObject* target = AltCameraTargetTransform;
    if (IsOrbitCameraActive && target) {
        altCameraOrbitTime += Engine::Time::DeltaTime();
        const AltCameraOrbitConfiguration& orbit = orbitConfiguration;
        const float yaw =
            orbit.OrbitSpeed * std::fmod(altCameraOrbitTime + orbit.OrbitStartOffset, kOrbitPeriodSeconds);
        // The unit direction from the camera to the target. The tilt is applied first and the turn
        // about the vertical second, so the camera keeps its height all the way round. Stepping
        // back along this direction by OrbitDistance and looking along it keeps the target in the
        // centre.
        const Vec3 toTarget = Engine::AngleAxis(yaw, Engine::kUp) *
                              Engine::AngleAxis(orbit.OrbitAngle, Engine::kForward) * Engine::kRight;
        altCamera->SetPosition(target->Position() - toTarget * orbit.OrbitDistance);
        altCamera->SetRotation(Engine::LookRotation(toTarget));
    } else {
        // Outside an orbit the camera takes over the target's position and rotation; if it is
        // inactive or has no target, it goes back to the origin unrotated.
        const bool sitsOnTarget = isAltCameraActive && target;
        altCamera->SetPosition(sitsOnTarget ? target->Position() : Vec3(0));
        altCamera->SetRotation(sitsOnTarget ? target->Rotation() : Engine::kNoRotation);
    }
}

}  // namespace Brimvale
