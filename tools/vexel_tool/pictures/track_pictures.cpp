/*
 * Goes through the configured tracks, places the picture stage at each one's "PictureSpot" and
 * photographs the track with the stage's camera.
 */
#include "vexel_tool/pictures/track_pictures.h"

#include "app/headless/track_stage.h"
#include "core/startup/game_configuration.h"
#include "vexel_tool/pictures/photograph.h"

namespace Brimvale::Tool {
namespace {

// Each capital after the first letter gets an underscore, even next to another: "SunnyHill" gives
// "sunny_hill", "ABTrack" gives "a_b_track".
std::string SnakeCase(std::string_view name) {
    std::string snake;
    // Unsigned, because `std::isupper` and `std::tolower` are undefined for negative values.
    for (const unsigned char letter : name) {
        if (std::isupper(letter) && !snake.empty()) snake += '_';
        snake += static_cast<char>(std::tolower(letter));
    }
    return snake;
}

}  // namespace

void RenderTrackPictures(const std::filesystem::path& assetFolder) {
    constexpr glm::ivec2 kSize(576, 324);
    for (Engine::GameObject* root : GameConfiguration::Instance()->tracks) {
        const TrackStage track(*root);
        Engine::GameObject* spot = root->FindDescendant("PictureSpot");
        if (!spot) throw std::runtime_error("The visuals of " + root->Name + " have no PictureSpot.");
        Engine::GameObject& stage =
            Engine::Instantiate(Engine::Scene::Current().LoadPrefab("Tracks/props/picture_stage"), spot);
        Photograph(*stage.GetComponentInChildren<Engine::Camera>(), kSize,
                   assetFolder / "pictures/tracks" / (SnakeCase(root->Name) + ".png"));
    }
}

}  // namespace Brimvale::Tool
