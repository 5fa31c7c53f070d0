#pragma once

#include <map>

#include "combat/loot/loot.h"
#include "core/prelude.h"

namespace engine {
class Slider;
class Text;
class TextInput;
}  // namespace engine

namespace talvor {

/// A row of the developer's level panel that sets how much equipment a kill or a chest gives, and of which qualities.
class GMDrop : public Behaviour {
public:
    ENGINE_NESTED_ENUM(ControllerType, enemy, boss, box);

    /// Empty when the count is 0 or no weight is positive; the caller then follows its normal rule.
    LootList GetDrop();
    /// Reads this row's inputs, and makes them the weights that `GetWeight` draws by.
    void ResetWeight();
    /// A quality, or -1 when none has a weight.
    static int GetWeight(int add);
    void ChangeValue(float value);

    ControllerType type = ControllerType::enemy;
    Ref<Slider> slider_count;
    Ref<Text> text_count;
    Ref<TextInput> input_白, input_绿, input_蓝, input_紫, input_金, input_红, input_黑;
    int dropCount = 0;
    FIELDS(type, slider_count, text_count, input_白, input_绿, input_蓝, input_紫, input_金, input_红, input_黑,
           dropCount);

private:
    void OnFirstFrame() override;

    static inline std::map<int, int> EquipmentweightDict;  ///< The positive weights, by quality.
    static inline int totalWeight = 0;
    RUN_STATICS(EquipmentweightDict, totalWeight);
};

}  // namespace talvor
