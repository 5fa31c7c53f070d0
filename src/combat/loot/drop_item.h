#pragma once

#include "core/pool/game_object_pool.h"

namespace engine {
class SpriteRenderer;
class WorldText;
struct Sound;
}  // namespace engine

namespace talvor {

class LootMotion;

ENGINE_ENUM(DropType, coin, buff, equipment, other, exp);

/// A pooled pick-up on the ground. It lies for two seconds, flies to the hero once he is near, and is credited when it
/// arrives. Equipment waits while the bag is full. What nobody takes is gone after a minute of play.
class DropItem : public Behaviour, public Common::IResetable, public Common::IOnDestory {
public:
    /// Arms it with an amount of what its template gives.
    void Init(int count);
    /// For a piece of equipment the count is its level.
    void Init(int id, int count);

    /// Credits it now if it is still lying or on its way, as when the hero is carried off before it reaches him.
    void Deliver();

    void OnReset() override { Owner().Active(true); }
    void OnDestorys() override { Owner().Active(false); }

    DropType type = DropType::coin;
    Ref<SpriteRenderer> sprite;  ///< Shows the item's icon. A template with a model of its own has none.
    Ref<WorldText> textMesh;     ///< Shows the count; optional.
    Ref<LootMotion> motion;
    Asset<Template> takenEffect;
    Asset<Sound> takenSound;  ///< None: the chink of coins.
    FIELDS(type, sprite, textMesh, motion, takenEffect, takenSound);

    int size = 0;
    int equipmentID = 0;

private:
    void Ready();
    bool LacksRoom() const;
    void Credit();
    void Celebrate() const;
    void Leave();
    Routine Up();
    Routine ReBack();

    Ref<Object> target;
    float startDistance = 0;
    bool fly = false;
    bool NotEnough = false;
    float flyTimer = 0;
    bool pending_ = false;  ///< Armed, and neither taken nor gone.
};

/// Tosses a pick-up from `origin` to a spot at most `spread` away along x and z. The caller arms it with `Init`.
Ref<DropItem> DropPile(std::string_view templatePath, Vec3 origin, float spread = 2);
/// The same for a piece of equipment or an egg, armed and in the template of its quality.
void DropEquipment(int id, int level, Vec3 origin, float spread = 2);
/// Delivers every pick-up in the scene.
void DeliverPiles();

}  // namespace talvor
