#pragma once

#include "core/prelude.h"
#include "engine/audio/sound.h"

namespace talvor {

/// Shows what a product of the catalogue holds, in the item frames below it.
class PackContents : public Behaviour {
public:
    int product = 0;
    FIELDS(product);

private:
    void OnCreate() override;
};

/// After a pack is bought, its pictures fly one by one into a bag, and then its panel closes.
class ShopBuyAnim : public Behaviour {
public:
    /// Nothing happens for a product that the panel shows no contents of.
    void PlayAnim(int index);

private:
    Routine FlyIn(std::vector<Ref<Object>> group);

    Ref<Object> bagItem;
    Asset<Sound> clip;
    FIELDS(bagItem, clip);
};

/// Covers a buy button until the store has told the price of its product.
class ShopBtMask : public Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override { mask->Active(false); }
    Routine AwaitPrice();

    Ref<Object> mask;
    int buttonIndex = 0;
    FIELDS(mask, buttonIndex);
};

}  // namespace talvor
