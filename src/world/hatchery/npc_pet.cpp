/*
 * Runs the nests of the hatchery: loads and checks their record, counts the seconds of each egg,
 * and trades eggs from the bag for hatched pets. A tick each second adds to the progress, and the
 * wall clock corrects it at load, on enable and when the focus returns. spwanPets holds the saved
 * state and eggs the models under the same index; a nest with an egg must have its model, because
 * the tick uses it without asking.
 */
#include "world/hatchery/npc_pet.h"

#include "core/bars/bar_manager.h"
#include "core/panels/ui_manager.h"
#include "core/save/saved.h"
#include "core/save/time_manager.h"
#include "core/text/language_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "items/screens/item_frame.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/uxm_tool.h"
#include "world/hatchery/egg_model.h"
#include "world/pets/pet_manager.h"

namespace talvor {
namespace {

constexpr const char* kSaveKey = "PetSpwanerMessage";
constexpr float kLabelHeight = 3.1f;

bool IsSound(const PetSpwaner& record) {
    // Empty nests pass; one egg with an unknown id or a start time out of range fails the whole
    // record.
    return std::ranges::all_of(record.spwanPets, [](const SpwanPet& nest) {
        const bool isEgg = nest.id >= item_id::kEggs && EquipmentManager::GetEquipmentDataByID(nest.id);
        return !nest.HasEgg() || (isEgg && nest.startTime >= 0 && nest.startTime <= DateTime::kMaxTicks);
    });
}

float SecondsSinceStart(const SpwanPet& nest) {
    return float(TimeManager::GetOfflineTimeToInt(nest.startTime));
}

const std::string& ReportedName(int id) {
    // Reports use the Simplified Chinese name whatever language the game is shown in.
    return ItemFrame::Definition(id).name.at(LanguageManager::kSimplifiedChinese);
}

}  // namespace

ENGINE_COMPONENT(NPCPet);

void NPCPet::OnFirstFrame() {
    PetManager::_instance()->petnpc = this;
    spwanPets = platform::LoadRecord<PetSpwaner>(kSaveKey, IsSound).value_or(PetSpwaner());
    // Brings a record of another length, such as the empty default, to three nests, so the loops
    // can index them.
    spwanPets.spwanPets.resize(kNests);
    for (int i = 0; i < kNests; ++i) {
        SpwanPet& nest = spwanPets.spwanPets[i];
        if (!nest.HasEgg()) continue;
        // With the clock set back before its start, it keeps the progress it last saved and counts on from now.
        if (!nest.finished() && SecondsSinceStart(nest) < 0)
            nest.startTime = Clock::Now().AddSeconds(-double(nest.curryTime)).ticks;
        // Time away counts too: an egg started 1200 s ago has 1200 s now, even if only 600 s had
        // been saved.
        if (!nest.finished()) nest.curryTime = SecondsSinceStart(nest);
        PlaceEgg(i);
    }
    // Comes after the loop, since the tick uses the models placed there.
    InvokeRepeating(&NPCPet::UpdateSpwaner, 0, 1);
    nemaLabel = BarManager::_instance->getNpcName(LanguageManager::GetTextByKey(nameID));
    LanguageManager::OnLanguageConfigFinish.Add(this, &NPCPet::ShowName);
}

void NPCPet::ShowName() {
    nemaLabel->Get<Text>()->Value(LanguageManager::GetTextByKey(nameID));
}

void NPCPet::OnLateFrame() {
    nemaLabel->Owner().Position(
        BarManager::NameAt(*nemaLabel, Camera::Main()->WorldToScreen(Position() + kUp * kLabelHeight)));
}

void NPCPet::ShowLabel(bool shown) const {
    if (nemaLabel) nemaLabel->Owner().Active(shown);
}

void NPCPet::OnDestroy() {
    if (nemaLabel) Destroy(nemaLabel->Owner());
}

void NPCPet::OnFocus(bool focused) {
    if (focused) CatchUp();
}

void NPCPet::OnEnable() {
    ShowLabel(true);
    CatchUp();
}

void NPCPet::CatchUp() {
    // The maximum keeps progress from falling: 600 s counted and 2400 s by the clock give 2400,
    // while a clock set back leaves 600.
    for (SpwanPet& nest : spwanPets.spwanPets)
        if (nest.HasEgg() && !nest.finished()) nest.curryTime = std::max(nest.curryTime, SecondsSinceStart(nest));
}

void NPCPet::OnContactEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) UIManager::Instance().PushPanel(UIPanelType::PetPanel);
}

