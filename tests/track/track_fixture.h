#pragma once

#include <gmock/gmock.h>

#include "app/register_components.h"
#include "engine/assets/data_node.h"
#include "engine/engine_components.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "track/authored/track_component.h"

namespace Brimvale {

/// An empty scene in which tracks can be loaded from text.
class TrackFixture : public testing::Test {
protected:
    TrackFixture() {
        Engine::RegisterEngineComponents();
        RegisterGameComponents();
    }

    static Engine::GameObject& Load(const std::string& json) {
        return Engine::LoadObject(Engine::DataNode::Parse(json, "test.json"), nullptr);
    }

    /// An inactive root of that name with a one-lap track of the same ID below it.
    static TrackComponent& LoadTrack(const std::string& pieces, const std::string& id = "Test",
                                     const std::string& type = "TrackComponent") {
        return *Load(R"({"name": ")" + id + R"(", "active": false, "children": [{"name": "Track", ")" + type +
                     R"(": {"TrackID": ")" + id + R"(", "Laps": 1, "Pieces": [)" + pieces + "]}}]}")
                    .GetComponentInChildren<TrackComponent>();
    }

    void RunFrame() { scene.RunFrame(1.0f / 60.0f); }

    Testing::LogCapture log;
    Engine::Scene scene;
};

}  // namespace Brimvale
