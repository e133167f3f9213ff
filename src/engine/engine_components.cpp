/*
 * Adds the engine's component types to the shared registry, by area, and leaves those of the
 * interface to `Ui::RegisterComponents`.
 */
#include "engine/engine_components.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_instance.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/ui_system.h"

namespace Engine {

void RegisterEngineComponents() {
    // An engine component that data files should name has to be listed here, and this has to run
    // before such data is loaded.
    ComponentRegistry& registry = ComponentRegistry::Shared();
    registry.Add<Camera, Environment, MeshRenderer, ModelInstance, BlobShadow>();
    registry.Add<LineRenderer, TrailRenderer, ParticleSystem>();
    registry.Add<BoxCollider, MeshCollider>();
    registry.Add<AudioListener, AudioSource>();
    Ui::RegisterComponents();
}

}  // namespace Engine
