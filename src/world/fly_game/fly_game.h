#pragma once

#include "core/prelude.h"

namespace engine {
class Particles;
}

namespace talvor {

enum class FlyStatus { idle, fly, fight, end, win };

/// One play of the ring flight after another: its state, and its winnings until they are credited.
class FlyGame : public Behaviour {
public:
    static inline Ref<FlyGame> _instance;

    Ref<Particles> flyfx;
    FIELDS(flyfx);

    FlyStatus mStatus = FlyStatus::idle;
    Event<FlyStatus> OnStatusChanged;  ///< In the frame after the change.
    void StartFly();
    void GameOver();
    /// Back to the start, with a new course.
    void Readly();

    int coinCount = 0, gemCount = 0, smallKeyCount = 0, bigKeyCount = 0;
    /// In that order.
    std::array<int, 4> Winnings() const { return {coinCount, gemCount, smallKeyCount, bigKeyCount}; }
    Event<> OnScoreChanged;
    void AddCoin(int count);
    void AddGem(int count);
    void AddSmallKey(int count);
    void AddBigKey(int count);
    void AddScore() { OnScoreChanged(); }
    void AddDouble();
    /// Credits the winnings and clears them, and reports the play if that has not been done.
    void AddGift();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnQuit() override;

private:
    void OnCreate() override { _instance = this; }
    void EnterStatus();
    int PlayKind() const { return playCount < 2 ? 1 : 2; }

    FlyStatus lastStatus = FlyStatus::end;
    Ref<Object> player;
    float tempTime = 0;  ///< When the flight began.
    int playCount = 0;
    int tempcount = -1;  ///< The play whose end has been reported.
    bool watchVideo = false;
};

/// The launch pad of the course: flying over it starts the play.
class NPCFly : public Behaviour {
public:
    void OnContactEnter(Collider& other) override;
};

}  // namespace talvor
