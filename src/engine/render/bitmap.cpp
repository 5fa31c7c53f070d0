/*
 * Loads and saves pictures through SDL_image, bringing what it loads to tightly packed RGBA bytes.
 * SDL's failures become faults, and surfaces are freed on every way out, a throw included.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "engine/core/fault.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap Bitmap::Read(const std::filesystem::path& file) {
    Surface rgba(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!rgba) throw Fault(fmt::format("cannot read {}: {}", file.string(), IMG_GetError()));
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion has finished reading the old surface by the time reset frees it.
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) throw Fault(fmt::format("cannot read {}: {}", file.string(), SDL_GetError()));
    }

    const size_t row = static_cast<size_t>(rgba->w) * 4;
    Bitmap bitmap{rgba->w, rgba->h, std::vector<uint8_t>(row * rgba->h)};
    for (int y = 0; y < rgba->h; y++) {
        // SDL may pad its rows, so pitch can exceed `row`; one copy of the whole block would then
        // skew the picture.
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row, &bitmap.pixels[y * row]);
    }
    return bitmap;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    // The surface only borrows the pixels and does not free them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Fault(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

Color Bitmap::At(int x, int y) const {
    // Without this check, (-1, 1) in a picture 4 wide would read index 3, the end of the row
    // above.
    if (x < 0 || x >= width || y < 0 || y >= height)
        throw Fault(fmt::format("pixel ({}, {}) is outside the picture", x, y));
    const uint8_t* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

}  // namespace engine
