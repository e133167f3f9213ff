#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "core/logging/host_logger.h"
#include "engine/scene/component.h"

namespace Brimvale {

class Game;
class HostBattleInput;
class IBackend;
class IPhysics;
class IPresentation;
struct TrackConfiguration;

/// The bridge from the engine to the game. Over its first frames it builds the game root and the presentation (see
/// GameWiring), and from then on it drives both. There is one, and it survives scene loads.
class GameManager final : public Engine::Component {
public:
    GameManager();
    ~GameManager() override;

    /// Null until one has been created.
    static GameManager* Instance();

    /// Null until start-up is complete.
    Game* GetGame() const { return game.get(); }
    /// The instance's game, or null.
    static Game* CurrentGame() { return Instance() ? Instance()->GetGame() : nullptr; }
    /// What made start-up fail, if it has.
    std::exception_ptr StartUpFailure() const { return startUpFailure; }

    /// Fresh configurations of the scene's tracks. The game root keeps its own.
    std::vector<TrackConfiguration> FindTracks() const;

private:
    void Awake() override;
    void Start() override { StartCoroutine(StartUp()); }
    void Update() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override { DestroyGame(); }

    Engine::Coroutine StartUp();
    void ChooseEnvironment();
    void ConstructGame();
    void DestroyGame();

    HostLogger logger;
    std::unique_ptr<IBackend> backend;
    std::unique_ptr<IPhysics> physics;
    std::shared_ptr<HostBattleInput> input;
    std::unique_ptr<Game> game;
    std::unique_ptr<IPresentation> visualGame;
    std::exception_ptr startUpFailure;
};

}  // namespace Brimvale
