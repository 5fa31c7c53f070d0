#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace engine {

class Texture;

/// A named rectangle of an atlas page. The resource path "Folder/name" is entry "name" of sprites/Folder.json.
struct Sprite {
    static bool Exists(const std::string& path);
    static std::unique_ptr<Sprite> LoadFrom(const std::string& path);

    /// A sprite that shows all of a texture, one canvas unit a pixel.
    static Sprite Whole(std::shared_ptr<const Texture> texture);

    /// The texture coordinates of a point of the sprite, (0, 0) being its bottom left and (1, 1) its top right.
    Vec2 Uv(Vec2 point) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * point; }

    std::shared_ptr<const Texture> texture;
    Vec2 uvBottomLeft{0, 1};
    Vec2 uvTopRight{1, 0};
    Vec2 size{0, 0};          ///< Canvas units.
    Vec4 border{0, 0, 0, 0};  ///< Nine-slice margins in canvas units: left, bottom, right, top.
};

}  // namespace engine
