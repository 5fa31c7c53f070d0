#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/system.h"

namespace engine {

/// The live renderers of a run.
class RenderList : public System {
public:
    void Add(Renderer& renderer);
    void Follow(Renderer& renderer) { followers_.push_back(&renderer); }
    void Remove(Renderer& renderer);
    void Run(Phase phase) override;

    struct Sighting {
        Renderer* renderer;
        bool solid;
        int order;
        float distance;
    };
    /// Those in view, in the order to draw them: solid ones near to far, then the others by order and far to near.
    std::vector<Sighting> Visible(const View& view) const;

private:
    std::vector<Renderer*> renderers_, followers_;
    int64_t added_ = 0;
};

}  // namespace engine
