/*
 * Rasterises glyphs on first request and packs them onto shelves, rows of fixed height stacked
 * down a page. Entries point into the pages and stay valid until EndPicture finds too many of
 * these; it then sets the pages aside for one more round and the atlas refills from nothing.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr size_t kMaxPages = 4;
constexpr int kShelfStep = 8;
constexpr int kRim = 1;  // Of blank pixels round each glyph, so that its edge fades when it is scaled or turned.

uint64_t Quarters(float pixels) {
    return uint64_t(std::lround(pixels * 4));
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Typeface& face, uint32_t glyph, const GlyphRaster& raster) {
    // Twenty bits each for glyph, size and outline, then the shift. Lengths count in quarter
    // pixels: sizes 28 and 28.1 both give 112 and share a bitmap.
    const Key key{&face,
                  glyph | Quarters(raster.size) << 20 | Quarters(raster.outline) << 40 | Quarters(raster.shift) << 60};
    const auto [entry, isNew] = entries_.try_emplace(key);
    if (isNew) entry->second = Store(face.Rasterise(glyph, raster));
    return entry->second;
}

void GlyphAtlas::EndPicture() {
    retired_.clear();
    if (pages_.size() <= kMaxPages) return;
    retired_.swap(pages_);
    // Entries and shelves hold bare pointers into the pages, so they must go too. ShelfFor resets
    // usedRows_ once it sees no page.
    entries_.clear();
    shelves_.clear();
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    const glm::ivec2 size = bitmap.size + 2 * kRim;
    if (bitmap.pixels.empty() || size.x > kPageSide || size.y > kPageSide) return {};
    Shelf& shelf = ShelfFor(size);
    const glm::ivec2 corner = shelf.free;
    shelf.free.x += size.x;
    shelf.page->Write(corner.x + kRim, corner.y + kRim, bitmap.size.x, bitmap.size.y, bitmap.pixels.data(),
                      bitmap.size.x);
    // Page rows run downwards, so the glyph's bottom has the greater v.
    return {shelf.page, Vec2(bitmap.topLeft.x - kRim, bitmap.topLeft.y + kRim - size.y), size,
            Vec2(corner.x, corner.y + size.y) / float(kPageSide), Vec2(corner.x + size.x, corner.y) / float(kPageSide)};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(glm::ivec2 size) {
    // Rounded up so that similar glyphs share a shelf: 14 rows take 16, and 17 take 24.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.free.x + size.x <= kPageSide) return shelf;
    }
    if (pages_.empty() || usedRows_ + height > kPageSide) {
        pages_.push_back(std::make_shared<Texture>(kPageSide, kPageSide));
        usedRows_ = 0;
    }
    shelves_.push_back({pages_.back().get(), {0, usedRows_}, height});
    usedRows_ += height;
    return shelves_.back();
}

}  // namespace engine
