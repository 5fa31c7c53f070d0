#pragma once

#include "combat/loot/loot.h"
#include "core/panels/base_panel.h"
#include "shop/ads/video_ad_enum.h"

namespace engine {
class Button;
class Image;
class Text;
struct Sound;
struct Sprite;
}  // namespace engine

namespace talvor {

class ChestItems;

/// Shows the three rewards of the current chest, of which the player takes one. A video, or VIP, lets him take all,
/// roll again, or double the one he has picked. A chest pays once.
class ChestPanel : public BasePanel {
public:
    void OnEnter() override;
    void OnResume() override;
    /// The chest opens and goes away, claimed or not.
    void OnExit() override;

    /// Picks a reward and offers to double it; when nothing could pay for that, claims it at once.
    void ItemClicked(int index);
    void ClamBox();
    void ClamDouble();
    void GetAllItems();
    void RefFunc();
    void ShowVipPanel();
    void Canle();

private:
    void OnFirstFrame() override;
    void ShowItem();
    void ShowOdds();
    void ShowOffer();
    void ShowVipState();
    /// Runs the action of a placement: at once with VIP, otherwise after a video.
    void Pay(VideoAdEnum placement);
    void RewardVideoComplete(VideoAdEnum obj);
    /// False for a placement that is not this panel's.
    bool RunPaid(VideoAdEnum placement);
    void Claim(const LootList& rewards, bool eggsNeedRoom = true);
    Routine GetAnim();

    Ref<Text> text_Title, text_double;
    Ref<Button> button_Video_All, button_Video_Ref, button_Video_Double, button_Clam, button_Canel, button_Vip;
    std::vector<Ref<Image>> video_Icons;
    std::vector<Asset<Sprite>> video_Sprites;  ///< A video, and VIP.
    Ref<Object> basePanel, doublePanel;
    std::vector<Ref<ChestItems>> boxEquiItems;
    std::array<Ref<ChestItems>, 2> boxEquiItems2;  ///< The plain claim and the offer.
    std::vector<Ref<Text>> odds;                   ///< By quality.
    Ref<Image> image_Chest;
    Asset<Sprite> bossChest;
    Asset<Sound> clip_Get;
    FIELDS(text_Title, text_double, button_Video_All, button_Video_Ref, button_Video_Double, button_Clam, button_Canel,
           button_Vip, video_Icons, video_Sprites, basePanel, doublePanel, boxEquiItems, boxEquiItems2, odds,
           image_Chest, bossChest, clip_Get);

    LootList equIds;
    int currentindex = 0;
    Loot doubleItem;           ///< Twice the count, or a piece of equipment at a higher level.
    bool doubleEquip = false;  ///< The hero wears as good a piece already, so the offer is two of it instead.
    bool boss_ = false, claimed_ = false;
};

}  // namespace talvor
