/*
 * Keeps a texture's size and pixels on the CPU side and puts them into OpenGL when it is first
 * bound. A texture from a file holds only its path and size until Bind calls Allocate, which
 * decodes it, builds the mipmaps and uploads them. A texture in memory keeps its pixels: Write
 * changes them and widens a range of changed rows, and the next Bind uploads that range. Colour is
 * premultiplied by alpha on its way to OpenGL.
 */
#include "engine/render/texture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/fault.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

// Smaller levels would blend neighbours in an atlas into each other.
constexpr int kLastMipLevel = 3;

// A PNG's width and height are the two big-endian words that end its first 24 bytes.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    // Zeros stay in place if the file cannot be opened, so that case ends in the fault below.
    unsigned char head[24] = {};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(head), sizeof head);
    if (!std::equal(head + 1, head + 4, "PNG")) throw Fault(fmt::format("{} is no PNG picture", file.string()));
    // Takes the low two bytes of each word, which covers sizes up to 65535. Bytes 4 and 0 make
    // 1024.
    return {head[18] << 8 | head[19], head[22] << 8 | head[23]};
}

// Scales colour by alpha, so that filtering does not bleed the colour of transparent pixels into
// their neighbours. Adding 127 rounds to the nearest: 201 at alpha 128 becomes 101, where plain
// division gives 100. The size must be a multiple of four.
void Premultiply(std::vector<uint8_t>& rgba) {
    for (size_t at = 0; at < rgba.size(); at += 4) {
        if (rgba[at + 3] == 255) continue;  // Most of a picture is opaque.
        for (size_t channel = at; channel < at + 3; channel++) {
            rgba[channel] = static_cast<uint8_t>((rgba[channel] * rgba[at + 3] + 127) / 255);
        }
    }
}

/// The next mipmap level of premultiplied pixels: each the mean of the four above it. Made here rather than by the
/// driver, which in software takes longer than reading the file.
Bitmap HalfSize(const Bitmap& level) {
    // Halves round down but stay at least 1: a 5 x 1 level becomes 2 x 1, and its fifth column
    // goes unused.
    Bitmap half{std::max(1, level.width / 2), std::max(1, level.height / 2), {}};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height * 4);
    auto row = [&](int y) {
        // A level one pixel high has no second row, so its only row counts twice. The columns
        // below are clamped likewise.
        return &level.pixels[static_cast<size_t>(std::min(y, level.height - 1)) * level.width * 4];
    };
    for (int y = 0; y < half.height; y++) {
        const uint8_t* top = row(2 * y);
        const uint8_t* bottom = row(2 * y + 1);
        uint8_t* out = &half.pixels[static_cast<size_t>(y) * half.width * 4];
        for (int x = 0; x < half.width; x++) {
            const int left = 2 * x * 4, right = std::min(2 * x + 1, level.width - 1) * 4;
            for (int channel = 0; channel < 4; channel++) {
                const int sum =
                    top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
                out[x * 4 + channel] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

Texture::Texture(std::filesystem::path file)
    : file_(std::move(file)), name_(std::make_unique<gl::Name>(gl::Kind::Texture)) {
    // Reads only the header, so the size is known without decoding the picture.
    std::tie(width_, height_) = PngSize(file_);
}

Texture::Texture(Bitmap bitmap)
    : pixels_(std::move(bitmap.pixels)),
      width_(bitmap.width),
      height_(bitmap.height),
      name_(std::make_unique<gl::Name>(gl::Kind::Texture)) {}

Texture::Texture(int width, int height)
    : pixels_(static_cast<size_t>(width) * height),
      width_(width),
      height_(height),
      channels_(1),
      name_(std::make_unique<gl::Name>(gl::Kind::Texture)) {}

Texture::~Texture() = default;

void Texture::Write(int x, int y, int width, int height, const uint8_t* pixels, int pitch) {
    // A texture from a file has no pixels in memory, so writing to it is a fault too.
    if (pixels_.empty() || x < 0 || y < 0 || x + width > width_ || y + height > height_) {
        throw Fault(fmt::format("cannot write {} x {} pixels at ({}, {}) of this texture", width, height, x, y));
    }
    for (int row = 0; row < height; row++) {
        std::copy_n(pixels + row * pitch, width * channels_, pixels_.data() + ((y + row) * width_ + x) * channels_);
    }
    // An empty range starts afresh at y, since its 0 would otherwise win the minimum. Writing rows
    // 10 to 15 and then 2 to 5 leaves 2 to 15, so the untouched rows between are uploaded as well.
    changedFrom_ = changedFrom_ < changedTo_ ? std::min(changedFrom_, y) : y;
    changedTo_ = std::max(changedTo_, y + height);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    const bool made = name_->Ensure();
    glBindTexture(GL_TEXTURE_2D, *name_);
    // Only for a newly made name, as glTexStorage2D can size a texture just once. It comes before
    // the upload because it marks every row of a texture in memory as changed.
    if (made) Allocate();
    if (changedFrom_ < changedTo_) UploadChangedRows();
    if (!file_.empty()) {
        // Below high quality the largest level is skipped. Setting this at each bind lets a change
        // of quality take effect without a reload.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, Graphics::QualityLevel() == Quality::High ? 0 : 1);
    }
}

void Texture::Allocate() const {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, file_.empty() ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    if (!file_.empty()) {
        Bitmap level = Bitmap::Read(file_);
        // Must come before the halving, or transparent pixels would weigh in on the mean colours.
        Premultiply(level.pixels);
        // A 1024 x 512 picture gets 4 levels, down to 128 x 64; a 4 x 2 one stops at 1 x 1 after
        // 3.
        const int levels =
            1 + std::min(kLastMipLevel, static_cast<int>(std::log2(std::max(level.width, level.height))));
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, level.width, level.height);
        for (int mip = 0; mip < levels; mip++) {
            if (mip > 0) level = HalfSize(level);
            glTexSubImage2D(GL_TEXTURE_2D, mip, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            level.pixels.data());
        }
        return;
    }
    glTexStorage2D(GL_TEXTURE_2D, 1, channels_ == 1 ? GL_R8 : GL_RGBA8, width_, height_);
    if (channels_ == 1) {
        // Green, blue and alpha all read the red channel, so a sample is white premultiplied by
        // its coverage.
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    changedFrom_ = 0;
    changedTo_ = height_;
}

void Texture::UploadChangedRows() const {
    const int pitch = width_ * channels_;
    // A copy, because pixels_ must stay unmultiplied: a row uploaded twice would otherwise be
    // darkened twice.
    std::vector<uint8_t> rows(pixels_.begin() + changedFrom_ * pitch, pixels_.begin() + changedTo_ * pitch);
    if (channels_ == 4) Premultiply(rows);
    // Rows are packed tightly. With the default alignment of 4, a one-channel row 5 pixels wide
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changedFrom_, width_, changedTo_ - changedFrom_,
                    channels_ == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    changedFrom_ = changedTo_ = 0;
}

}  // namespace engine
