/*
 * Starts the ending scene once both guards have a recorded kill and neither stands in the room.
 * The trigger and a half-second check both lead to StartStory(), which hands over to the routine
 * MoveAnim(). The flag playing_ bars a second start until the dialogue ends, and heroWaits_ keeps
 * a refused entry for the check to retry.
 */
#include "world/story/end_story.h"

#include "combat/control/joystick.h"
#include "combat/enemy/enemy.h"
#include "core/save/set_info.h"
#include "world/story/stage.h"

namespace talvor {
namespace {

constexpr int kEndingDialog = 11;
constexpr int kRoom = 11;
constexpr std::array kGuards{1101010, 1101016};  // The drop ids of the room's first two spawn points.

bool GuardsWereBeaten() {
    return std::ranges::all_of(kGuards, [](int guard) { return SetInfo::GetBossKillTime(guard) > 0; });
}

}  // namespace

ENGINE_COMPONENT(EndStory);

void EndStory::UpdateSeal() {
    Owner().Child(1).Active(!GuardsWereBeaten());
    // The last guard may fall beside her, within the trigger that he has already entered.
    if (heroWaits_ && !playing_ && GuardsWereBeaten() && StartStory()) heroWaits_ = false;
}

void EndStory::OnContactEnter(Collider& other) {
    if (!stage::IsHero(other) || playing_) return;
    heroWaits_ = !GuardsWereBeaten() || !StartStory();
}

void EndStory::OnContactLeave(Collider& other) {
    if (stage::IsHero(other)) heroWaits_ = false;
}

bool EndStory::StartStory() {
    // A recorded kill does not rule out a guard who is alive in the room now, so both spawn points
    // are asked as well.
    for (int point = 0; point < int(kGuards.size()); ++point)
        if (stage::LivingEnemy(kRoom, point)) return false;
    playing_ = true;
    Joystick::ActiveJoystick(false);
    StartRoutine(&EndStory::MoveAnim);
    return true;
}

Routine EndStory::MoveAnim() {
    const Ref<Object> npcModel = Owner().Child(0);
    const Vec3 TalkPos = Owner().Child(3).Position();
    stage::Face(stage::Hero(), TalkPos);
    co_await Seconds(0.2f);
    co_await stage::WalkHero(TalkPos, 1, 0.1f);
    stage::Face(stage::Hero(), npcModel->Position());
    Owner().Child(2).Active(true);  // Petals.
    // Cleared only when the dialogue ends, so entering the trigger again during the walk or the
    // talk starts nothing.
    stage::Talk(kEndingDialog, *npcModel, this, [this] { playing_ = false; });
}

}  // namespace talvor
