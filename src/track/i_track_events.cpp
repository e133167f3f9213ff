#include "track/i_track_events.h"

#include "engine/scene/scene.h"

namespace Brimvale {

Engine::Ref<ITrackEvents>& ITrackEvents::Raced() {
    return Engine::Scene::Current().Shared<Engine::Ref<ITrackEvents>>();
}

}  // namespace Brimvale
