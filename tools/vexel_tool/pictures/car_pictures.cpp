/*
 * Sets up one studio in the current scene and photographs the cars in it one after another, each
 * model as a child of the studio.
 */
#include "vexel_tool/pictures/car_pictures.h"

#include "vehicle/tuning/car_configuration_so.h"
#include "vexel_tool/pictures/photograph.h"

namespace Brimvale::Tool {

void RenderCarPictures(const std::filesystem::path& assetFolder) {
    constexpr glm::ivec2 kSize(960, 640);
    Engine::Scene& scene = Engine::Scene::Current();
    Engine::GameObject& studio = Engine::Instantiate(scene.LoadPrefab("cars/parts/studio"));
    for (const auto& car : CarConfigurationSO::LoadAll()) {
        Engine::GameObject& model = Engine::Instantiate(scene.LoadPrefab(car->ModelTemplate), &studio);
        Photograph(*studio.GetComponentInChildren<Engine::Camera>(), kSize, assetFolder / (car->Sprite + ".png"));
        // Gone before the next model arrives, or the next picture would show both cars.
        Engine::DestroyImmediate(&model);
    }
    Engine::DestroyImmediate(&studio);
}

}  // namespace Brimvale::Tool
