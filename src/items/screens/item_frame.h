#pragma once

#include "core/prelude.h"
#include "items/store/item_types.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace talvor {

struct Equipment;

/// Shows an item wherever one is shown: its icon in the frame of its quality, with its level or its count. It comes
/// with the widget "Widgets/ItemFrame". An id that the equipment table lacks is a fault.
class ItemFrame : public Component {
public:
    /// An owned item: a piece of equipment with its level, or a stack with its size.
    void Show(const Equipment& item);
    /// A reward held as a pair: the number is the level of a piece of equipment, and the count of anything else.
    void ShowReward(int id, int64_t number);
    /// With any caption, or none.
    void Show(int id, std::string caption = {});
    /// An empty frame, with a hint of what belongs in it.
    void Clear(Asset<Sprite> hint = {});

    /// A count as every frame writes it: in full up to four digits, and shortened ("50K") from there.
    static std::string CountText(int64_t count);
    static const Equipment& Definition(int id);
    static Asset<Sprite> IconOf(int id);
    static Asset<Sprite> FrameOf(EquipmentQuality quality);
    /// "Lv.3"
    static std::string LevelText(int64_t level);

    Ref<Image> frame, icon;
    Ref<Text> amount;
    FIELDS(frame, icon, amount);
};

}  // namespace talvor
