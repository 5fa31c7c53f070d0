#include "engine/render/render_list.h"

#include <tuple>

namespace engine {

void RenderList::Add(Renderer& renderer) {
    renderer.slot_ = int(renderers_.size());
    renderer.serial_ = added_++;
    renderers_.push_back(&renderer);
}

void RenderList::Remove(Renderer& renderer) {
    if (renderer.slot_ < 0) return;
    renderers_.back()->slot_ = renderer.slot_;
    renderers_[renderer.slot_] = renderers_.back();
    renderers_.pop_back();
    renderer.slot_ = -1;
    std::erase(followers_, &renderer);
}

void RenderList::Run(Phase phase) {
    if (phase != Phase::Late) return;
    for (Renderer* follower : followers_) follower->Advance();
}

std::vector<RenderList::Sighting> RenderList::Visible(const View& view) const {
    std::vector<Sighting> visible;
    for (Renderer* renderer : renderers_) {
        if (renderer->Owner().Doomed()) continue;
        Guarded(renderer, [&] {
            const std::optional<BoundingSphere> bounds = renderer->Bounds();
            if (!bounds || !(bounds->radius > 0) || !view.Sees(*bounds)) return;
            // Solid things go by their far side, which puts the ground after all that stands on it; the others by
            // their object, so that the layers of one effect keep the order they were written in.
            const bool solid = renderer->Solid();
            const float distance = solid ? Distance(bounds->centre, view.position) + bounds->radius
                                         : Dot(renderer->Position() - view.position, view.forward);
            visible.push_back({renderer, solid, renderer->Order(), std::isnan(distance) ? 0 : distance});
        });
    }
    std::ranges::sort(visible, {}, [](const Sighting& s) {
        return std::tuple(!s.solid, s.order, s.solid ? s.distance : -s.distance, s.renderer->serial_);
    });
    return visible;
}

}  // namespace engine
