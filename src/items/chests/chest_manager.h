#pragma once

#include "combat/loot/loot.h"
#include "core/prelude.h"

namespace talvor {

class DropBox;

/// Places and recycles the chests in the world, and remembers which of them the player is claiming.
class ChestManager : public Behaviour {
public:
    static inline Ref<ChestManager> _instance;

    /// `lv` and `coin` are the enemy's level and coin value; `dropid` is a boss's drop id, otherwise 0.
    void Show(Vec3 pos, int lv, int coin, bool boss, int dropid);
    /// Makes the chest the current one. False while another is being claimed.
    bool Onenter(DropBox& box);
    /// Takes back a chest that has vanished.
    void ReBack(DropBox& box);
    /// Destroys every chest.
    void CleanBox();

    // Of the current chest.
    void Open();
    LootList GetItemFormBox(bool re);

    /// The chest of the chest panel, which clears this when it closes.
    Ref<DropBox> current;

private:
    void OnCreate() override { _instance = this; }
    void OnFrame() override;
    Routine FillBag();

    Asset<Template> chest;
    FIELDS(chest);

    std::vector<Ref<DropBox>> boxes;  ///< The idle ones.
};

}  // namespace talvor
