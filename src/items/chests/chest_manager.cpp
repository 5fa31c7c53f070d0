/*
 * Hands out chests from a pool and tracks the one being claimed. Show reuses an idle chest or
 * spawns one, Onenter makes a chest current, and ReBack returns it to the pool. The panel's calls
 * to Open and GetItemFormBox go to the current chest and do nothing, or give an empty list, when
 * there is none.
 */
#include "items/chests/chest_manager.h"

#include "combat/loot/drop_box.h"
#include "core/run/game_manager.h"
#include "engine/scene/input.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

void Report(UXMEventType event, bool boss) {
    UXMTool::UploadUXMEvent(event, boss ? "6" : "5");
}

}  // namespace

ENGINE_COMPONENT(ChestManager);

void ChestManager::Show(Vec3 pos, int lv, int coin, bool boss, int dropid) {
    Ref<DropBox> box;
    if (boxes.empty()) {
        box = Spawn(chest, pos, {}, Owner())->Get<DropBox>();
    } else {
        // The chest that has been idle longest goes first, since ReBack adds at the back.
        box = boxes.front();
        boxes.erase(boxes.begin());
    }
    box->Show(pos, lv, coin, boss, dropid);
    Report(UXMEventType::弹窗相关_展示弹窗, boss);
}

bool ChestManager::Onenter(DropBox& box) {
    if (current) return false;
    current = box;
    Report(UXMEventType::弹窗相关_点击按钮, box.isboss);
    return true;
}

void ChestManager::ReBack(DropBox& box) {
    // The current chest is not idle: it opens once more when its panel closes, and comes back after that.
    if (current != box) boxes.push_back(box);
}

void ChestManager::CleanBox() {
    DestroyChildren(Owner());
    // The pool must be emptied too, or Show would hand out a destroyed chest.
    boxes.clear();
}

void ChestManager::Open() {
    if (current) current->Open();
}

LootList ChestManager::GetItemFormBox(bool re) {
    return current ? current->GetItems(re) : LootList();
}

void ChestManager::OnFrame() {
    if (GameManager::InDeveloperMode() && Input::KeyPressed("w")) StartRoutine(&ChestManager::FillBag);
}

Routine ChestManager::FillBag() {
    for (int i = 0; i < 10; ++i) {
        EquipmentManager::AddItem(item_id::kWeapons, 3, 1);
        // Spreads the ten additions over ten frames.
        co_await NextFrame();
    }
}

}  // namespace talvor
