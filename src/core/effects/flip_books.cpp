/*
 * Each behaviour shows one picture a tick and wraps its index after the last. One runs a routine
 * that starts afresh on enabling; the others set up a repeating call on their first frame.
 */
#include "core/effects/flip_books.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace talvor {

ENGINE_COMPONENT(SpriteAnim);
ENGINE_COMPONENT(SpriteAnimTool);
ENGINE_COMPONENT(MaterialsAnim);

void SpriteAnim::OnEnable() {
    index = 0;
    // A routine still running from before would share the index with the new one, and pictures
    // would be skipped.
    StopRoutines();
    StartRoutine(&SpriteAnim::Flip);
}

Routine SpriteAnim::Flip() {
    while (true) {
        spriteRenderer->sprite = sprites.at(index);
        index = (index + 1) % sprites.size();
        co_await Seconds(timer);
    }
}

void SpriteAnimTool::OnFirstFrame() {
    image = Get<Image>();
    InvokeRepeating(&SpriteAnimTool::ChangeSprite, 0, 1 / farm);
}

void SpriteAnimTool::ChangeSprite() {
    image->sprite = sprites.at(index);
    index = (index + 1) % sprites.size();
}

void MaterialsAnim::OnFirstFrame() {
    // Also keeps the column count, cut to a whole number, from being a zero divisor in `Update1`.
    if (size.x < 1 || size.y < 1) throw Fault("a grid of pictures needs a column and a row");
    farmX = 1 / size.x;
    farmY = 1 / size.y;
    InvokeRepeating(&MaterialsAnim::Update1, 0, farme);
}

void MaterialsAnim::Update1() {
    const int columns = int(size.x);
    // With 4 columns and 2 rows, index 5 is column 1 of row 1, an offset of (0.25, 0.5).
    material->parameters.Set("_MainTex", Vec2(farmX * float(index % columns), farmY * float(index / columns)));
    if (++index >= maxSize) index = 0;
}

}  // namespace talvor
