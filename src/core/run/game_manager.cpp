/*
 * Drives the run from a status that is compared each frame with the last one handled, so that
 * direct writes to it take effect too. Death goes through `GameEnd`, which opens the revive panel,
 * and `ReLife` returns the hero to play. Experience enters through `AddExp`, which may raise a
 * level, then saves and announces the result. The nearest-enemy query leaves its sorted list
 * behind for `GetRandomEnemy` to draw from.
 */
#include "core/run/game_manager.h"

#include "combat/control/camera_fllow.h"
#include "combat/control/joystick.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_message.h"
#include "core/hud/coin_ui_drop.h"
#include "core/panels/base_panel.h"
#include "core/panels/dialog_panel.h"
#include "core/panels/ui_manager.h"
#include "core/save/set_info.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/input.h"
#include "engine/ui/text_input.h"
#include "items/store/equipment_manager.h"
#include "platform/services/services.h"
#include "shop/analytics/adjust_manager.h"
#include "shop/analytics/upload_tool.h"
#include "shop/analytics/uxm_tool.h"
#include "shop/gifts/home_ad_button.h"
#include "shop/panels/support_panel.h"
#include "world/map/map_manager.h"
#include "world/sky/npc_change_screen.h"

namespace talvor {
namespace {

const Vec3 kReviveRing{0, 0, 9.7f};
constexpr float kSafeSecondsAfterRevive = 3;
constexpr float kPetRange = 15;
constexpr int kSecondsBetweenOffers = 300;
constexpr int64_t kVibrationMilliseconds = 80;

void OpenOffers() {
    UIManager::Instance().PushPanel(UIPanelType::SupportPanel);
}

}  // namespace

ENGINE_COMPONENT(GameManager);

void GameManager::OnCreate() {
    instance = this;
    lasttime = Clock::Now();
    PlayerLevel = SetInfo::PlayerLevel();
    Experience = SetInfo::Experience();
}

void GameManager::OnFirstFrame() {
    LoadVisits();
    UpdateStatus();
    CameraFllow::_instance->ToIdle();
    Atmosphere::Current().fogColor = fogColor_Play;
    // Adds no experience, but announces the loaded amount to listeners and grants a level if the
    // saved experience already covers one.
    AddExp(0);
    StartAnalytics();
}

void GameManager::OnFrame() {
    if (mStatus != lastStatus) UpdateStatus();
    if (TextInput::Editing()) return;
    if (Input::KeyPressed("i")) AddExp(GetMaxExp(0));
    if (Input::KeyPressed("back") || Input::KeyPressed("home")) GoBack();
}

// The dialog is asked first because it is not on the stack. The bottom panel is never popped, and
// a top entry whose panel is gone is simply removed.
void GameManager::GoBack() {
    UIManager& stack = UIManager::Instance();
    if (DialogPanel::IsOpen())
        DialogPanel::_instance()->close();
    else if (stack.StackCount() > 1 && (!stack.Top() || stack.Top()->ClosesOnBack()))
        stack.PopPanel();
}

void GameManager::OnFocus(bool focused) {
    // The wait must exceed 300 whole seconds: 300 gives no offer, 301 does. Each offer restarts
    // the count.
    if (!focused || isGM || IsAniming() || ToInt(Clock::Now().SecondsSince(lasttime)) <= kSecondsBetweenOffers) return;
    lasttime = Clock::Now();
    OpenOffers();
}

void GameManager::SetQualitySettings(int level) {
    if (level >= int(QualityLevel::Low) && level <= int(QualityLevel::High)) Graphics::QualityLevel(Quality(level));
}

void GameManager::VibratorOnce() {
    if (SetInfo::GameVibration()) platform::services::Vibrator().Vibrate(kVibrationMilliseconds);
}

void GameManager::UpdateStatus() {
    if (mStatus == GameStatus::relife) {
        UIManager::Instance().PushPanel(UIPanelType::RevivePanel);
    } else if (IsPlaying()) {
        CameraFllow::_instance->ToPlay();
        OnStatusChanged(GameStatus::updatenpc);
    }
    // Read again at the end, so a status written while the panel opened or listeners ran counts as
    // handled. It also keeps the next frame from repeating a direct call.
    lastStatus = mStatus;
}

void GameManager::StartFight(bool fight) {
    GameStatus target = fight ? GameStatus::playing : GameStatus::flying;
    // Silent when the status is already the target. Otherwise listeners run with the new status in
    // place.
    if (std::exchange(mStatus, target) != target) OnStatusChanged(target);
}

void GameManager::StartGame() {
    player->Position(kZero);
    player->Active(true);
}

void GameManager::GameEnd() {
    if (DialogPanel::IsOpen()) DialogPanel::_instance()->canel();  // It would lie over the offer.
    Joystick::ActiveJoystick(false);
    mStatus = GameStatus::relife;
    UpdateStatus();  // At once: a panel that opened before the next frame would take the status, and the offer with it.
}

// There are three ways back. With `current` he stays where he is; without it he goes to the ring
// in room 0 if there is a map, and otherwise the portal's own `Relife` takes over and the steps at
// the end are skipped. The return to the ring is the one that grants no invincibility.
void GameManager::ReLife(bool current) {
    if (current || !MapManager::instance) PlayerController::_instance->Invincible(kSafeSecondsAfterRevive);
    player->Rotation({});
    mStatus = GameStatus::playing;
    if (current) {
        isRevived = true;
    } else if (MapManager::instance) {
        player->Position(kReviveRing);
        currentRoom(0);
        ReportDeath();
    } else {
        return nPCChangeScreen->Relife();
    }
    PlayerController::_instance->Init();
    Joystick::ActiveJoystick(true);
    OnStatusChanged(GameStatus::playing);
    UXMTool::Add_Customize_Int("revive_time", 1);
}

void GameManager::currentRoom(int room) {
    // Turns the moment of entry into the length of the stay: entered at 40 and left at 100 gives
    // 60.
    stayTime = Clock::Time() - stayTime;
    // Shifts the history by one. With room 3 now and 2 before it, entering 4 leaves 4 in
    // `mRoomID`, 3 in `lastRomm` and 2 in `las2`.
    las2 = std::exchange(lastRomm, std::exchange(mRoomID, room));
    if (room == 0 && HomeAd) HomeAd->ShowCoin();
    if (lastRomm < kFirstIsland && CountVisit(room)) ReportRoomChange();
}

// Twice the fourth power of the level, plus 100: level 0 costs 100, level 2 costs 132, level 10
// costs 20100. The sum is made in double and capped, since high levels would overflow an int.
int GameManager::GetMaxExp(int level) const {
    float fourth = std::pow(float(level > 0 ? level : PlayerLevel), 4.0f);
    return int(std::min<double>(std::floor(fourth) * 2.0 + 100, INT32_MAX));
}

void GameManager::AddExp(int add) {
    if (PlayerController::_instance->isdie) return;
    ++levelKill;
    levelExp = SaturatingAdd(levelExp, add);
    // The bonus doubles what the hero gets, while `levelExp` counts the plain amount. Both stop at
    // the integer limit instead of wrapping.
    Experience = SaturatingAdd(Experience, SetInfo::doubleTimer() > 0 ? SaturatingMul(add, 2) : add);
    if (Experience >= GetMaxExp(0)) LevelUp();
    // Saved after the level-up has taken its cost, so the save holds only the remainder. At level
    // 0, 90 plus 30 reaches 120, pays 100 and stores 20.
    SetInfo::Experience(Experience);
    OnExpChanged(Experience);
}

void GameManager::LevelUp() {
    PlayerController::_instance->LevelUp();
    AdjustManager::Instance->PlayerLevelUp(PlayerLevel);
    // Must come before the level is raised, or the cost of the next level would be taken.
    Experience -= GetMaxExp(0);
    ++PlayerLevel;
    UXMTool::Set_Customize_Int("player_level", PlayerLevel + 1);
    UXMTool::UploadUXMEvent(UXMEventType::升级模块_角色升级,
                            UXMTool::Fields(PlayerLevel + 1, mRoomID, UploadTool::TimeLenght()));
    // Saved before the announcement, because listeners such as the level-up banner read the level
    // from the save.
    SetInfo::PlayerLevel(PlayerLevel);
    EquipmentManager::AddItem(item_id::kTalentPoint, 1, 1);
    OnLevelChanged();
    UIManager::Instance().PushPanel(UIPanelType::LevelUpPanel);
}

Ref<Object> GameManager::GetEnemy(Vec3 point, bool isPlayer) {
    const float range = isPlayer ? PlayerMessage::Attack_Distance() : kPetRange;
    const auto distance = [point](const Ref<Object>& enemy) { return Distance(enemy->Position(), point); };
    // The list is shared, so a pet's query replaces the one left by the hero's.
    enemis.clear();
    for (Object* enemy : AllWithTag("Enemy"))
        if (distance(enemy) <= range) enemis.emplace_back(enemy);
    std::ranges::sort(enemis, {}, distance);
    return enemis.empty() ? nullptr : enemis.front();
}

std::vector<Ref<Object>> GameManager::GetEnemy(Vec3 point, float range) {
    std::vector<Ref<Object>> found;
    for (Object* enemy : AllWithTag("Enemy"))
        if (Distance(enemy->Position(), point) < range) found.emplace_back(enemy);
    return found;
}

Ref<Object> GameManager::GetRandomEnemy(int size) const {
    constexpr int kNearestInTen = 3;
    if (enemis.empty()) return nullptr;
    // A size of 1 or 2 gives the nearest. Otherwise it is chosen outright 3 times in 10, and can
    // still come up in the even draw below. With size 5 and 4 enemies its chance is 0.3 + 0.7 / 4,
    // about 48 percent.
    if (size <= 2 || Random::Range(0, 10) < kNearestInTen) return enemis.front();
    return enemis.at(Random::Range(0, std::min(size, int(enemis.size()))));
}

bool GameManager::IsInView(Vec3 point) const {
    const Vec3 seen = Camera::Main()->WorldToViewport(point);
    // The depth is tested as well, since a point behind the camera can also project into the 0 to
    // 1 square.
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

void GameManager::ShowPage(int index) {
    if (isGM) return;
    // Stored before the panel opens, and kept even when there is no pack on sale and nothing
    // opens.
    itemPageIndex = index;
    if (index >= 0 || !SupportPanel::PacksOnSale().empty()) OpenOffers();
}

void GameManager::needGuide_Skill(bool need) {
    // Withdrawing the tutorial always works; asking for it needs the save's consent.
    if (!need || SetInfo::CanGuideSkill()) guideSkill_ = need;
}

}  // namespace talvor
