/*
 * Lays a sheet for one product over the current world and turns the first purchase, cancel or back
 * key into one call of the callback.
 */
#include "platform/services/local/store_sheet.h"

#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace platform {

using namespace engine;

ENGINE_COMPONENT(StoreSheet);

void StoreSheet::Offer(const Product& product, std::function<void(bool)> done) {
    const Ref<StoreSheet> sheet = Spawn("Services/StoreSheet")->Get<StoreSheet>();
    sheet->done_ = std::move(done);
    sheet->picture->sprite = TryLoad<Sprite>(product.picture);
    sheet->title->Value(product.title);
    sheet->price->Value(product.price);
    sheet->Owner().KeepAcrossScenes();
    World::Current().Cover(sheet->Owner());
}

void StoreSheet::OnFrame() {
    if (Input::KeyPressed("back")) Cancel();
}

void StoreSheet::OnMessage(Message& message) {
    message.Handle("Buy", this, &StoreSheet::Buy);
    message.Handle("Cancel", this, &StoreSheet::Cancel);
}

void StoreSheet::Close(bool confirmed) {
    // Destroy() dooms the owner at once but leaves the sheet alive long enough for done_ to be
    // called. A second press in that time stops here, so the callback runs once.
    if (Owner().Doomed()) return;
    Destroy(Owner());
    done_(confirmed);
}

}  // namespace platform
