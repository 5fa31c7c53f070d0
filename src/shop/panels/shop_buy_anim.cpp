/*
 * Three components of the shop's pack displays. PackContents fills a pack's item frames from
 * ShopManager, ShopBuyAnim finds the pack of a bought product and flies copies of its frames into
 * a bag before closing the panel, and ShopBtMask covers a button until its price text has arrived.
 */
#include "shop/panels/shop_buy_anim.h"

#include "core/panels/base_panel.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/input.h"
#include "engine/tween/tween.h"
#include "items/screens/item_frame.h"
#include "shop/store/shop_manager.h"

namespace talvor {

ENGINE_COMPONENT(PackContents);
ENGINE_COMPONENT(ShopBuyAnim);
ENGINE_COMPONENT(ShopBtMask);

// Frames are filled in order: items, gems, coins. Three items with gems and no coins take four
// frames, and the rest are hidden. A pack needs a frame for each entry, as at() throws when they
// run out.
void PackContents::OnCreate() {
    const ShopManager::Contents& contents = ShopManager::GetContents(product);
    const std::vector<Ref<ItemFrame>> frames = Owner().GetAllInChildren<ItemFrame>();
    size_t used = 0;
    for (int item : contents.items)
        frames.at(used++)->Show(item, contents.countOfEach > 1 ? ItemFrame::CountText(contents.countOfEach) : "");
    if (contents.gems) frames.at(used++)->ShowReward(item_id::kGems, contents.gems);
    if (contents.coins) frames.at(used++)->ShowReward(item_id::kCoins, contents.coins);
    while (used < frames.size()) frames[used++]->Owner().Active(false);
}

void ShopBuyAnim::PlayAnim(int index) {
    for (Ref<PackContents> contents : Owner().GetInParents<BasePanel>()->Owner().GetAllInChildren<PackContents>(true)) {
        if (contents->product != index) continue;
        std::vector<Ref<Object>> group;
        for (Ref<ItemFrame> frame : contents->Owner().GetAllInChildren<ItemFrame>()) group.push_back(frame->Owner());
        Owner().Active(true);
        StartRoutine(&ShopBuyAnim::FlyIn, group);
    }
}

// The group is taken by value because the routine runs on after PlayAnim's vector is gone.
Routine ShopBuyAnim::FlyIn(std::vector<Ref<Object>> group) {
    bagItem->Active(true);
    for (Ref<Object> picture : group) {
        Ref<Object> copy = Copy(*picture, picture->Position(), {}, Owner());
        // Time in proportion to distance gives all copies the same speed: half a screen width
        // takes 0.5 seconds.
        const float seconds = Distance(Vec2(picture->Position()), Vec2(bagItem->Position())) / Screen::Width();
        TweenScale(copy, 0.2f, seconds).With(Ease::Linear);
        // Bag and copy are captured by value, as this runs after the loop's own variables have
        // gone.
        TweenPosition(copy, bagItem->Position(), seconds).With(Ease::Linear).Then([bag = bagItem, copy] {
            TweenScale(bag, 1.2f, 0.05f).Then([bag] { TweenScale(bag, 1, 0.1f); });
            Destroy(copy);
        });
        SoundManager::instance()->PlaySound(clip);
        co_await Seconds(0.2f);
    }
    // With the 0.2 seconds above, the last copy has 1.2 seconds to land before the bag is hidden.
    co_await Seconds(1);
    bagItem->Active(false);
    Owner().GetInParents<BasePanel>()->CloseSelf();
}

void ShopBtMask::OnEnable() {
    mask->Active(!SetInfo::Shop_RemoveAD());
    if (mask->Active()) StartRoutine(&ShopBtMask::AwaitPrice);
}

Routine ShopBtMask::AwaitPrice() {
    // Waits before the first look, so the mask stays for at least a second even if the price is
    // already there.
    do {
        co_await Seconds(1);
    } while (ShopManager::_instance->PriceTexts.at(buttonIndex).empty());
    mask->Active(false);
}

}  // namespace talvor
