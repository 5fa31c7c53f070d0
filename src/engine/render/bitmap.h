#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    /// Both fault when the file cannot be read or written.
    static Bitmap Read(const std::filesystem::path& file);
    void WritePng(const std::filesystem::path& file) const;

    Color At(int x, int y) const;
};

}  // namespace engine
