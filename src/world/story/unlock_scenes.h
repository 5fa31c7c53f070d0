#pragma once

#include "platform/saved.h"
#include "world/hub/npc_manager.h"

namespace engine {
class Material;
class Particles;
}  // namespace engine

namespace talvor {

/// A scene out in the world that frees one of the hub's characters. It waits for its cue, plays a dialogue, sends him
/// home and removes itself. Its first child is his model.
class UnlockScene : public Behaviour {
public:
    explicit UnlockScene(NPCType keeper = NPCType::Box) : keeper_(keeper) {}

    bool story = true;  ///< Without it the scene never plays.
    FIELDS(story);

    void OnFirstFrame() override;

protected:
    virtual void SetUp() {}
    Object& npcModel() const { return Owner().Child(0); }
    /// Calls `cue` at the first kill with that drop id.
    void AwaitKill(int dropID, std::function<void()> cue);
    /// Calls `cue` when the running dialogue reaches that line.
    void AwaitLine(int line, std::function<void()> cue);
    /// Stands the keeper three units before the hero, facing him.
    void MeetHero();
    /// Pushes the enemies round the fight away from the hero.
    void HideEnemy();
    /// Plays a dialogue on the keeper, and then frees him.
    void Farewell(int dialog);
    void Unlock();

private:
    NPCType keeper_;
};

/// The box keeper comes out of hiding when room 6's elite falls.
class UnlockBoxNPC : public UnlockScene {
public:
    UnlockBoxNPC() : UnlockScene(NPCType::Box) {}

private:
    void SetUp() override;
    void StartStory();
};

/// The talent keeper appears when room 2's elite falls, and shows the hero what waits in room 7. The second child is
/// where the camera looks then.
class UnlockRandomNPC : public UnlockScene {
public:
    UnlockRandomNPC() : UnlockScene(NPCType::Random_Skill) {}

private:
    void SetUp() override;
    void StartStory();
    Routine MoveCamera();
};

/// The wheel's keeper comes running when the hero enters the trigger.
class UnlockGiftNPC : public UnlockScene {
public:
    UnlockGiftNPC() : UnlockScene(NPCType::Gift) {}

    Vec3 form, to;  ///< His run, in the scene's own space.
    FIELDS(form, to);

    void OnContactEnter(Collider& other) override;

private:
    void SetUp() override;
    Routine Move();
};

/// The smith stands in room 16 as a statue. He asks for help when the hero enters the second child's trigger, and comes
/// alive when the room's boss falls.
class UnlockComposeNPC : public UnlockScene {
public:
    UnlockComposeNPC() : UnlockScene(NPCType::Compose) {}

    std::vector<Asset<Material>> materials;  ///< Stone, then flesh.
    Ref<Particles> ps;                       ///< Optional: his leaving.
    FIELDS(materials, ps);

    /// The first talk is over.
    static constexpr platform::Saved<bool> IsTasked{"Talvor_UnlockCompose_IsTasked"};

    void OnContactEnter(Collider& other) override;

private:
    void SetUp() override;
    void Petrify(bool stone);
    Vec3 TalkPos() const;
    Routine MoveAnim();
    void ChangeIndex(int index);
    Routine MoveCamera();
    void ContinueStory();
    Routine UnlockNPC();
    void TaskFinish();

    Ref<Object> colliderGo, enemyTrans;
    Vec3 enemyStartPos;
};

}  // namespace talvor
