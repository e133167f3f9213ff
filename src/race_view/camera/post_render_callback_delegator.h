#pragma once

#include "engine/render/camera.h"

namespace Brimvale {

/// Tells its subscribers when the camera on its object has drawn a frame.
class PostRenderCallbackDelegator : public Engine::Component {
public:
    Engine::Event<> OnPostRenderCallback;

private:
    void OnEnable() override {
        auto* camera = Object().GetComponent<Engine::Camera>();
        if (camera) subscription = camera->PostRender.Subscribe([this](Engine::Camera&) { OnPostRenderCallback(); });
    }
    void OnDisable() override { subscription.Reset(); }

    Engine::Subscription subscription;
};

}  // namespace Brimvale
