/*
 * Fills the home room with characters from two parallel lists, templates and types, and tracks
 * them by their index there. OnFirstFrame does so only if the Skill_All flag is saved; otherwise
 * the hub stays empty until Init is called. UnlockNPC saves a flag first and then creates the
 * character, because Belongs reads that flag. ShowRoleNPC lends out the Gift character, and
 * NPCNormal's distance check brings him back through HideRoleNPC. The dots are refreshed on a
 * frame count near the hub, or by the updatenpc status.
 */
#include "world/hub/npc_manager.h"

#include <algorithm>

#include "combat/hero/player_controller.h"
#include "core/save/set_info.h"
#include "world/hub/npc.h"
#include "world/hub/npc_icon.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

constexpr int kFramesPerCheck = 20;
constexpr float kCheckDistance = 20;
constexpr float kHomeAgainZ = 16;
constexpr int kFirstLevelOfFreeSpins = 2;

platform::SavedAt<bool> UnlockFlag(NPCType type) {
    return {SetInfo::SaveKeyTitle + NameOf(type)};
}

/// Freed by a scene out in the world.
bool MustBeFreed(NPCType type) {
    return type == NPCType::Random_Skill || type == NPCType::Gift || type == NPCType::Box || type == NPCType::Compose;
}

}  // namespace

ENGINE_COMPONENT(NPCManager);

bool NPCManager::GetNpcStatus(NPCType type) {
    return UnlockFlag(type)();
}

void NPCManager::UnlockNpc(NPCType type, bool unlocked) {
    UnlockFlag(type)(unlocked);
}

void NPCManager::OnFirstFrame() {
    target = PlayerController::_instance->Owner();
    GameManager::instance->OnStatusChanged.Add(this, &NPCManager::UpdateOnce);
    if (GetNpcStatus(NPCType::Skill_All)) Init(false);
}

void NPCManager::Init(bool first) {
    npcRoot = MapManager::instance ? Ref<Object>(MapManager::instance->rooms.at(0)->Owner()) : FindObject("Room_0");
    // Set before the loop, since Belongs reads it to hold back the sign-in character.
    firstGame = first;
    for (int i = 0; i < int(npcList.size()); ++i) CreatNPC(i);
    if (first) StartRoutine(&NPCManager::UpdateSinginNPC);
}

void NPCManager::UnlockNPC(NPCType type) {
    // Other types have no flag to earn, so nothing is saved for them.
    if (type != NPCType::Skill_All && type != NPCType::singin && !MustBeFreed(type)) return;
    UnlockNpc(type, true);
    if (type != NPCType::Skill_All) CreatNPC(type);
}

bool NPCManager::Belongs(NPCType type) const {
    if (MustBeFreed(type)) return GetNpcStatus(type);
    if (type == NPCType::Test_Equipment || type == NPCType::TestSetting) return GameManager::InDeveloperMode();
    return type != NPCType::singin || !firstGame;
}

void NPCManager::CreatNPC(int index) {
    const NPCType type = npcList.at(index);
    if (index < 1 || !Belongs(type)) return;
    Ref<Object>& character = characters_[index];
    // Prevents a second copy of a character who still stands. One about to be destroyed may be
    // replaced.
    if (character && !character->Doomed()) return;

    character = Spawn(prefabs.at(index), npcRoot);
    if (type == NPCType::Gift) {
        roleNPC = character;
        // His place at home, to which HideRoleNPC returns him.
        rolePos = character->Position();
        roleRota = character->Rotation();
    }
    // Keeps the icons already stored. The template at index 3 uses slot 2, as the first template
    // has none.
    icons.resize(prefabs.size() - 1);
    icons.at(index - 1) = character->Get<NPCIcon>();
}

void NPCManager::CreatNPC(NPCType type) {
    // A type missing from npcList gives an index equal to its size, for which at() throws. The
    // type must therefore be listed.
    CreatNPC(int(std::ranges::find(npcList, type) - npcList.begin()));
}

Routine NPCManager::UpdateSinginNPC() {
    co_await Until([this] {
        return MapManager::instance && MapManager::instance->Enabled() && target->Position().z < kHomeAgainZ;
    });
    // Must be cleared first, or Belongs would still refuse the sign-in character.
    firstGame = false;
    CreatNPC(NPCType::singin);
}

void NPCManager::ShowRoleNPC(Vec3 pos, Quat rota) {
    if (GameManager::instance->PlayerLevel < kFirstLevelOfFreeSpins || !roleNPC) return;
    roleNPC->Position(pos);
    roleNPC->Rotation(rota);
    roleNPC->Parent(nullptr);
    showRole = true;
    // Comes after the move, because ShowTemp works out the name's position from where he stands.
    // The callback holds a Ref, so it does nothing if the manager is gone by then.
    roleNPC->Get<NPCNormal>()->ShowTemp([self = Ref<NPCManager>(this)] {
        if (self) self->HideRoleNPC();
    });
}

void NPCManager::HideRoleNPC() {
    if (!roleNPC || !showRole) return;
    // Cleared at once, so that a second call returns early.
    showRole = false;
    SetInfo::FreeRole = false;
    // Needed when the call doesn't come from his own distance check, which would have ended the
    // loan already.
    roleNPC->Get<NPCNormal>()->EndTemp();
    roleNPC->Position(rolePos);
    roleNPC->Rotation(roleRota);
    roleNPC->Parent(npcRoot);
    // The name's position is stored, not followed, so it has to be worked out again after the move
    // home.
    roleNPC->Send("UpdateNamePos");
}

void NPCManager::OnStep() {
    // At 60 frames a second this looks three times a second.
    if (Clock::Frame() % kFramesPerCheck != 0 || !target || !GameManager::instance->IsPlaying()) return;
    if (Distance(Position(), target->Position()) < kCheckDistance) UpdateIcons();
}

void NPCManager::UpdateOnce(GameManager::GameStatus status) {
    Log("切换状态{}", NameOf(status));
    if (status == GameManager::GameStatus::updatenpc) UpdateIcons();
}

void NPCManager::UpdateIcons() {
    for (const Ref<NPCIcon>& icon : icons)
        if (icon) icon->UpdateStatus();
}

}  // namespace talvor
