#include "core/run/game_manager.h"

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
