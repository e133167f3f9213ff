/*
 * Adds the `render-pictures` subcommand, which draws the cars and then the tracks into one asset
 * folder, within a single game that renders offscreen.
 */
#include "app/game_host.h"
#include "engine/base/files.h"
#include "vexel_tool/commands.h"
#include "vexel_tool/pictures/car_pictures.h"
#include "vexel_tool/pictures/track_pictures.h"

namespace Brimvale::Tool {

void AddRenderPicturesCommand(CLI::App& tool) {
    const auto folder = std::make_shared<std::string>(Engine::AssetRoots().front());
    CLI::App& command = *tool.add_subcommand("render-pictures", "Draw the pictures that the menus show");
    command.add_option("--into", *folder, "The asset folder to write to (default: the game's own)")
        ->type_name("DIR")
        ->check(NotEmpty());
    command.callback([folder] {
        // Not used by name, but it has to live until both calls are done, as they work in the
        // current scene.
        GameHost host({.Application = {.Display = Engine::DisplayMode::Offscreen}});
        RenderCarPictures(*folder);
        RenderTrackPictures(*folder);
    });
}

}  // namespace Brimvale::Tool
