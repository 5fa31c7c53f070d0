#pragma once

#include "core/run/game_manager.h"
#include "world/sky/flyer.h"

namespace engine {
class Animator;
class Particles;
struct Sound;
}  // namespace engine

namespace talvor {

class FllowPlayer;

/// The hero among the sky islands. While the game's status is `flying` it shows the flying rig, which is the parent of
/// `model`, in place of the walking figure, and steers him. It also flies the arc of a landing.
class FlyController : public Flyer {
public:
    static inline Ref<FlyController> instance;

    Ref<Animator> animator;  ///< Of the flying figure.
    Ref<FllowPlayer> shadow;
    Ref<Object> root;  ///< Its first child is the walking figure.
    Ref<Particles> flyPs;
    Asset<Sound> clip_takeOff, clip_land;
    FIELDS(animator, shadow, root, flyPs, clip_takeOff, clip_land);

    float currentspeed = 0;
    bool waiting = false;  ///< He is in the arc of a landing.
    bool isFly() const { return fly; }

    /// Off the edge of an island: the rider, who in flight hangs below his place, starts on the floor and not in it
    /// and sinks to his place as he leaves, and the camera starts behind him.
    void TakeOff();
    /// Lands him at the near edge of the island that is there.
    void EnterGround(Vec3 position);
    void ChangeStatus(GameManager::GameStatus status);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnMessage(Message& message) override { message.Handle("EnterGround", this, &FlyController::EnterGround); }

private:
    void OnCreate() override { instance = this; }
    void MoveStart();
    void Moveing(Vec2 direction);
    void MoveEnd();
    void ShowForm(bool flying);
    Routine MoveAnim(Vec3 island);

    bool fly = false;
    Vec3 riderDrop;  ///< Where the flying figure hangs.
};

/// Gives the hero back what he does without in flight: his bar, his weapon and his pets.
void ReadyForGround();

}  // namespace talvor
