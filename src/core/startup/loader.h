#pragma once

#include "core/startup/game_manager.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene.h"

namespace Brimvale {

/// Sits in the first scene and brings in the game manager, unless there is one already.
class Loader final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("gameManager", gameManager); }

private:
    void Start() override {
        if (!GameManager::Instance()) Engine::Instantiate(*gameManager);
    }

    Engine::Ref<GameManager> gameManager;  ///< A template.
};

}  // namespace Brimvale
