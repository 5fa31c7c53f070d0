#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/typeface.h"

namespace engine {

class Texture;

/// The glyphs that have been drawn, each rasterised once for each size, packed into a few textures.
class GlyphAtlas {
public:
    struct Entry {
        const Texture* page = nullptr;  ///< Null for a glyph without ink.
        Vec2 bottomLeft, size;          ///< In pixels from the pen.
        Vec2 uvBottomLeft, uvTopRight;
    };

    static GlyphAtlas& Shared();

    const Entry& Find(Typeface& face, uint32_t glyph, const GlyphRaster& raster);
    /// Starts afresh if it has grown too large. What was found before stays drawable until the next call.
    void EndPicture();

private:
    struct Key {
        const Typeface* face;
        uint64_t glyphAndRaster;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const { return reinterpret_cast<size_t>(key.face) * 31 + key.glyphAndRaster; }
    };
    struct Shelf {
        Texture* page;
        glm::ivec2 free;  // The top left of its unused part.
        int height;
    };

    Entry Store(const GlyphBitmap& bitmap);
    Shelf& ShelfFor(glm::ivec2 size);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<std::shared_ptr<Texture>> pages_, retired_;
    std::vector<Shelf> shelves_;
    int usedRows_ = 0;  // Of the last page.
};

}  // namespace engine
