#include "platform/services/local/store_sheet.h"

#include "engine/scene/input.h"

namespace platform {

using namespace engine;

ENGINE_COMPONENT(StoreSheet);

void StoreSheet::Offer(const Product& /*product*/, std::function<void(bool)> done) {
    NewObject("StoreSheet")->Add<StoreSheet>()->done_ = std::move(done);
}

void StoreSheet::OnFrame() {
    if (Input::KeyPressed("return")) Close(true);
    if (Input::KeyPressed("back")) Close(false);
}

void StoreSheet::Close(bool confirmed) {
    if (Owner().Doomed()) return;
    Destroy(Owner());
    done_(confirmed);
}

}  // namespace platform
