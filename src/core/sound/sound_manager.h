#pragma once

#include <deque>

#include "core/prelude.h"
#include "engine/audio/audio.h"

namespace talvor {

/// Plays the music and every sound effect, following the player's two switches. It is made on first use from the
/// template "other/SoundManager" and outlives scene loads. Everything is silent until `Init`.
class SoundManager : public Behaviour {
public:
    static Ref<SoundManager> instance();

    /// Takes up the saved switches, follows them from now on, and starts the home tune.
    void Init();
    void OnMusicChanged(bool on);
    void OnSoundChanged(bool on) { gameSound = on; }

    // Music.
    void Idle() { PlayMusic(idleBGM); }
    /// The boss's tune while it lives, the field's after.
    void Boss(bool life) { PlayMusic(life ? bossBGM : defaultBGM); }
    /// Fades the music from full volume to a fifth.
    void MinusBGM();

    /// Once, on one of six shared sources; it is dropped when all are busy. An empty clip is passed over.
    void PlaySound(Asset<Sound> clip);
    /// On a source of its own, in place of what that was playing.
    void PlaySound2(Asset<Sound> clip) { PlayOn(roolScurce, clip); }
    /// Queues a clip for `PlaySound`; each frame takes one.
    void AddClip(Asset<Sound> clip) { threadClips.push_back(clip); }

    // The interface's sounds, which replace one another.
    void ClickButton() { PlayInterface(clip_ok); }
    void UpLevel() { PlayInterface(clip_uplevel); }
    void Compose() { PlayInterface(clip_compose); }

    /// The blade skill 0 (light), 1 (heavy) or 2 (bouncing).
    void Skill(int id);
    void HitLight() { PlaySound(clip_light); }
    void HitWeight() { PlaySound(clip_weight); }
    void HitCycle() { PlaySound(clip_cycle); }
    void MagicHit() { PlaySound(magicClip); }
    void Boom() { PlaySound(bossBoom); }
    void Attack(int index) { PlaySound(index != 0 ? player_Attack_1 : player_Attack_0); }
    /// The shot of a weapon kind.
    void Shoot(int index) { PlaySound(clips_Build.at(index)); }
    /// A soft blow for 0, else a hard one.
    void HitEnemy(int index);

    // Paced: a flood of calls gives five sounds at most, evenly spaced.
    void Ready() { Repeat(ready_, &SoundManager::PlayReady); }
    void AddCoin() { Repeat(coins_, &SoundManager::PlayCoin); }
    void Shoot() { Repeat(shots_, &SoundManager::PlayShot); }
    void HitEnemy() { Repeat(hits_, &SoundManager::PlayHit); }

    /// A long rattle of shots.
    void RingStart();
    /// A shorter one of blows.
    void RingDown();

    void OnFrame() override;

    Asset<Sound> idleBGM, defaultBGM, bossBGM;
    Asset<Sound> clip_Ready, clip_Coin, bossBoom, player_Attack_0, player_Attack_1, magicClip;
    Asset<Sound> clip_Skill_0, clip_Skill_1, clip_Skill_2, clip_light, clip_weight, clip_cycle;
    Asset<Sound> clip_ok, clip_uplevel, clip_compose;
    std::vector<Asset<Sound>> clips_Build, clips_Hit;
    Ref<AudioSource> bgmPlayer;

    FIELDS(idleBGM, defaultBGM, bossBGM, clip_Ready, clip_Coin, bossBoom, player_Attack_0, player_Attack_1, magicClip,
           clip_Skill_0, clip_Skill_1, clip_Skill_2, clip_light, clip_weight, clip_cycle, clip_ok, clip_uplevel,
           clip_compose, clips_Build, clips_Hit, bgmPlayer);

private:
    struct Pace {
        Wait::Kind clock;
        float gap;
        int count = 0;  ///< The sound being played and those waiting.
    };
    using Effect = void (SoundManager::*)();

    static constexpr int maxAudio = 6;

    Ref<AudioSource> NewSource(std::string name);
    void PlayMusic(Asset<Sound> tune);
    void PlayOn(Ref<AudioSource>& source, Asset<Sound> clip, const char* name = "soundSource");
    void PlayInterface(Asset<Sound> clip) { PlayOn(buttonPlayer, clip, "buttonPlayer"); }
    void PlayReady() { PlaySound(clip_Ready); }
    void PlayCoin() { PlaySound(clip_Coin); }
    void PlayShot() { Shoot(0); }
    void PlayHit() { HitEnemy(0); }
    void Repeat(Pace& pace, Effect effect);

    Routine MinusMusic();
    Routine Back(Ref<AudioSource> source, float seconds);
    Routine PlayPaced(Pace* pace, Effect effect);
    Routine Rattle(std::vector<Asset<Sound>> clips, int count);

    static inline Ref<SoundManager> _instance;

    bool gameMusic = false, gameSound = false;
    std::deque<Ref<AudioSource>> soundPlayers;  // The free ones.
    int curryAudio = 0;
    Ref<AudioSource> buttonPlayer, lightSource, weightSource, cycleSource, roolScurce;
    std::deque<Asset<Sound>> threadClips;
    Pace ready_{Wait::Kind::GameTime, 0.07f}, shots_ = ready_, hits_ = ready_, coins_{Wait::Kind::RealTime, 0.12f};
};

}  // namespace talvor
