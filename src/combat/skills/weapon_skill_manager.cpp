/*
 * Keeps the skills of the worn items in step with the equipment. When the ids in the worn slots
 * change, `Rebuild` sets up the weapon's button, then clears the passive values in `PlayerMessage`
 * and lets the clothes and ring slots write theirs again. Rebirth and ward raise no value when put
 * on: they listen for blows and release themselves once they have cooled down. Their clocks and
 * those of the weapons' skills live in the manager, so taking an item off and putting it on again
 * does not reset a wait.
 */
#include "combat/skills/weapon_skill_manager.h"

#include "combat/hero/player_controller.h"
#include "combat/hero/player_message.h"
#include "combat/skills/skill_releaser.h"
#include "core/events/event_manager.h"
#include "core/hud/skill_msg_ui.h"
#include "core/run/game_manager.h"
#include "core/text/language_manager.h"
#include "core/text/strings.h"
#include "engine/core/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/skills/skill_message.h"
#include "items/store/equipment_manager.h"

namespace talvor {
namespace {

using namespace skill_id;

/// Null when the slot is empty or its item's skill has no record.
const ActiveSkillData* SkillIn(int place) {
    const OwnedItem& item = EquipmentManager::equipmentInClothing.at(place);
    return item && item->skillID > 0 ? SkillMessage::GetActiveSkillByID(item->skillID) : nullptr;
}

// One id for each slot from weapon to right ring, with 0 for an empty one, so the position in the
// list tells the slot and a plain comparison finds any swap.
std::vector<int> WornIds() {
    std::vector<int> ids;
    for (int place = slot::kWeapon; place <= slot::kRightRing; ++place) {
        const OwnedItem& item = EquipmentManager::equipmentInClothing.at(place);
        ids.push_back(item ? item->id : 0);
    }
    return ids;
}

}  // namespace

ENGINE_COMPONENT(WornSkillButton);
ENGINE_COMPONENT(WeaponSkillItem);
ENGINE_COMPONENT(WeaponSkillManager);

void WornSkillButton::OnCreate() {
    lockUI->Get<Button>()->OnClick.Add(this, &WornSkillButton::ShowUnlockMsg);
}

void WornSkillButton::ShowUnlockMsg() {
    // The message is empty while the skill is unlocked, and a tap then does nothing.
    if (!unlockMessage.empty()) SkillMsgUI::_instance->ShowSkill(unlockMessage);
}

void WornSkillButton::ShowIcon(const ActiveSkillData& data) {
    icon->sprite = mask->sprite = Load<Sprite>(data.IconPath());
}

void WornSkillButton::ShowLocked(const ActiveSkillData& data, const std::string& equipName) {
    const std::string& quality = LanguageManager::GetTextByKey(LanguageKey::装备品质_0, int(data.unlockQuality));
    // Only the label on the button loses its tags; `unlockMessage` keeps those its texts carry.
    Lock(StripTags(Replace(LanguageManager::GetTextByKey(LanguageKey::技能解锁0), "@@", quality)));
    text_Msg->Value("");
    const std::string& advice = LanguageManager::GetTextByKey(LanguageKey::技能解锁1);
    unlockMessage = Replace(Replace(advice, "@0@", equipName), "@1@", quality);
}

void WornSkillButton::ShowUnlocked(const std::string& caption) {
    Unlock();
    text_Msg->Value(caption);
    unlockMessage.clear();
}

void WornSkillButton::Release(const ActiveSkillData& data) const {
    SkillReleaser::_instance->ReleaseSkill(skillID, data.value_range.at(skillLevel), data.value_damage.at(skillLevel),
                                           data.value_duration.at(skillLevel));
}

// The skills of clothes and rings.

void WeaponSkillItem::Init(bool unlockd, int level, const ActiveSkillData& data, const std::string& equipName) {
    Log("显示:{}", unlockd);
    // Comes first, while `skillID` still names the previous skill: its clock is saved and its
    // listener removed before the new skill moves in.
    PutAway();
    skill = &data;
    skillLevel = level;
    skillID = data.skillID;
    Owner().Active(true);
    ShowIcon(data);
    if (unlockd)
        ShowUnlocked(Caption());
    else
        ShowLocked(data, equipName);
    skill0_Timer->Value("");
    UpdateAttributes();
}

std::string WeaponSkillItem::Caption() const {
    return fmt::format("{}\r\n(Lv.{})", skill->SkillName(), skillLevel);
}

void WeaponSkillItem::ShowCaption(const std::string& equipName) {
    // An emptied slot keeps its old `skill` pointer, and one never filled has none, so `skillID`
    // decides whether there is a caption to write.
    if (!skillID) return;
    if (lockUI->Active())
        ShowLocked(*skill, equipName);
    else
        text_Msg->Value(Caption());
}

void WeaponSkillItem::Init() {
    PutAway();
    Owner().Active(false);
    // An id of 0 marks the slot as empty for `ShowCaption`, `KeptClock` and `YieldsToFirstRing`.
    skillLevel = skillID = 0;
    Log("隐藏");
}

void WeaponSkillItem::PutAway() {
    EventManager::Instance().RemoveEventListener(GameEventType::Player_TakeDamage, this,
                                                 &WeaponSkillItem::OnPlayerTakeDamage);
    if (float* clock = KeptClock()) *clock = timer;
    // A ward ends with the item that gave it, or it would go on protecting a hero who no longer
    // wears it.
    if (skillID == kWard && PlayerController::_instance) PlayerController::_instance->DefEnd();
    cooling = skillReady = false;
}

// Null for a skill without a clock, which is what sends `UpdateAttributes` on to the passive
// values.
float* WeaponSkillItem::KeptClock() const {
    if (skillID == kRebirth) return &weaponSkillManager->skill_1004;
    return skillID == kWard ? &weaponSkillManager->skill_1005 : nullptr;
}

void WeaponSkillItem::UpdateAttributes() {
    if (const float* clock = KeptClock()) {
        coolTimer = skill->value_cooling.at(skillLevel);
        timer = *clock;
        ShowMask(true);
        // A locked skill listens for blows as well, but it does not cool down, and `AutoRelease`
        // turns it away while `skillReady` is false.
        cooling = !lockUI->Active();
        return EventManager::Instance().AddEventListener(GameEventType::Player_TakeDamage, this,
                                                         &WeaponSkillItem::OnPlayerTakeDamage);
    }
    // Assigns and does not add, so two slots with one skill would not sum up. The value's type is
    // left open because some stats take a whole count and others a fraction.
    const auto set = [this](auto& stat, auto value, std::string_view what) {
        stat = value;
        LogError("被动技能 {}{}{}", skill->skillNames.at(0), what, FormatGeneral(value));
    };
    // What a column means depends on the skill: `value_range` is the chance to dodge, stun, kill
    // at once or double gold, and `value_damage` the number of blades or bounces. A locked slot
    // gets here with level 0 and writes entry 0.
    const float chance = skill->value_range.at(skillLevel);
    const int count = ToInt(skill->value_damage.at(skillLevel));
    switch (skillID) {
        case kDodge: return set(PlayerMessage::Skill_Equi_Elude, chance, " 激活：躲避");
        case kHeavyBlades: return set(PlayerMessage::Skill_Equi_Knife_Size, count, " 激活：刀锋");
        case kGoldTouch: return set(PlayerMessage::Skill_Equi_Gold_Percent, chance, " 激活：点金之术");
        case kBounces: return set(PlayerMessage::Skill_Equi_Bounce_Enemy, count, " 激活：弹射");
        case kRingBlades: return set(PlayerMessage::Skill_Equi_Talvor_Size, count, " 激活：剑气");
        case kInstantKill: return set(PlayerMessage::Skill_Equi_Seckill, chance, " 激活：秒杀概率");
        case kStun:
            PlayerMessage::Skill_Equi_Stun_Percent = chance;
            return set(PlayerMessage::Skill_Equi_Stun_Timer, skill->value_duration.at(skillLevel),
                       fmt::format(" 激活：眩晕概率{},时长", FormatGeneral(chance)));
        default: return;
    }
}

void WeaponSkillItem::OnPlayerTakeDamage(int64_t hp, int64_t hurt) {
    // The ward answers any blow, rebirth only one that would take the last health: at 50 health a
    // hurt of 50 sets it off and one of 49 does not.
    if (skillID == kWard || hurt >= hp) AutoRelease();
}

void WeaponSkillItem::AutoRelease() {
    if (!skillReady || !GameManager::instance->IsPlaying()) return;
    // The hero announces a blow before he takes it, so this very one does no harm.
    if (skillID == kRebirth) PlayerMessage::Skill_Equi_invincible = true;
    // Cleared before the release, so a further blow cannot fire the skill again until `OnCooled`
    // sets it.
    skillReady = false;
    StartCooling();
    Release(*skill);
}

// The weapon's skill.

void WeaponSkillManager::OnCreate() {
    // The base connects the tap on the lock, which this override would otherwise drop.
    WornSkillButton::OnCreate();
    button->OnClick.Add(this, &WeaponSkillManager::ReleaseSkill);
    EquipmentManager::OnItemUpdate.Add(this, &WeaponSkillManager::EquipmentListener);
    LanguageManager::OnLanguageConfigFinish.Add(this, &WeaponSkillManager::ShowCaptions);
    Rebuild();
}

void WeaponSkillManager::EquipmentListener(const std::string&, int) {
    // A rebuild ends rage and ward, which picking up loot must not do.
    if (WornIds() != wornIds_) Rebuild();
}

void WeaponSkillManager::Rebuild() {
    wornIds_ = WornIds();
    UpdateActiveSkill();
    UpdatePassivitySkill();
}

std::string WeaponSkillManager::Caption() const {
    return fmt::format("{}(Lv.{})", currentSkill->SkillName(), skillLevel);
}

void WeaponSkillManager::ShowCaptions() {
    const auto& worn = EquipmentManager::equipmentInClothing;
    // Level 0 stands for a locked weapon skill. `currentSkill` came from the weapon slot at the
    // last rebuild, so the slot is taken to be filled here.
    if (currentSkill && skillLevel == 0)
        ShowLocked(*currentSkill, worn[slot::kWeapon]->equName());
    else if (currentSkill)
        text_Msg->Value(Caption());
    for (const int place : {slot::kClothes, slot::kLeftRing, slot::kRightRing})
        if (worn[place]) skillItem.at(place)->ShowCaption(worn[place]->equName());
}

// Goes by `currentSkill`, because a `skillID` of 0 means rage as well as no skill at all. The
// fields' numbers are not the ids: wave, 1001, keeps its time in `skill_2000`, and rain, 1002, in
// `skill_3000`.
float* WeaponSkillManager::KeptClock() {
    switch (currentSkill ? currentSkill->skillID : 0) {
        case kRage: return &skill_1000;
        case kWave: return &skill_2000;
        case kRain: return &skill_3000;
        default: return nullptr;
    }
}

float WeaponSkillManager::GetCoolTime(float value) {
    const float* clock = KeptClock();
    return clock ? *clock : value;
}

void WeaponSkillManager::SaveCoolTime() {
    if (float* clock = KeptClock()) *clock = timer;
}

void WeaponSkillManager::UpdateActiveSkill() {
    // Has to run before `currentSkill` changes, since the old skill decides which clock receives
    // the time.
    SaveCoolTime();
    StopRageCountdown();
    // Runs on every rebuild, so rage also ends when only a ring was changed.
    SkillReleaser::CanelRage();
    currentSkill = SkillIn(slot::kWeapon);
    uiRoot->Active(currentSkill != nullptr);
    if (!currentSkill) return;

    const Equipment& weapon = *EquipmentManager::equipmentInClothing[slot::kWeapon];
    // Rage, wave and rain become 0, 1 and 2, the numbers the releaser expects for a weapon. The
    // slots of clothes and rings pass on the full id.
    skillID = currentSkill->skillID - kRage;
    // Counts the steps of quality above `蓝`: that quality and those below it give level 0, which
    // is locked, and the next one up gives level 1.
    skillLevel = std::max(int(weapon.quality) - int(EquipmentQuality::蓝), 0);
    timer = GetCoolTime(0);
    ShowIcon(*currentSkill);
    if (skillLevel == 0) return ShowLocked(*currentSkill, weapon.equName());
    ShowUnlocked(Caption());
    coolTimer = currentSkill->value_cooling.at(skillLevel);
    // Goes on from the kept clock set above. Time spent with another weapon does not count towards
    // the wait.
    cooling = true;
    ShowMask(true);
}

void WeaponSkillManager::ReleaseSkill() {
    // Outside play the tap only shows a message, and the cool-down is not spent.
    if (!GameManager::instance->IsPlaying()) return SkillMsgUI::_instance->ShowSkill(NamedText("Skill_NotWhileFlying"));
    StartCooling();
    if (currentSkill->skillID == kRage) {
        StartRageCountdown(ToInt(currentSkill->value_duration.at(skillLevel)));
        Log("释放1技能{}", mTimer);
    }
    Release(*currentSkill);
    Log("释放1技能,当前等级:{}，当前技能范围:{}", skillLevel, FormatGeneral(currentSkill->value_range.at(skillLevel)));
}

void WeaponSkillManager::UpdatePassivitySkill() {
    using Sheet = PlayerMessage;
    // The slots below write only what their own skill raises, so the value of an item just taken
    // off would stay if it were not cleared here.
    Sheet::Skill_Equi_Knife_Size = Sheet::Skill_Equi_Bounce_Enemy = Sheet::Skill_Equi_Talvor_Size = 0;
    Sheet::Skill_Equi_Elude = Sheet::Skill_Equi_Gold_Percent = Sheet::Skill_Equi_Seckill = 0;
    Sheet::Skill_Equi_Stun_Percent = Sheet::Skill_Equi_Stun_Timer = 0;
    Sheet::Skill_Equi_invincible = false;

    // The left ring has to come before the right one, which is compared with what the left slot
    // holds by then.
    for (const int place : {slot::kClothes, slot::kLeftRing, slot::kRightRing}) {
        const OwnedItem& item = EquipmentManager::equipmentInClothing[place];
        const ActiveSkillData* data = SkillIn(place);
        const int level = data ? data->LevelAt(item->quality) : 0;
        if (!data || (place == slot::kRightRing && YieldsToFirstRing(data->skillID, level)))
            skillItem.at(place)->Init();
        else
            skillItem.at(place)->Init(level > 0, level, *data, item->equName());
    }
}

/// Two rings with one skill never add up: the higher level counts, and the first ring on a tie.
bool WeaponSkillManager::YieldsToFirstRing(int id, int level) {
    WeaponSkillItem& first = *skillItem.at(slot::kLeftRing);
    if (first.skillID != id) {
        Log("被动技能，戒指技能不同");
        return false;
    }
    Log("被动技能，戒指技能相同");
    // With the left ring at level 2 and the right one at 2, the right one is hidden; with 1
    // against 3, the left one is.
    if (first.skillLevel >= level) {
        Log("被动技能，前一个戒指等级较高");
        return true;
    }
    Log("被动技能，当前戒指等级高");
    // Emptying the left slot saves its clock, from which the right ring then goes on. A passive
    // value it has written stays in the sheet, but the caller's `Init` for the right ring
    // overwrites it at once.
    first.Init();
    return false;
}

}  // namespace talvor
