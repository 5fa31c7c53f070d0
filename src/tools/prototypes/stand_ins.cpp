/*
 * Moves simple characters and scenery about. The enemy acts on the status chosen in the frame
 * before and then chooses the next one. The two players walk on joystick events, while their
 * `OnFrame` deals with the target. The grass is planted on call, and the tree follows either the
 * hero or the camera's parent.
 */
#include "tools/prototypes/stand_ins.h"

#include "combat/control/joystick.h"
#include "combat/hero/player_controller.h"
#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace talvor {
namespace {

constexpr float kTurnShare = 0.35f, kFrontDegrees = 45, kSideDegrees = 130;
constexpr int kNearestTargets = 3;
constexpr int kTufts = 8000;
constexpr float kFieldRadius = 11;
constexpr float kLeastTilt = 15, kMostTilt = 25, kTiltDistance = 10;

Ref<Object> Hero() {
    return PlayerController::_instance->Owner();
}

Vec3 Flat(Vec2 stick) {
    return {stick.x, 0, stick.y};
}

}  // namespace

ENGINE_COMPONENT(EnemyTest);
ENGINE_COMPONENT(TP2);
ENGINE_COMPONENT(TestPlayer);
ENGINE_COMPONENT(TestGrass);
ENGINE_COMPONENT(TestTree);
ENGINE_COMPONENT(TrigerTest);

void EnemyTest::OnFirstFrame() {
    // The spawn uses the name that was set beforehand; the field reads "Near_1" afterwards.
    Spawn("Enemy/Weapon/" + std::exchange(weaponName, "Near_1"), Owner())->LocalPosition(kZero);
    Measure();
}

void EnemyTest::OnFrame() {
    using enum enemyStatus;
    if (mStatus == die) return;
    if (mStatus == run && player) {
        Owner().LookAt(player->Position());
        Owner().Translate(kForward * (MoveSpeed * Clock::Delta()));
    } else if (mStatus == attack && player && (timer += Clock::Delta()) >= AttackTime) {
        timer = 0;
        Owner().LookAt(player->Position());
    }
    // With the default ranges, a distance of 1 still attacks, 6 is already idle, and between them
    // it runs. The distance dates from the end of the last frame.
    mStatus = distance <= attack_Distance ? attack : distance < track_Distance ? run : idle;
    Measure();
}

void EnemyTest::Measure() {
    // Without a target the distance lies past the tracking range, which makes the enemy idle.
    distance = player ? Distance(Position(), player->Position()) : track_Distance + 2;
}

void TP2::OnFirstFrame() {
    Joystick::OnJoystickMoving.Add(this, &TP2::Move);
    Joystick::OnJoystickMoveEnd.Add(this, [this] { animator->SetBool("Run", false); });
}

void TP2::OnFrame() {
    Attacking = bool(targetEnemy);
    animator->SetBool("Attack", Attacking);
    if (!Attacking) return;
    const Quat facing = LookRotation(WithY(targetEnemy->Position() - Position(), 0));
    // Closes 35% of the remaining angle in each frame: 90 degrees become 58.5, then about 38.
    Owner().Rotation(Slerp(Owner().Rotation(), facing, kTurnShare));
}

void TP2::Move(Vec2 stick) {
    const Vec3 step = Normalized(Flat(stick));
    if (!Attacking) Owner().LookAt(Position() + step);
    const Vec3 facing = Owner().Forward();
    Get<CharacterController>()->SimpleMove((Attacking ? step : facing) * moveSpeed);
    angle1 = Angle(step, facing);
    animator->SetBool("Run", true);
    if (!Attacking) return animator->SetFloat("Speed", 1);

    // `Angle` has no sign; the cross product adds it. A step along +x while facing +z gives y =
    // -1, so -90 degrees, which counts as right.
    angle0 = Cross(step, facing).y < 0 ? -angle1 : angle1;
    // The half-open ranges meet without overlap, so exactly one marker is lit: 45 is front, -45
    // right, 130 left, and -130 falls to back.
    const bool front = angle0 > -kFrontDegrees && angle0 <= kFrontDegrees;
    const bool left = angle0 > kFrontDegrees && angle0 <= kSideDegrees;
    const bool right = angle0 > -kSideDegrees && angle0 <= -kFrontDegrees;
    const bool back = !front && !left && !right;
    animator->SetFloat("Speed", float(front - back));
    animator->SetFloat("Angle", float(right - left));
    前->Active(front);
    后->Active(back);
    左->Active(left);
    右->Active(right);
}

void TestPlayer::OnFirstFrame() {
    Joystick::OnJoystickMoveStart.Add(this, [this] { animator->SetBool("Run", true); });
    Joystick::OnJoystickMoving.Add(this, [this](Vec2 stick) {
        Owner().LookAt(Position() + Flat(stick));
        // How far the stick is tilted does not change the speed; only its direction counts.
        Owner().Translate(kForward * (Clock::Delta() * moveSpeed));
    });
    Joystick::OnJoystickMoveEnd.Add(this, [this] {
        if (targetEnemy) Owner().LookAt(targetEnemy->Position());
        animator->SetBool("Run", false);
    });
}

void TestPlayer::OnFrame() {
    const auto distanceTo = [this](const Object* enemy) { return Distance(Position(), enemy->Position()); };
    std::vector<Object*> enemis = AllWithTag("Enemy");
    std::ranges::sort(enemis, {}, distanceTo);
    targetEnemy = nullptr;
    // `Attack` keeps its last value when there are no enemies.
    if (enemis.empty()) return;
    targetEnemy = enemis[Random::Range(0, std::min(int(enemis.size()), kNearestTargets))];
    Attack = distanceTo(targetEnemy.Get()) <= Attack_Distance;
}

Object& TestGrass::Grow() {
    if (Owner().ChildCount() < kTemplates) throw Fault("the grass needs four children to copy");
    Object& root = *NewObject("Root", Owner());
    for (int k = 0; k < kTufts; ++k) {
        const float growth = Random::Value();
        Object& tuft = *Copy(Owner().Child(Random::Range(0, kTemplates)), root);
        tuft.Scale({Lerp(0.3f, 0.6f, growth), Lerp(0.45f, 1, growth), 1});
        // Each quarter of the field in turn.
        const float reach = kFieldRadius * std::sqrt(Random::Value()), angle = Random::Range(0.0f, kPi / 2);
        // The square root spreads the tufts evenly by area: 0.25 reaches 5.5, half the radius,
        // which encloses a quarter of the field. The two low bits of `k` choose the signs, which
        // gives 2000 tufts to each quarter.
        tuft.LocalPosition(reach * Vec3(std::cos(angle) * (k & 2 ? -1 : 1), 0, std::sin(angle) * (k & 1 ? -1 : 1)));
    }
    return root;
}

void TestGrass::OnFrame() {
    mat->parameters.Set("_PlayerPos", Hero()->Position());
}

void TestTree::OnFirstFrame() {
    target = sc ? Hero() : Camera::Main()->Owner().Parent();
}

void TestTree::OnStep() {
    // A hero level with the tree in z gives 15 degrees, 5 units beyond it 20, and 10 units beyond
    // it 25.
    if (sc)
        Owner().EulerAngles({Lerp(kLeastTilt, kMostTilt, (target->Position().z - Position().z) / kTiltDistance), 0, 0});
}

void TestTree::OnFrame() {
    if (!sc) Owner().Rotation(target->Rotation());
}

}  // namespace talvor
