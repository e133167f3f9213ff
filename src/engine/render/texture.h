#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/gl/gpu_object.h"
#include "engine/render/image.h"

namespace Engine {

struct TextureOptions {
    bool Mipmaps = true;  ///< For pictures that are drawn smaller than they are.
    bool Repeat = true;   ///< Tile outside 0..1, rather than stretch the border.
};

/// A picture for the GPU, uploaded when it is first drawn. Texture coordinates (0, 0) are its top left corner.
class Texture {
public:
    explicit Texture(Image image, TextureOptions options = {});
    virtual ~Texture() = default;

    /// Reads a PNG, or an SVG at the size it declares.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);

    int Width() const { return width; }
    int Height() const { return height; }

    /// Makes this the texture that the next draw samples. Needs a context.
    void Bind() const;

protected:
    /// A texture without pixels of its own.
    Texture(int width, int height);
    unsigned GpuName() const { return texture.Name(); }

private:
    void Upload() const;

    int width;
    int height;
    TextureOptions options;
    Image image;
    mutable GpuObject texture{GpuObject::Kind::Texture};
};

}  // namespace Engine
