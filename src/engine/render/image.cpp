/*
 * Converts between encoded pictures and premultiplied pixels. Decoding goes from a memory stream
 * through SDL_image to FromSurface, where a failed load is detected and alpha is multiplied in.
 * Saving divides alpha out again, encodes into a string and only then touches the file. Surfaces
 * and streams are held by owners that release them on exceptions too.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/files.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int kBitsPerPixel = 32;
constexpr int kOpaque = 255;

Stream OpenBytes(std::string_view bytes) {
    // The stream reads the caller's bytes in place, so they must outlive it. SDL refuses a size of
    // 0, which is how empty input ends in the exception.
    Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) throw std::runtime_error("The picture is empty.");
    return stream;
}

/// Gathers what is written to it, so that the file can then be written whole or not at all.
Stream OpenCollector(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) throw std::runtime_error(std::string("Cannot encode the picture: ") + SDL_GetError());
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Only where the end is can be asked for: the encoder writes straight through.
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto end = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        // With 100 bytes written, seeking to 100 from the start or by 0 from the current place or
        // the end gives 100; other seeks fail with -1.
        const bool toEnd = (whence == RW_SEEK_SET && offset == end) || (whence != RW_SEEK_SET && offset == 0);
        return toEnd ? end : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Frees the stream alone: the string belongs to the caller.
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return {stream, SDL_RWclose};
}

// Takes ownership of `decoded`, which may be null after a failed load; that becomes an exception
// below.
Image FromSurface(SDL_Surface* decoded) {
    const Surface source(decoded, SDL_FreeSurface);
    // RGBA32 is the byte order R, G, B, A on any platform, which lets the rows be read as Rgba8.
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        throw std::runtime_error(std::string("The picture cannot be read: ") + IMG_GetError());
    }
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Steps by the pitch, since a surface may pad its rows beyond the width.
        const auto* row = static_cast<const Rgba8*>(rgba->pixels) + y * (rgba->pitch / sizeof(Rgba8));
        std::transform(row, row + rgba->w, &image.At(0, y), [](Rgba8 pixel) {
            // Adding half the divisor rounds to nearest: 100 at alpha 129 gives (12900 + 127) /
            // 255 = 51, where plain division gives 50.
            const auto scale = [&](int value) { return std::uint8_t((value * pixel.A + kOpaque / 2) / kOpaque); };
            return Rgba8{scale(pixel.R), scale(pixel.G), scale(pixel.B), pixel.A};
        });
    }
    return image;
}

// Undoes the premultiplication, as PNG stores straight colours: 51 at alpha 128 becomes 102. Alpha
// 0 would divide by zero, and an opaque pixel needs no change.
Rgba8 WithStraightAlpha(Rgba8 pixel) {
    if (pixel.A == 0 || pixel.A == kOpaque) return pixel;
    const Vec4 channels = pixel.Channels();
    return Rgba8::From(Vec4(Vec3(channels) / channels.a, channels.a));
}

}  // namespace

Image::Image(int width, int height, Rgba8 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Image Image::Decode(std::string_view bytes) {
    const Stream stream = OpenBytes(bytes);
    // The PNG test puts the stream back where it was, so the loader starts at the first byte.
    // Whatever is not a PNG is tried as an SVG.
    return FromSurface(IMG_isPNG(stream.get()) != 0 ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadSVG_RW(stream.get()));
}

Image Image::DecodeSvg(std::string_view text, int width, int height) {
    return FromSurface(IMG_LoadSizedSVG_RW(OpenBytes(text).get(), width, height));
}

void Image::SavePng(const std::filesystem::path& file) const {
    std::vector<Rgba8> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), WithStraightAlpha);
    const int pitch = width * static_cast<int>(sizeof(Rgba8));
    // The surface borrows the pixels of `straight`, which therefore has to be declared first and
    // live longer.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, kBitsPerPixel, pitch,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    // The 0 leaves closing to the temporary Stream; with 1 the stream would be closed twice.
    if (!surface || IMG_SavePNG_RW(surface.get(), OpenCollector(bytes).get(), 0) != 0) {
        throw std::runtime_error("Cannot write the picture " + file.string() + ": " + IMG_GetError());
    }
    WriteFileAtomically(file, bytes);
}

// `factor` must be above 0. Pixels that fill no whole block are dropped: a width of 10 by 4 gives
// 2, without columns 8 and 9.
Image Image::Reduced(int factor) const {
    Image reduced(width / factor, height / factor);
    for (int y = 0; y < reduced.height; ++y) {
        for (int x = 0; x < reduced.width; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < factor * factor; ++i) {
                // Walks the block row by row: with factor 2, i = 3 is column 1 of row 1.
                sum += At(x * factor + i % factor, y * factor + i / factor).Channels();
            }
            reduced.At(x, y) = Rgba8::From(sum / static_cast<float>(factor * factor));
        }
    }
    return reduced;
}

void Image::FlipVertically() {
    // Stops at half the height, or the rows would be swapped back. Of 5 rows, the middle one
    // stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

}  // namespace Engine
