#pragma once

#include "engine/scene/bound_event.h"
#include "engine/scene/scene_singleton.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

namespace Brimvale {

/// The camera rig of the race: a main camera that chases the local car, and an alternative one that orbits it.
class CameraEffectManager : public Engine::SceneSingleton<CameraEffectManager> {
public:
    struct MainCameraConfiguration {
        float CameraDistance = -8;                           ///< Metres along the camera's forward axis.
        Engine::Quat CameraAngle = Engine::Euler(10, 0, 0);  ///< On top of the direction of the road.
        float CameraFollowTimeMultiplier = 6;                ///< The share of the remaining turn made in a second.
        Engine::Vec3 CameraPositionOffset{0, 2, 0};          ///< Metres, in world axes.

        void Describe(Engine::Fields& f);
    };
    struct AltCameraOrbitConfiguration {
        float OrbitSpeed = 10;       ///< Degrees a second.
        float OrbitAngle = 10;       ///< Degrees below the target; negative looks down on it.
        float OrbitDistance = 10;    ///< Metres.
        float OrbitStartOffset = 0;  ///< Seconds into the orbit at which it starts.

        void Describe(Engine::Fields& f);
    };
    struct CameraEventsConfiguration {
        Engine::BoundEvent OnStartCountdown;
        Engine::BoundEvent OnEndCountdown;
        Engine::BoundEvent OnFinishTrack;

        void Describe(Engine::Fields& f);
    };

    void Describe(Engine::Fields& f) override;

    /// The parent of effects that are shown on the camera.
    Engine::GameObject& EffectRoot() const { return effectRoot ? *effectRoot : Object(); }
    Engine::GameObject* MainCamera() const { return mainCamera; }
    Engine::GameObject* AltCamera() const { return altCamera; }
    Engine::GameObject* CurrentCamera() const { return isAltCameraActive ? altCamera : mainCamera; }
    Engine::Camera* CurrentCameraComponent() const;
    const MainCameraConfiguration& CameraConfiguration() const { return mainCameraConfiguration; }

    /// Turns the rig towards `forward`, and puts it behind `target`, nearer if scenery is in the way.
    void Chase(Engine::Vec3 target, Engine::Vec3 forward, Engine::Vec3 up, float deltaTime);

    bool IsAfterDriftBoosting() const { return isAfterDriftBoosting; }
    void SetIsAfterDriftBoosting(bool value);
    void DisableAllEffects() { SetIsAfterDriftBoosting(false); }

    bool IsAltCameraActive() const { return isAltCameraActive; }
    void SetIsAltCameraActive(bool value);
    /// Starts or ends the orbit, unless that is how things already are.
    void SetOrbitCameraActive(bool isActive);
    void ResetCameras() { SwitchOrbit(false); }

    void OnStartCountdown() const { cameraEvents.OnStartCountdown(); }
    void OnEndCountdown() const { cameraEvents.OnEndCountdown(); }
    void OnFinishTrack() const { cameraEvents.OnFinishTrack(); }

    bool IsOrbitCameraActive = false;
    Engine::Ref<Engine::GameObject> AltCameraTargetTransform;

private:
    void Awake() override;
    void LateUpdate() override { UpdateOrbitCamera(); }
    void SwitchOrbit(bool isActive);
    void UpdateOrbitCamera();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> effectRoot;
    Engine::Ref<Engine::GameObject> mainCamera;
    Engine::Ref<Engine::GameObject> altCamera;
    MainCameraConfiguration mainCameraConfiguration;
    AltCameraOrbitConfiguration orbitConfiguration;
    CameraEventsConfiguration cameraEvents;

    bool isAfterDriftBoosting = false;
    bool isAltCameraActive = false;
    float altCameraOrbitTime = 0;
};

}  // namespace Brimvale
