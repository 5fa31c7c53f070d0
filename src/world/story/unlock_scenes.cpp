/*
 * Plays the scenes that free four of the hub's characters. OnFirstFrame removes a scene whose
 * character is already free; otherwise SetUp hides or petrifies the model, and a kill or the
 * hero's contact starts the story. A dialogue follows, with side actions such as a camera cut hung
 * on single lines of it. Its end leads to Unlock, which frees the character and destroys the
 * scene's object, model included.
 */
#include "world/story/unlock_scenes.h"

#include "combat/enemy/enemy.h"
#include "combat/hero/player_controller.h"
#include "combat/loot/drop_manager.h"
#include "combat/spawning/enemy_spwaner.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "world/map/map_manager.h"
#include "world/story/dialog_box.h"
#include "world/story/stage.h"
#include "world/story/story_event_manager.h"

namespace talvor {
namespace {

constexpr float kTalkDistance = 3;
constexpr float kPushRadius = 10, kPushDistance = 5;

// Drop ids.
constexpr int kLizardCaptain = 601019, kOrcChief = 201017, kGolem = 1601029;
constexpr int kStatueDialog = 5, kSmithDialog = 6, kBoxDialog = 7, kTalentDialog = 8, kGiftDialog = 9;
constexpr int kForetoldRoom = 7, kStatueRoom = 16;

void Puff(Vec3 position) {
    Destroy(Spawn(Load<Template>("FX/Puff"), position), 2);
}

}  // namespace

ENGINE_COMPONENT(UnlockScene);
ENGINE_COMPONENT(UnlockBoxNPC);
ENGINE_COMPONENT(UnlockRandomNPC);
ENGINE_COMPONENT(UnlockGiftNPC);
ENGINE_COMPONENT(UnlockComposeNPC);

void UnlockScene::OnFirstFrame() {
    if (!story || NPCManager::GetNpcStatus(keeper_))
        Destroy(Owner());
    else
        SetUp();
}

void UnlockScene::AwaitKill(int dropID, std::function<void()> cue) {
    DropManager::EnemyDieAction.Add(this, [this, dropID, cue](int killed) {
        if (killed != dropID) return;
        // Unsubscribes before the cue, so that a second kill with this id does not start the story
        // again.
        DropManager::EnemyDieAction.RemoveAll(this);
        cue();
    });
}

void UnlockScene::AwaitLine(int line, std::function<void()> cue) {
    DialogBox::_instance()->DialogChanged.Add(this, [this, line, cue](int index) {
        if (index != line) return;
        // This drops all of the scene's line handlers, so a scene can wait for only one line at a
        // time.
        DialogBox::_instance()->DialogChanged.RemoveAll(this);
        cue();
    });
}

void UnlockScene::MeetHero() {
    const Object& hero = stage::Hero();
    // The height comes from the scene's object, not from the hero. With the hero at (10, 1, 4),
    // his forward (0, 0, 1) and the scene at height 0, the keeper stands at (10, 0, 7).
    npcModel().Position(WithY(hero.Position() + hero.Forward() * kTalkDistance, Position().y));
    stage::Face(npcModel(), hero.Position());
}

void UnlockScene::HideEnemy() {
    const Ref<Object> foe = PlayerController::_instance->targetEnemy;
    // Without a target the push is centred on the scene itself.
    const Vec3 centre = foe ? foe->Position() : Position();
    for (const Ref<Collider>& body : Physics::OverlapSphere(centre, kPushRadius, LayerBit("Enemy")))
        if (body->Owner().HasTag("Enemy"))
            body->Position(body->Position() +
                           Normalized(WithY(body->Position() - stage::Hero().Position(), 0)) * kPushDistance);
}

void UnlockScene::Farewell(int dialog) {
    stage::Talk(dialog, npcModel(), this, [this] {
        // Reads the model's position before Unlock destroys the object that holds it.
        Puff(npcModel().Position());
        Unlock();
    });
}

void UnlockScene::Unlock() {
    NPCManager::instance->UnlockNPC(keeper_);
    Destroy(Owner());
}

void UnlockBoxNPC::SetUp() {
    npcModel().Active(false);
    AwaitKill(kLizardCaptain, [this] { StartStory(); });
}

void UnlockBoxNPC::StartStory() {
    AwaitLine(1, [this] {
        HideEnemy();
        npcModel().Active(true);
        Puff(npcModel().Position());
    });
    MeetHero();
    Farewell(kBoxDialog);
}

void UnlockRandomNPC::SetUp() {
    npcModel().Active(false);
    AwaitKill(kOrcChief, [this] { StartStory(); });
}

void UnlockRandomNPC::StartStory() {
    AwaitLine(5, [this] { StartRoutine(&UnlockRandomNPC::MoveCamera); });
    for (const Ref<Object>& point : MapManager::instance->rooms.at(kForetoldRoom)->enemyPos) {
        point->Active(true);  // A far room has switched its points off.
        point->Get<EnemySpwaner>()->SetAllow(true);
    }
    MeetHero();
    npcModel().Active(true);
    Puff(npcModel().Position());
    HideEnemy();
    Farewell(kTalentDialog);
}

Routine UnlockRandomNPC::MoveCamera() {
    // So far from the hero, it would keep itself hidden.
    if (const Ref<Object> foretold = stage::LivingEnemy(kForetoldRoom, 0)) foretold->Get<Enemy>()->ShowBody(true);
    // The camera looks at this child and not at the enemy, so the cut plays even when the point is
    // empty.
    const Ref<Object> cameraTarget = Owner().Child(1);
    co_await stage::CutAway(cameraTarget);
}

void UnlockGiftNPC::SetUp() {
    npcModel().Active(false);
}

void UnlockGiftNPC::OnContactEnter(Collider& other) {
    // A visible model means that his run has begun, so entering again changes nothing. A doomed
    // scene has already freed him.
    if (!stage::IsHero(other) || Owner().Doomed() || npcModel().Active()) return;
    stage::HoldPlay();
    npcModel().Active(true);
    StartRoutine(&UnlockGiftNPC::Move);
}

Routine UnlockGiftNPC::Move() {
    const Ref<Animator> animator = npcModel().Get<Animator>();
    animator->Play("Run");
    npcModel().LocalPosition(form);
    // Face takes a world point, while `to` is in the scene's space. He must already stand at
    // `form`, because the direction depends on where he is.
    stage::Face(npcModel(), Owner().ToWorld(to));
    co_await TweenLocalPosition(npcModel(), to, 1).With(Ease::Linear);
    animator->Play("Idle02");
    stage::Face(npcModel(), stage::Hero().Position());
    Farewell(kGiftDialog);
}

void UnlockComposeNPC::SetUp() {
    AwaitKill(kGolem, [this] { ContinueStory(); });
    colliderGo = Owner().Child(1);
    // IsTasked is saved, so after a restart the finished first talk does not repeat. The kill is
    // awaited either way.
    colliderGo->Active(!IsTasked());
    Petrify(true);
}

void UnlockComposeNPC::Petrify(bool stone) {
    // Needs both materials in the list; `at` throws when one is missing.
    npcModel().GetInChildren<MeshRenderer>()->material = materials.at(stone ? 0 : 1);
    npcModel().Get<Animator>()->Enabled(!stone);
}

Vec3 UnlockComposeNPC::TalkPos() const {
    return npcModel().Position() + npcModel().Forward() * kTalkDistance;
}

void UnlockComposeNPC::OnContactEnter(Collider& other) {
    // `colliderGo` is empty until SetUp has run, so a scene that is to be removed ignores
    // contacts.
    if (!colliderGo || !colliderGo->Active() || !stage::IsHero(other)) return;
    colliderGo->Active(false);
    stage::HoldPlay();
    enemyTrans = stage::LivingEnemy(kStatueRoom, 0);
    // Remembered because the enemy may move during the hero's walk; MoveCamera puts it back here
    // before showing it.
    if (enemyTrans) enemyStartPos = enemyTrans->Position();
    StartRoutine(&UnlockComposeNPC::MoveAnim);
}

Routine UnlockComposeNPC::MoveAnim() {
    stage::Face(stage::Hero(), TalkPos());
    co_await Seconds(1);
    co_await stage::WalkHero(TalkPos(), 2);
    stage::Face(stage::Hero(), npcModel().Position());
    // Saved only at the dialogue's end, so a talk that is broken off earlier can start again next
    // time.
    stage::Talk(kStatueDialog, npcModel(), this, [] { IsTasked(true); });
    DialogBox::_instance()->DialogChanged.Add(this, &UnlockComposeNPC::ChangeIndex);
}

void UnlockComposeNPC::ChangeIndex(int index) {
    Log("对话编号===>{}", index);
    if (index != 2) return;
    DialogBox::_instance()->DialogChanged.RemoveAll(this);
    if (enemyTrans) StartRoutine(&UnlockComposeNPC::MoveCamera);
}

Routine UnlockComposeNPC::MoveCamera() {
    enemyTrans->Position(enemyStartPos);
    stage::Face(*enemyTrans, stage::Hero().Position());
    stage::Face(stage::Hero(), enemyStartPos);
    co_await stage::CutAway(enemyTrans);
}

void UnlockComposeNPC::ContinueStory() {
    colliderGo->Active(false);  // The walk to the statue must not start the first talk.
    // Ends a walk or camera cut of the first talk that still runs, so that two routines do not
    // steer the hero at once.
    StopRoutines();
    stage::HoldPlay();
    StartRoutine(&UnlockComposeNPC::UnlockNPC);
}

Routine UnlockComposeNPC::UnlockNPC() {
    co_await stage::TakeStage();
    stage::Face(stage::Hero(), TalkPos());
    co_await stage::WalkHero(TalkPos(), 2);
    co_await Seconds(0.5f);
    stage::Face(stage::Hero(), npcModel().Position());
    stage::CameraOn(stage::Hero());
    PlayerController::_instance->animator->Play("Skill");
    const Ref<Object> spell = Spawn("other/UnLock", stage::Hero());
    co_await Seconds(3);
    PlayerController::_instance->animator->Play("Idle01");
    Destroy(spell);
    Petrify(false);
    Puff(npcModel().Position());
    stage::Talk(kSmithDialog, npcModel(), this, [this] { TaskFinish(); });
}

void UnlockComposeNPC::TaskFinish() {
    if (ps) {
        // Detached first, so that the particles outlive the scene's object, which Unlock destroys,
        // and play for their one second.
        ps->Owner().Parent(nullptr);
        ps->Play();
        Destroy(ps->Owner(), 1);
    }
    Unlock();
    GameManager::instance->Loading(false);
    StoryEventManager::_instance->TaskFinish();
}

}  // namespace talvor
