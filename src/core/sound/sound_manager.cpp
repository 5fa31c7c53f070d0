/*
 * Plays music on one player and effects on a small pool of sources. PlaySound takes a free source,
 * and the Back routine returns it once the clip's length has passed; queued, paced and rattling
 * sounds all end up there. Interface and blade sounds bypass the pool through PlayOn, which keeps
 * one source for each and makes it on first use.
 */
#include "core/sound/sound_manager.h"

#include "core/save/set_info.h"

namespace talvor {

ENGINE_COMPONENT(SoundManager);

namespace {

constexpr float kMusicVolume = 0.6f;
constexpr float kFadedVolume = 0.2f, kFadePerSecond = 0.2f;
constexpr int kMostRepeats = 5;
constexpr int kRingStartSounds = 38, kRingDownSounds = 18;
constexpr float kRattleGap = 0.07f;

}  // namespace

Ref<SoundManager> SoundManager::instance() {
    if (!_instance) {
        Ref<Object> object = Spawn("other/SoundManager");
        object->KeepAcrossScenes();
        _instance = object->Get<SoundManager>();
    }
    return _instance;
}

void SoundManager::Init() {
    gameSound = SetInfo::GameSound();
    OnMusicChanged(SetInfo::GameMusic());
    // Removing the old handlers first lets Init run again without each switch being handled twice.
    SetInfo::OnSoundChanged.RemoveAll(this);
    SetInfo::OnMusicChanged.RemoveAll(this);
    SetInfo::OnSoundChanged.Add(this, &SoundManager::OnSoundChanged);
    SetInfo::OnMusicChanged.Add(this, &SoundManager::OnMusicChanged);
}

void SoundManager::OnMusicChanged(bool on) {
    gameMusic = on;
    Idle();
}

void SoundManager::OnFrame() {
    if (threadClips.empty()) return;
    Asset<Sound> clip = threadClips.front();
    threadClips.pop_front();
    PlaySound(clip);
}

void SoundManager::PlayMusic(Asset<Sound> tune) {
    bgmPlayer->Volume(gameMusic ? kMusicVolume : 0);
    bgmPlayer->Play(tune);
}

void SoundManager::MinusBGM() {
    StartRoutine(&SoundManager::MinusMusic);
}

Routine SoundManager::MinusMusic() {
    // The fade takes five seconds: after 2.5, t is 0.5 and the volume 0.6. It stops once music is
    // switched off, since another step would make the muted player audible again.
    for (float t = 0; t < 1 && gameMusic;) {
        t += kFadePerSecond * Clock::Delta();
        bgmPlayer->Volume(Lerp(1, kFadedVolume, t));
        co_await NextFrame();
    }
}

Ref<AudioSource> SoundManager::NewSource(std::string name) {
    return NewObject(std::move(name), Owner())->Add<AudioSource>();
}

void SoundManager::PlaySound(Asset<Sound> clip) {
    if (!gameSound || !clip) return;
    if (soundPlayers.empty()) {
        // curryAudio counts the sources made, not those playing, so an empty pool at the limit
        // means that all are in use.
        if (curryAudio == maxAudio) return;
        soundPlayers.push_back(NewSource("soundSource"));
        ++curryAudio;
    }
    const float length = clip->length;
    Ref<AudioSource> soundPlayer = soundPlayers.front();
    soundPlayers.pop_front();
    soundPlayer->Owner().Active(true);
    soundPlayer->Play(clip);
    StartRoutine(&SoundManager::Back, soundPlayer, length);
}

Routine SoundManager::Back(Ref<AudioSource> source, float seconds) {
    co_await RealSeconds(seconds);
    soundPlayers.push_back(source);
    source->Owner().Active(false);
}

void SoundManager::PlayOn(Ref<AudioSource>& source, Asset<Sound> clip, const char* name) {
    if (!gameSound) return;
    if (!source) source = NewSource(name);
    source->Play(clip);
}

void SoundManager::Skill(int id) {
    if (id == 0) PlayOn(lightSource, clip_Skill_0);
    if (id == 1) PlayOn(weightSource, clip_Skill_1);
    if (id == 2) PlayOn(cycleSource, clip_Skill_2);
}

void SoundManager::HitEnemy(int index) {
    PlaySound(clips_Hit.at((index != 0 ? 2 : 0) + Random::Range(0, 2)));
}

void SoundManager::Repeat(Pace& pace, Effect effect) {
    // Only the call that raises the count from 0 starts a routine; later ones just lengthen its
    // run. Of eight calls in quick succession, the first starts it, four wait and three are
    // dropped.
    if (pace.count < kMostRepeats && ++pace.count == 1) StartRoutine(&SoundManager::PlayPaced, &pace, effect);
}

Routine SoundManager::PlayPaced(Pace* pace, Effect effect) {
    for (; pace->count > 0; --pace->count) {
        (this->*effect)();
        co_await Wait(pace->clock, pace->gap);
    }
}

void SoundManager::RingStart() {
    StartRoutine(&SoundManager::Rattle, clips_Build, kRingStartSounds);
}
void SoundManager::RingDown() {
    StartRoutine(&SoundManager::Rattle, clips_Hit, kRingDownSounds);
}

// The list is taken by value, so the routine owns its copy across the waits. At 0.07 seconds
// apart, 38 sounds take about 2.7 seconds, and those that find no free source are lost.
Routine SoundManager::Rattle(std::vector<Asset<Sound>> clips, int count) {
    for (int i = 0; i < count; ++i) {
        PlaySound(Random::Pick(clips));
        co_await RealSeconds(kRattleGap);
    }
}

}  // namespace talvor
