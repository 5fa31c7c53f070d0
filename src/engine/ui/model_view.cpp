/*
 * Photographs the models below its object into a texture with as many pixels as the rectangle
 * covers, then draws that texture as a quad tinted and greyed by the setting.
 */
#include "engine/ui/model_view.h"

#include "engine/render/batch.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace engine {

ENGINE_COMPONENT(ModelView);

void ModelView::Draw(Batch& batch, const Placement& placement, const Setting& setting) const {
    const Area& area = Frame().LocalArea();
    const glm::ivec2 pixels = glm::round(area.Size() * Graphics::PixelsPerUnit());
    // Stops before the aspect ratio below could divide by a zero height.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    // The texture is kept between draws and replaced only when its size in pixels changes.
    if (!picture_ || picture_->Width() != pixels.x || picture_->Height() != pixels.y) {
        picture_ = std::make_shared<Texture>(
            Bitmap{pixels.x, pixels.y, std::vector<uint8_t>(size_t(pixels.x) * pixels.y * 4)});
    }

    const Vec3 from = Owner().ToWorld(eye), sight = Owner().ToWorld(target) - from;
    const float distance = Length(sight);
    // The depth range follows the viewing distance: from 10 away, it runs from 2.5 to 40.
    const View view(from, LookRotation(sight), fieldOfView, area.Size().x / area.Size().y, distance / 4, distance * 4);
    Graphics::Photograph(Owner(), view, *picture_);

    const auto corner = [&](Vec2 share) -> BatchVertex {
        return {Vec3(placement.ToScreen(area.Point(share)), 0), share, setting.Apply(kWhite)};
    };
    batch.Quad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})},
               {.texture = picture_.get(), .grey = float(setting.grey)});
}

}  // namespace engine
