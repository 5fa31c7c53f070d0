/*
 * Ties the widgets of a spawned sheet to one callback: Offer() fills both, and each way out passes
 * through Close().
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "platform/services/settings.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace platform {

/// The local store's confirmation sheet. The back key cancels.
class StoreSheet : public engine::Behaviour {
public:
    static void Offer(const Product& product, std::function<void(bool confirmed)> done);

    void OnFrame() override;
    void OnMessage(engine::Message& message) override;

private:
    void Buy() { Close(true); }
    void Cancel() { Close(false); }
    void Close(bool confirmed);

    // Offer() uses all three without a check, so the sheet's asset has to supply them.
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> title, price;
    FIELDS(picture, title, price);

    std::function<void(bool)> done_;
};

}  // namespace platform
