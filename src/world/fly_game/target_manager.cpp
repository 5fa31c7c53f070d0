/*
 * Builds the course of rings in batches, judges each pass and runs the countdown. A ring calls
 * back into Trigger, which ends the play if the ring is out of turn; otherwise it pays the reward,
 * clears the scenery beside that ring and moves on to the next. Rings, islands, stones and rewards
 * are queues filled in step, one island, five stones and one reward to a ring, so their fronts
 * belong together as long as CreateRing and Trigger keep that ratio.
 */
#include "world/fly_game/target_manager.h"

#include "core/effects/bezier_utils.h"
#include "core/pool/game_object_pool.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/number2_string_utils.h"
#include "engine/physics/collider.h"
#include "engine/render/ribbons.h"
#include "engine/text/world_text.h"
#include "world/sky/scenery.h"

namespace talvor {
namespace {

constexpr Vec3 kCourseStart{0, 0, 150};
constexpr int kRingsPerBatch = 10, kStonesPerRing = 5;
constexpr float kLeastSpeed = 30;  // That the countdown allows.
constexpr float kOvershoot = 20;
constexpr float kBuildAhead = 800, kSecondsBetweenBuilds = 1.5f;
constexpr Vec3 difSize{0.6f, 1, 0.6f};
constexpr float kChestHeight = 1.2f, kEffectSeconds = 2;
constexpr int kGuidePoints = 16;
constexpr float kHurrySeconds = 1;
constexpr Color kHurryColor = Color::Hex(0xFF8A70);

// The result is a multiple of 20: for a room id of 12 it is 2 * (252 - 2) = 500.
int getcoin() {
    return 2 * (21 * SetInfo::NewRoomID() - SetInfo::NewRoomID() % 10);
}

int getgem() {
    return 2 * SetInfo::NewRoomID();
}

void CollectFirst(std::deque<Ref<Object>>& objects) {
    GameObjectPool::instance->CollectObject(objects.at(0));
    objects.pop_front();
}

}  // namespace

ENGINE_COMPONENT(TargetObject);
ENGINE_COMPONENT(GiftItem);
ENGINE_COMPONENT(TargetManager);

void FlyReward::AddGift() const {
    // The order must match FlyReward::Kind, since id picks the function; at() throws on an id
    // outside the four.
    constexpr std::array kAdders{&FlyGame::AddCoin, &FlyGame::AddGem, &FlyGame::AddSmallKey, &FlyGame::AddBigKey};
    (*FlyGame::_instance.*kAdders.at(id))(count);
}

void TargetObject::OnContactEnter(Collider& other) {
    // It is spent at once: until the pool has taken it, it must not count a second time.
    if (const auto passed = std::exchange(TriggerCallback, nullptr))
        passed(index, Distance(Position(), other.Position() + other.Owner().Up() * kChestHeight));
    GameObjectPool::instance->CollectObject(Owner());
}

void GiftItem::Show(int index, int count) {
    icon->sprite = sprites.at(index);
    countLabel->Value(Number2StringUtils::FormatCurrency(count, 2));
}

void TargetManager::OnCreate() {
    _instance = this;
    ringPrefab_ = Load<Template>("other/Ring point");
    ground = Load<Template>("Ground/6");
    hitFX = Load<Template>("other/RingTrigger");
    hitFXMax = Load<Template>("other/RingTriggerMax");
}

void TargetManager::OnFirstFrame() {
    player = FindObject("Player");
    FlyGame::_instance->OnScoreChanged.Add(this, &TargetManager::ChangeScores);
    FlyGame::_instance->OnStatusChanged.Add(this, &TargetManager::ChangeStatus);
}

void TargetManager::OnFrame() {
    if (!targetTrans.empty()) {
        const Object& next = *targetTrans.front();
        // A ring left more than 20 behind along z counts as missed and ends the play.
        if (player->Position().z - next.Position().z > kOvershoot) {
            FlyGame::_instance->GameOver();
        } else {
            nextFX->Position(next.Position());
            nextFX->Rotation(next.Rotation());
        }
    }
    createTimer += Clock::Delta();
    if (createTimer <= kSecondsBetweenBuilds) return;
    // Subtracting keeps the remainder: after 1.52 s, 0.02 s already count towards the next check.
    createTimer -= kSecondsBetweenBuilds;
    if (Distance(player->Position(), lastPos) < kBuildAhead) CreateRing();
}

void TargetManager::OnLateFrame() {
    guide->points.clear();
    if (targetTrans.empty() || FlyGame::_instance->mStatus == FlyStatus::end) return;
    // TargetObject measures a pass from a point kChestHeight above his position, so the line ends
    // that much below the ring's centre: following it takes his chest through the middle.
    const Vec3 from = player->Position(), to = targetTrans.front()->Position() - kUp * kChestHeight;
    const Vec3 control = from + player->Forward() * Distance(from, to) * 0.15f;
    for (int i = 0; i <= kGuidePoints; ++i)
        guide->points.push_back(BezierUtils::CalculateCubicBezierPoint(float(i) / kGuidePoints, from, control, to));
}

void TargetManager::CreateNewRing() {
    GameObjectPool& pool = *GameObjectPool::instance;
    pool.Clear(ringPrefab_->Name());
    pool.Clear(ground->Name());
    for (const Asset<Template>& stone : stones) pool.Clear(stone->Name());
    // Emptied along with the pool; OnFrame would take a leftover front ring for the next one.
    for (auto* objects : {&targetTrans, &grounds, &stonesArray}) objects->clear();
    rewards.clear();
    triggerSize = buildSize = 0;
    lastPos = kCourseStart;
    CreateRing();
    // Needs the batch just built, as it reads the first reward.
    UpdateRewardShow();
}

void TargetManager::CreateRing() {
    for (int i = buildSize; i < buildSize + kRingsPerBatch; ++i) {
        // Gaps and time limits grow along the course: ring 1 is 104 beyond ring 0 and allows about
        // 3.5 s, ring 10 is 122 beyond ring 9 and allows about 4.1 s.
        const float gap = float(102 + 2 * i);
        const Vec3 direction = RandomSideways();
        const Vec3 place = lastPos + kForward * gap + direction * float(Random::Range(i + 10, i + 20));
        const Ref<Object> ring = GameObjectPool::instance->CreateObject(ringPrefab_->Name(), ringPrefab_, place);
        ring->LookAt(std::exchange(lastPos, place));
        AddModel(*ring);
        AddStone(*ring);

        TargetObject& target = *ring->Get<TargetObject>();
        target.TriggerCallback = [this](int id, float distance) { Trigger(id, distance); };
        target.index = i;
        targetTrans.push_back(ring);
        AddReward(i, gap / kLeastSpeed);
    }
    buildSize += kRingsPerBatch;
}

void TargetManager::AddModel(const Object& ring) {
    const Ref<Object> island = TakeIsland(ground);
    island->Position(RandomPointAround(ring));
    island->Scale(difSize * Random::Range(0.3f, 1.2f));
    grounds.push_back(island);
}

void TargetManager::AddStone(const Object& ring) {
    for (int i = 0; i < kStonesPerRing; ++i) stonesArray.push_back(TakeStone(stones, ring));
}

void TargetManager::AddReward(int index, float seconds) {
    const int number = index + 1;
    // Later lines override earlier ones: rings 1 to 4 pay coins, ring 5 pays gems, and ring 10
    // pays gems unless the draw is 7 or more, when 9 gives a big key and the rest a small one.
    FlyReward reward{FlyReward::kCoins, getcoin(), seconds};
    if (number % 5 == 0) reward = {FlyReward::kGems, getgem(), seconds};
    if (number % 10 == 0)
        if (const int draw = Random::Range(0, 10); draw >= 7)
            reward = {draw == 9 ? FlyReward::kBigKey : FlyReward::kSmallKey, 1, seconds};
    rewards.push_back(reward);
}

void TargetManager::Trigger(int id, float distance) {
    // Rings must be taken in order: with index 3 due, touching index 4 ends the play and pays no
    // reward.
    if (id != triggerSize) return FlyGame::_instance->GameOver();
    triggerSize = id + 1;
    GameObjectPool::instance->ShowFor(kEffectSeconds, distance <= centerDis ? hitFXMax : hitFX,
                                      player->Position() + kUp * kChestHeight, player->Rotation());
    SoundManager::instance()->AddCoin();
    SoundManager::instance()->PlaySound(clip_pass);
    CollectFirst(grounds);
    for (int i = 0; i < kStonesPerRing; ++i) CollectFirst(stonesArray);
    rewards.at(0).AddGift();
    // The ring is only dropped from the queue here; TargetObject returns it to the pool once this
    // call is over.
    targetTrans.pop_front();
    rewards.pop_front();
    if (rewards.empty()) CreateRing();  // Far along the course one gap is longer than the look ahead.
    // By now the queue must start with the next ring's reward, because ChangeScores, bound to the
    // score event, takes the new time limit from it.
    FlyGame::_instance->AddScore();
    UpdateRewardShow();
}

void TargetManager::UpdateRewardShow() {
    rewardItem->Show(rewards.at(0).id, rewards.at(0).count);
}

void TargetManager::ChangeScores() {
    timer = rewards.at(0).timer;
}

void TargetManager::ChangeStatus(FlyStatus status) {
    // Ends the countdown of the status before, so that a stale one cannot finish a new play.
    StopRoutines();
    text_Timer->Value("");
    if (status == FlyStatus::fly) StartRoutine(&TargetManager::Countdown);
}

Routine TargetManager::Countdown() {
    // Counts in the member, not in a local, so ChangeScores can renew it while the routine waits.
    // Even after zero has been shown, a renewal before the next check keeps the play going.
    for (timer = maxTime; timer > 0;) {
        timer -= Clock::Delta();
        text_Timer->Value(F1(std::max(timer, 0.0f)));
        text_Timer->color = timer < kHurrySeconds ? kHurryColor : kWhite;
        co_await NextFrame();
    }
    FlyGame::_instance->GameOver();
}

}  // namespace talvor
