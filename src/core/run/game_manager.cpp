#include "core/run/game_manager.h"

#include "combat/control/joystick.h"
#include "combat/hero/player_message.h"
#include "platform/services/services.h"

#include "engine/render/graphics.h"

namespace talvor {

ENGINE_COMPONENT(GameManager);

void GameManager::OnCreate() {
    instance = this;
}

void GameManager::SetQualitySettings(int level) {
    if (level >= int(QualityLevel::Low) && level <= int(QualityLevel::High)) Graphics::QualityLevel(Quality(level));
}

void GameManager::StartFight(bool fight) {
    GameStatus target = fight ? GameStatus::playing : GameStatus::flying;
    if (std::exchange(mStatus, target) != target) OnStatusChanged(target);
}

void GameManager::GameEnd() {
    Joystick::ActiveJoystick(false);
    mStatus = GameStatus::relife;
}

Ref<Object> GameManager::GetEnemy(Vec3 point, bool isPlayer) {
    const float reach = isPlayer ? PlayerMessage::Attack_Distance() : 15;
    const auto distance = [point](const Ref<Object>& enemy) { return Distance(enemy->Position(), point); };
    enemis.clear();
    for (Object* enemy : AllWithTag("Enemy"))
        if (distance(enemy) <= reach) enemis.emplace_back(enemy);
    std::ranges::sort(enemis, {}, distance);
    return enemis.empty() ? nullptr : enemis.front();
}

Ref<Object> GameManager::GetRandomEnemy(int size) const {
    if (enemis.empty()) return {};
    if (size <= 2 || Random::Range(0, 10) <= 2) return enemis.front();
    return enemis.at(Random::Range(0, std::min(size, int(enemis.size()))));
}

void GameManager::VibratorOnce() {
    if (SetInfo::GameVibration()) platform::services::Vibrator().Vibrate(80);
}

int GameManager::GetMaxExp(int level) const {
    float fourth = std::pow(float(level > 0 ? level : PlayerLevel), 4.0f);
    return int(std::min<double>(std::floor(fourth) * 2.0 + 100, INT32_MAX));
}

void GameManager::AddExp(int add) {
    // PENDING(hud): the level-up, doubling and saving.
    Experience += add;
    OnExpChanged(Experience);
}

void GameManager::ListenBag(int id, int count) {
    if (id == 10001) levelGem += count;
    if (id == 10002) levelStone += count;
    if (id == 10003) levelKey += count;
    if (id > 19999) ++levelEquip;
}

}  // namespace talvor
