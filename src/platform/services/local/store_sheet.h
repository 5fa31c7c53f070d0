#pragma once

#include "engine/scene/behaviour.h"
#include "platform/services/settings.h"

namespace platform {

/// The local store's confirmation sheet. The back key cancels.
class StoreSheet : public engine::Behaviour {
public:
    static void Offer(const Product& product, std::function<void(bool confirmed)> done);

    void OnFrame() override;

private:
    void Close(bool confirmed);

    std::function<void(bool)> done_;
};

}  // namespace platform
