/*
 * Keeps a picture in memory and creates its GPU texture on the first Bind, so a texture can be
 * made before there is a context. Upload then runs once for that new texture and sets its filters
 * and wrapping.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include "engine/base/files.h"
#include "engine/render/gl/gpu.h"

namespace Engine {

Texture::Texture(Image image, TextureOptions options)
    : width(image.Width()), height(image.Height()), options(options), image(std::move(image)) {}

// Mipmaps are off because they are generated only at upload, and would not follow what is drawn
// into the texture later.
Texture::Texture(int width, int height) : width(width), height(height), options{.Mipmaps = false, .Repeat = false} {}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    return std::make_shared<Texture>(Image::Decode(ReadFile(file, Image::kMostFileBytes)));
}

void Texture::Bind() const {
    const bool isNew = texture.Create();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    if (isNew) Upload();
}

void Texture::Upload() const {
    // A texture without pixels of its own uploads a blank image, which has to live until
    // glTexImage2D has read it.
    const Image blank = image.Width() == 0 ? Image(width, height) : Image();
    const Rgba8* pixels = image.Width() == 0 ? blank.Data() : image.Data();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);

    // Blending two mipmap levels doubles the cost of a textured pixel on a software rasteriser.
    const GLint mipmapFilter = Gpu::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    const GLint wrap = options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.Mipmaps ? mipmapFilter : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (options.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Engine
