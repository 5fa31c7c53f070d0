/*
 * Turns the hero's contact with a bridge into a move to the next room or a payment towards it.
 * Each of the two rooms calls Init, which binds it to the side it lies on; until then OpenDoor
 * ignores that side. Contact leads to OpenDoor, which sets the current room or starts MinusCoin. A
 * payment goes to the saved room entry first and then through the RoomModel back to every bridge
 * of that room, so all their signs agree. The keeper follows separate flags, which UpdateKeeper
 * compares with what stands there.
 */
#include "world/map/door.h"

#include "core/bars/bar_manager.h"
#include "core/hud/skill_msg_ui.h"
#include "core/pool/game_object_pool.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "core/text/number2_string_utils.h"
#include "core/text/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/text/world_text.h"
#include "shop/analytics/upload_tool.h"
#include "shop/analytics/uxm_tool.h"
#include "shop/gifts/home_ad_button.h"
#include "shop/panels/revivew_tool.h"
#include "world/hub/npc_manager.h"
#include "world/map/room_model.h"

namespace talvor {
namespace {

constexpr int kInstalments = 12;
constexpr float kTickSeconds = 0.1f;
constexpr int kLastRoomWithFreeSpin = 6;
constexpr float kWheelSetBack = 1.5f;

void ReportSpent(int kind, int coins) {
    if (coins > 0) UXMTool::UploadCommonChange(commonChiangedEnum::关卡解锁, kind, false, coins);
}

}  // namespace

ENGINE_COMPONENT(Door);

void Door::Init(Vec3 roomPosition, const RoomData& room, Ref<RoomModel> roomModel) {
    // The bool serves as the index, so `sides` needs two elements; `at` throws otherwise.
    Side& side = sides.at(IsAhead(roomPosition));
    // Keeps the address, not a copy, so later payments are seen here. The entry must stay where it
    // is for as long as the door uses it.
    side.room = &room;
    side.roomModel = roomModel;
    // Its sign is read from the world, and fades where a control of the HUD or a side of the screen would cut it.
    if (BarManager::_instance)
        for (const Ref<WorldText>& text : {side.text_price, side.text_percent})
            BarManager::_instance->FadeWithLabels(*text);
    ShowLock(side, room.isunlocked());
    if (!side.unlocked) ShowProgress(side);
    inited = true;
    UpdateKeeper();
}

void Door::UpdateCoin(int id) {
    for (const Side& side : sides)
        if (side.room && side.room->id == id) ShowProgress(side);
}

void Door::Unlock(int id) {
    for (Side& side : sides)
        if (side.room && side.room->id == id) ShowLock(side, true);
}

bool Door::IsAhead(Vec3 point) const {
    // The sign of the dot product tells the side. With the door at z 10 facing +z, a room at z 40
    // gives 30 and is side 1; a point level with the door gives 0 and counts as behind.
    return glm::dot(point - Position(), Owner().Forward()) > 0;
}

void Door::ShowProgress(const Side& side) {
    const RoomData& room = *side.room;
    side.text_price->Value(Number2StringUtils::FormatCurrency(room.need - room.curry, 2));
    // The cast comes before the division, which would otherwise drop the fraction: 300 of 1200
    // shows 25%, with 900 left to pay.
    side.text_percent->Value(F2(float(room.curry) / float(room.need) * 100) + "%");
}

void Door::ShowLock(Side& side, bool unlocked) {
    side.unlocked = unlocked;
    side.rootCollider->Active(!unlocked);
    // As a trigger it lets the hero through but still reports contact. A side that has had no Init
    // counts as locked and keeps it solid.
    Owner().Get<BoxCollider>()->Trigger(sides.at(0).unlocked && sides.at(1).unlocked);
}

void Door::OnContactEnter(Collider& other) {
    // Negated because he heads for the far side: coming from behind, he opens side 1.
    if (other.HasTag("Player")) OpenDoor(!IsAhead(other.Position()));
}

void Door::OnContactLeave(Collider& other) {
    if (!other.HasTag("Player")) return;
    // Payment stops before the side is chosen. Here it is the side he now stands on, so turning
    // back makes his old room the current one again.
    StopRoutine(&Door::MinusCoinBack);
    StopRoutine(&Door::MinusCoinFront);
    OpenDoor(IsAhead(other.Position()));
}

void Door::OpenDoor(bool back) {
    const Side& side = sides.at(back);
    if (!side.room) return;  // The room builder has not come this far yet.
    // The check covers both sides, so a second contact can't start another routine and charge him
    // twice.
    if (side.unlocked)
        GameManager::instance->currentRoom(side.room->id);
    else if (!Paying())
        StartRoutine(back ? &Door::MinusCoinBack : &Door::MinusCoinFront);
}

Routine Door::MinusCoin(bool back) {
    const Side& side = sides.at(back);
    // At least 1, or a price below 12 would give instalments of 0 and the loop would never
    // advance.
    const int step = std::max(side.room->need / kInstalments, 1);
    while (side.room->curry < side.room->need) {
        // Read afresh at each tick, since Pay moves the saved amount. A price of 1205 takes twelve
        // payments of 100 and a last one of 5.
        const int rest = side.room->need - side.room->curry, due = std::min(step, rest);
        if (SetInfo::Coin_Count() < due) {
            PayShort(side);
            co_return;
        }
        Pay(side, due);
        // `rest` dates from before the payment, so equality means that this one settled the price.
        if (due == rest) {
            Celebrate(back, rest);
            co_return;
        }
        ShowPayment(side, due);
        co_await Seconds(kTickSeconds);
    }
}

void Door::Pay(const Side& side, int coins) {
    // Found before the coins are spent, so the spending can't change the answer.
    const int kind = UXMTool::CoinKind(coins);
    SetInfo::Cost_Coin(coins);
    SetInfo::AddRoomCoin(side.room->id, coins);
    SoundManager::instance()->AddCoin();
    ReportSpent(kind, coins);
}

void Door::PayShort(const Side& side) {
    // Together they are less than one instalment.
    const int free = int(SetInfo::Coin_Free()), paid = int(SetInfo::Coin_Paied());
    SetInfo::AddRoomCoin(side.room->id, free + paid);
    SetInfo::Cost_Coin(free + paid);
    ShowPayment(side, free + paid);
    SkillMsgUI::_instance->ShowSkill(LanguageManager::GetTextByKey(LanguageKey::金币不足));
    if (GameManager::instance->HomeAd) GameManager::instance->HomeAd->ShowCoin();
    ReportSpent(UXMTool::kFreeCoins, free);
    ReportSpent(UXMTool::kPaidCoins, paid);
}

void Door::ShowPayment(const Side& side, int coins) {
    side.particle->Play();
    if (coins > 0) SkillMsgUI::_instance->ShowCoin(side.rootCollider);
    side.roomModel->UpdateCoin();
}

void Door::Celebrate(bool back, int rest) {
    // The hero stands on the side opposite the one he paid for.
    const Side &side = sides.at(back), &heroSide = sides.at(!back);
    const RoomData& room = *side.room;
    // Reaches ShowLock on each bridge of the room, this one included, and so drops the barrier.
    side.roomModel->Unlock();
    if (unlockEffect) GameObjectPool::instance->ShowFor(2, unlockEffect, side.rootCollider->Position());
    SkillMsgUI::_instance->ShowSkill(LanguageManager::GetTextByKey(LanguageKey::解锁成功));
    UploadTool::UploadEvent(UploadType::unlock_gq_, room.id);
    SetInfo::NewRoomID(SetInfo::NewRoomID() + 1);
    if (room.id <= kLastRoomWithFreeSpin) {
        SetInfo::FreeRole = true;
        // Moves away from the bridge on the hero's side: against the door's forward when side 1
        // was bought, along it for side 0.
        const Vec3 setBack = Owner().Forward() * (back ? -kWheelSetBack : kWheelSetBack);
        if (const auto hub = NPCManager::instance)
            hub->ShowRoleNPC(heroSide.rootCollider->Position() + setBack, side.rootCollider->Rotation());
    }
    if (room.id > 1 && SetInfo::NewRoomID() > 2) RevivewTool::_instance->RequestReviwe();
    if (back)
        Log("解锁成功1");
    else
        Log("解锁成功2：{}已经扣除{}解锁需要{}", rest, room.need, room.curry);
}

void Door::ShowDoor(bool show) {
    showDoor = show;
    UpdateKeeper();
}

void Door::UpdateKeeper() {
    const auto pool = GameObjectPool::instance;
    if (!pool) return;
    // Init, ShowDoor, OnEnable and OnDisable may come in any order; the keeper appears with
    // whichever completes the conditions. Repeated calls change nothing.
    const bool wanted = inited && npcPrefab && showDoor && Live();
    if (wanted && !npcModel) {
        npcModel = pool->CreateObject(npcPrefab.Name(), npcPrefab, npcPoint->Position(), npcPoint->Rotation());
    } else if (!wanted && npcModel) {
        pool->CollectObject(npcModel);
        // Cleared so that the next showing takes a keeper from the pool again.
        npcModel = nullptr;
    }
}

}  // namespace talvor