void NPCPet::UpdateSpwaner() {
    finishedSount = 0;
    for (int i = 0; i < kNests; ++i) {
        SpwanPet& nest = spwanPets.spwanPets[i];
        if (!nest.HasEgg()) continue;
        if (nest.finished()) {
            ++finishedSount;
            eggs[i]->Finished();
        } else {
            // An egg that reaches its end in this tick shows as hatched only in the next, because
            // finished() was asked before the second was added.
            nest.curryTime += 1;
            SaveMessage();
            eggs[i]->UpdateTime(nest.SecondsLeft());
        }
    }
}

void NPCPet::PlaceEgg(int index) {
    const SpwanPet& nest = spwanPets.spwanPets.at(index);
    // The last digit of the id picks the model: an id ending in 3 loads other/Egg_3.
    const Asset<Template> egg = Load<Template>(fmt::format("other/Egg_{}", nest.id % 10));
    eggs[index] = Spawn(egg, GetPos(index), {}, Owner())->Get<EggModel>();
    eggs[index]->Init();
    eggs[index]->UpdateTime(nest.SecondsLeft());
}

bool NPCPet::CanAddEgg() const {
    // Also false before the record is loaded, as all_of holds for an empty list; StartSpwan then
    // does nothing.
    return !std::ranges::all_of(spwanPets.spwanPets, &SpwanPet::HasEgg);
}

void NPCPet::StartSpwan(int id, int size) {
    if (size <= 0 || !CanAddEgg() || EquipmentManager::GetMatSize(id) < size) return;
    OnSpwan(size);
    EquipmentManager::ReportChange(equiCauseEnum::宠物孵化_消耗, false, [&] { EquipmentManager::MinusItem(id, size); });
    // CanAddEgg has shown that a nest is free, so the result is used without a test for the end;
    // listeners of OnSpwan must not fill the last one in between.
    const auto free = std::ranges::find_if_not(spwanPets.spwanPets, &SpwanPet::HasEgg);
    free->Reset(id, SpwanPet::kHatchSeconds, 0);
    PlaceEgg(int(free - spwanPets.spwanPets.begin()));
    SaveMessage();
    UXMTool::UploadUXMEvent(UXMEventType::宠物_开始孵化, UXMTool::Fields(ReportedName(id), SpwanPet::kHatchSeconds));
}

void NPCPet::ReBackPet(int index) {
    if (index < 0 || index >= std::ssize(spwanPets.spwanPets)) return;
    const SpwanPet& nest = spwanPets.spwanPets[index];
    if (!nest.HasEgg() || !nest.finished()) return;
    // Reported first, because TakePet resets the nest that these fields are read from.
    UXMTool::UploadUXMEvent(UXMEventType::宠物_结束孵化,
                            UXMTool::Fields(ReportedName(GetID(nest.id)), nest.adCount, nest.curryTime));
    EquipmentManager::ReportChange(equiCauseEnum::宠物孵化_获得, true, [&] { TakePet(index); });
}

void NPCPet::GetEgg() {
    for (int i = 0; i < std::ssize(spwanPets.spwanPets); ++i)
        if (spwanPets.spwanPets[i].HasEgg() && spwanPets.spwanPets[i].finished()) TakePet(i);
}

void NPCPet::TakePet(int index) {
    SpwanPet& nest = spwanPets.spwanPets[index];
    EquipmentManager::AddItem(GetID(nest.id), 1, 1);
    nest.Reset(0, SpwanPet::kHatchSeconds, 0);
    Destroy(std::exchange(eggs[index], nullptr)->Owner());
    SaveMessage();
}

void NPCPet::SaveMessage() const {
    platform::SaveRecord(kSaveKey, spwanPets);
}

int NPCPet::GetID(int id) {
    return item_id::PetOfEgg(id);
}

Vec3 NPCPet::GetPos2(int index) const {
    constexpr int kPlacesPerTurn = 9;
    if (index == 0) return Position();
    // Nine steps of 40 degrees make a turn, and the radius grows by one per turn: index 1 stands
    // at 40 degrees and radius 1, index 10 at the same angle and radius 2.
    const Quat turn = Euler(0, 360.0f / kPlacesPerTurn * float(index), 0) * Owner().Rotation();
    return Position() + turn * kForward * float((index - 1) / kPlacesPerTurn + 1);
}

}  // namespace talvor
