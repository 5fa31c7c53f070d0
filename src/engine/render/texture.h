#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

namespace gl {
class Name;
}

/// A picture to draw with. Nothing reaches OpenGL, and no file is decoded, until it is first drawn, so a run that
/// never draws needs no context. Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture {
public:
    /// From a PNG file, with mipmaps.
    explicit Texture(std::filesystem::path file);
    /// From a picture in memory, without mipmaps.
    explicit Texture(Bitmap bitmap);
    /// Blank, with one byte of coverage (or distance, see Paint::edge) a pixel; it draws as white. Fill it with Write.
    Texture(int width, int height);
    ~Texture();

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Replaces a rectangle of a texture that is held in memory. `pitch` is the distance between rows, in bytes.
    void Write(int x, int y, int width, int height, const uint8_t* pixels, int pitch);

    /// Makes it current on a texture unit, uploading whatever has changed.
    void Bind(int unit) const;

private:
    void Allocate() const;
    void UploadChangedRows() const;

    std::filesystem::path file_;
    std::vector<uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    int channels_ = 4;
    std::unique_ptr<gl::Name> name_;
    mutable int changedFrom_ = 0, changedTo_ = 0;  ///< Rows.
};

}  // namespace engine
