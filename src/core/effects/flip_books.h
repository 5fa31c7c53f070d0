#pragma once

#include "core/prelude.h"

namespace engine {
class Image;
class Renderer;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

// Behaviours that show a row of pictures in turn, over and over.
namespace talvor {

/// On a sprite in the world, from the first picture whenever it is enabled.
class SpriteAnim : public Behaviour {
public:
    void OnEnable() override;

    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Asset<Sprite>> sprites;
    float timer = 0.3f;  ///< Seconds a picture.
    FIELDS(spriteRenderer, sprites, timer);

private:
    Routine Flip();

    size_t index = 0;
};

/// On the interface image of its object.
class SpriteAnimTool : public Behaviour {
public:
    void OnFirstFrame() override;

    std::vector<Asset<Sprite>> sprites;
    float farm = 10;  ///< Pictures a second.
    FIELDS(sprites, farm);

private:
    void ChangeSprite();

    Ref<Image> image;
    size_t index = 0;
};

/// On one texture that holds the pictures in a grid, by shifting it.
class MaterialsAnim : public Behaviour {
public:
    void OnFirstFrame() override;

    Ref<Renderer> material;  ///< Whose texture is shifted.
    Vec2 size{1, 1};         ///< Columns and rows.
    int maxSize = 1;         ///< Pictures.
    float farme = 0.1f;      ///< Seconds a picture.
    FIELDS(material, size, maxSize, farme);

private:
    void Update1();

    int index = 0;
    float farmX = 0, farmY = 0;
};

}  // namespace talvor
