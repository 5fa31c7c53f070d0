/*
 * Turns an item id and a number into a framed icon with a caption. An owned item contributes its
 * level or its size, ShowReward decides by the id how that number is written, and the last
 * overload looks the id up in the equipment table for icon and quality.
 */
#include "items/screens/item_frame.h"

#include "core/text/number2_string_utils.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/store/equipment_manager.h"

namespace talvor {
namespace {

/// Counts up to this are written in full.
constexpr int64_t kLongestCount = 9'999;

}  // namespace

ENGINE_COMPONENT(ItemFrame);

void ItemFrame::Show(const Equipment& item) {
    ShowReward(item.id, item.itemType == ItemsType::装备 ? item.level : item.size);
}

void ItemFrame::ShowReward(int id, int64_t number) {
    if (item_id::IsEquipment(id)) return Show(id, LevelText(number));
    Show(id, CountText(number));
}

std::string ItemFrame::CountText(int64_t count) {
    // 9999 is still written out, and 10000 is the first count to be shortened.
    return count > kLongestCount ? Number2StringUtils::FormatCurrency(count, 1) : std::to_string(count);
}

void ItemFrame::Show(int id, std::string caption) {
    // The lookup throws for an unknown id before any widget is touched, so the frame keeps its
    // former content.
    frame->sprite = FrameOf(Definition(id).quality);
    icon->sprite = IconOf(id);
    amount->Value(std::move(caption));
}

void ItemFrame::Clear(Asset<Sprite> hint) {
    frame->sprite = Load<Sprite>("UI/Frame_Empty");
    icon->sprite = hint;
    amount->Value("");
}

const Equipment& ItemFrame::Definition(int id) {
    const Equipment* definition = EquipmentManager::GetEquipmentDataByID(id);
    if (!definition) throw Fault(fmt::format("the equipment table has no item {}", id));
    return *definition;
}

Asset<Sprite> ItemFrame::IconOf(int id) {
    return Load<Sprite>(Definition(id).IconPath());
}

Asset<Sprite> ItemFrame::FrameOf(EquipmentQuality quality) {
    // The number behind the enum is part of the asset's name: quality 2 loads "UI/Frame_2".
    return Load<Sprite>(fmt::format("UI/Frame_{}", int(quality)));
}

std::string ItemFrame::LevelText(int64_t level) {
    return fmt::format("Lv.{}", level);
}

}  // namespace talvor
