#pragma once

#include "combat/loot/loot.h"
#include "core/prelude.h"

namespace engine {
class Animator;
class BoxCollider;
class MeshRenderer;
class SpriteRenderer;
struct Material;
struct Model;
struct Sound;
}  // namespace engine

namespace talvor {

/// A chest in the world. It rolls its contents when it is shown and displays them; a moment later it flies to the hero
/// and brings up the chest panel, which hands them out. Then it opens and goes back to `ChestManager`.
class DropBox : public Behaviour {
public:
    /// `lv` and `coin` are the enemy's level and coin value; `dropid` is a boss's drop id.
    void Show(Vec3 pos, int lv, int coin, bool boss, int dropid);
    /// At most three rewards: those that it holds, or with `re` a new roll, which it keeps.
    const LootList& GetItems(bool re);
    /// It can no longer be touched.
    void Open();
    /// Sent by the opening animation.
    void AnimEnd();

    bool isboss = false;

private:
    void OnCreate() override;
    void OnMessage(Message& message) override { message.Handle("AnimEnd", this, &DropBox::AnimEnd); }
    void OnContactEnter(Collider& other) override;
    void OnContactLeave(Collider& other) override;

    LootList GetItems_Def() const;
    void ShowIcons();
    void Touchable(bool touchable);
    void Present();
    Routine Drop();
    Routine Hide(float t);

    Ref<Animator> animator;
    Ref<Object> fx_Go;  ///< The glow, with the icons of the contents.
    Ref<MeshRenderer> SkinnedMesh;
    Asset<Model> model_def, model_boss;
    Asset<Material> material_def, material_boss;
    std::vector<Ref<SpriteRenderer>> icons, frames;
    Asset<Sound> clip_Drop, clip_Open;
    Ref<Object> burst;  ///< Active from the opening on.
    FIELDS(animator, fx_Go, SkinnedMesh, model_def, model_boss, material_def, material_boss, icons, frames, clip_Drop,
           clip_Open, burst);

    std::vector<Ref<BoxCollider>> boxes;
    Ref<Object> mesh;
    int dropCoin = 0, level = 0, _dropid = 0;
    bool playing = false;  ///< The hero is at the chest, or its panel is open.
    LootList temp;
};

}  // namespace talvor
