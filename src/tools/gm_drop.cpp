/*
 * Draws the equipment that a kill or a chest gives, by the weights typed into one row. The weights
 * and their total are static, so all rows share one set. `GetDrop` therefore reads its own row
 * with `ResetWeight` before it calls `GetWeight` once per piece.
 */
#include "tools/gm_drop.h"

#include "combat/loot/drop_manager.h"
#include "core/util/mlog.h"
#include "engine/core/numbers.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

namespace talvor {

ENGINE_COMPONENT(GMDrop);

void GMDrop::OnFirstFrame() {
    slider_count->SetSilently(float(dropCount));
    text_count->Value(F0(dropCount));
    slider_count->OnChanged.Add(this, &GMDrop::ChangeValue);
}

void GMDrop::ChangeValue(float value) {
    dropCount = ToInt(value);
    text_count->Value(F0(value));
}

void GMDrop::ResetWeight() {
    totalWeight = 0;
    EquipmentweightDict.clear();
    const std::array inputs{input_白, input_绿, input_蓝, input_紫, input_金, input_红, input_黑};
    for (int quality = 0; quality < std::ssize(inputs); ++quality) {
        const int weight = ParseInt(inputs[quality]->Value()).value_or(0);
        // Text that is no number counts as 0, so its quality is never drawn.
        if (weight <= 0) continue;
        EquipmentweightDict[quality] = weight;
        totalWeight = SaturatingAdd(totalWeight, weight);
    }
}

int GMDrop::GetWeight(int add) {
    const int draw = Random::Range(std::min(totalWeight, add), SaturatingAdd(totalWeight, 1));
    // Picks the first quality whose running sum reaches the draw: weights 2 and 3 give sums 2 and
    // 5, so a draw of 4 picks the second. The sum is 64-bit because the weights together can
    // exceed an int.
    int64_t sum = 0;
    for (const auto& [quality, weight] : EquipmentweightDict) {
        sum += weight;
        if (sum >= draw) return quality;
    }
    return -1;
}

LootList GMDrop::GetDrop() {
    MLog::Log("获取掉落" + Owner().Name());
    ResetWeight();
    LootList items;
    for (int i = 0; i < dropCount; ++i) {
        const int quality = GetWeight(0);
        if (quality < 0) return {};
        items.push_back({DropManager::AnyEquipment(quality)});
        MLog::Log(fmt::format("获取掉落:{} 品质:{}", Owner().Name(), quality));
    }
    return items;
}

}  // namespace talvor
