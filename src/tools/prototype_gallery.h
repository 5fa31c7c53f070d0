#pragma once

#include "core/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace talvor {

/// Shows the templates under "Prototypes/" one at a time, and sets off those that wait for a call.
class PrototypeGallery : public Behaviour {
public:
    Ref<Object> worldStage, screenStage;  ///< For things of the world, and for widgets.
    Ref<Object> target;                   ///< For the attacks.
    Ref<Button> previous, next;
    Ref<Text> title;
    FIELDS(worldStage, screenStage, target, previous, next, title);

    int Count() const { return int(paths_.size()); }
    /// The index wraps round.
    void Show(int index);

private:
    void OnFirstFrame() override;
    void SetOff(Object& exhibit);

    std::vector<std::string> paths_;
    int index_ = 0;
    Ref<Object> exhibit_;
};

}  // namespace talvor
