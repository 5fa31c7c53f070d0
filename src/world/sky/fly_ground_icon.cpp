/*
 * Fills one map icon from GroundManager's table on its first frame, so CreateGround must have
 * filled the table by then.
 */
#include "world/sky/fly_ground_icon.h"

#include "core/run/game_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "world/sky/ground_manager.h"

namespace talvor {

ENGINE_COMPONENT(FlyGroundIcon);

void FlyGroundIcon::OnFirstFrame() {
    const GroundData& row = GroundManager::instance->datas.at(std::stoi(Owner().Name()));
    const bool isLocked = GameManager::instance->PlayerLevel < row.unlockLv;
    Get<Image>()->color = isLocked ? locked : def;
    Owner().Child(0).Active(isLocked);
    // unlockLv counts from 0 and the label from 1: a row with 9 reads "Lv.10".
    Owner().Child(1).Get<Text>()->Value(isLocked ? fmt::format("Lv.{}", row.unlockLv + 1) : "");
    const Object& reward = Owner().Child(2);
    reward.Child(0).Get<Image>()->sprite = Load<Sprite>("Bag/" + row.icon_Name);
    reward.Child(1).Get<Text>()->Value(row.reward_Name);
}

}  // namespace talvor
