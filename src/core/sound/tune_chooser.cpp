#include "combat/enemy/take_damage.h"
#include "combat/hero/player_controller.h"
#include "core/sound/sound_manager.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

// A tune holds a little farther out than it starts, so that pacing along its edge does not keep changing it.
constexpr float kHomeRadius = 24, kBossRadius = 16, kHoldsFarther = 6;
constexpr float kFadePerSecond = 1.2f;

bool BossWithin(Vec3 point, float radius) {
    return std::ranges::any_of(AllWithTag("Enemy"), [&](const Object* enemy) {
        if (Distance(enemy->Position(), point) > radius) return false;
        const Ref<ITakeDamage> target = enemy->Get<ITakeDamage>();
        return target && target->GetEnemyType() == EnemyType::boss;
    });
}

/// Sits beside the sound manager and changes the music with the hero's whereabouts: the boss tune near a living boss,
/// the home tune at home and the field tune anywhere else. The old tune fades out first.
class TuneChooser : public Behaviour {
    enum class Tune { Home, Field, Boss };

    void OnLateFrame() override {
        SoundManager& sound = *Get<SoundManager>();
        AudioSource& music = *sound.bgmPlayer;
        if (!music.clip || !PlayerController::_instance) return;
        if (const Tune wanted = Wanted(); std::exchange(tune_, wanted) != wanted) fading_ = true;

        if (fading_) {
            music.Volume(music.Volume() - kFadePerSecond * Clock::RealDelta());
            if (music.Volume() > 0) return;
            fading_ = false;
            Start(sound);
        } else if (tune_ != Tune::Home && music.clip == sound.idleBGM) {
            Start(sound);  // The music switch has put the home tune on.
        }
    }

    Tune Wanted() const {
        const auto reach = [this](Tune tune, float radius) { return tune_ == tune ? radius + kHoldsFarther : radius; };
        const Vec3 hero = PlayerController::_instance->Position();
        if (BossWithin(hero, reach(Tune::Boss, kBossRadius))) return Tune::Boss;
        return MapManager::instance && Length(hero) < reach(Tune::Home, kHomeRadius) ? Tune::Home : Tune::Field;
    }

    void Start(SoundManager& sound) const { tune_ == Tune::Home ? sound.Idle() : sound.Boss(tune_ == Tune::Boss); }

    Tune tune_ = Tune::Home;
    bool fading_ = false;
};

ENGINE_COMPONENT(TuneChooser);

}  // namespace
}  // namespace talvor
