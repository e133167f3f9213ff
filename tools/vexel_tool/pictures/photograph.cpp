/*
 * Draws the camera's view four times as wide and high as asked and then shrinks it: a picture of
 * 960 by 640 is rendered at 3840 by 2560.
 */
#include "vexel_tool/pictures/photograph.h"

#include <iostream>

namespace Brimvale::Tool {

void Photograph(Engine::Camera& camera, glm::ivec2 size, const std::filesystem::path& file) {
    constexpr int kSupersampling = 4;
    camera.Target = std::make_shared<Engine::RenderTexture>(size.x * kSupersampling, size.y * kSupersampling);
    camera.Render();
    std::filesystem::create_directories(file.parent_path());
    camera.Target->ReadPixels().Reduced(kSupersampling).SavePng(file);
    std::cout << file.string() << '\n';
}

}  // namespace Brimvale::Tool
