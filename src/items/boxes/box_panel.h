#pragma once

#include "core/panels/base_panel.h"
#include "core/widgets/single_label.h"
#include "engine/audio/sound.h"
#include "engine/render/sprite.h"
#include "shop/panels/shop_visit.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace talvor {

class BoxEquiItem;
enum class VideoAdEnum : int;

/// Sells boxes of random equipment for gems. The items are granted as they fly out of the box, or all at once when the
/// screen is closed, suspended or quit before that. It can also open boxes with keys and videos, but does not offer to.
class BoxPanel : public BasePanel {
public:
    static inline Event<> OpenBoxEvent;
    RUN_STATICS(OpenBoxEvent);

    void OnEnter() override;
    void OnExit() override;
    void OnFirstFrame() override;
    void OnMessage(Message& message) override { message.Handle("OnAnimEnd", this, &BoxPanel::OnAnimEnd); }
    void OnFocus(bool /*focused*/) override { GrantUpTo(equIds.size()); }
    void OnQuit() override { GrantUpTo(equIds.size()); }

    void OpenMin() { Buy(kSmall); }
    void OpenPlus() { Buy(kBig); }
    void OpenMax() { Buy(kTen); }
    void OpenMinbyKey();
    void OpenPlusbyKey();
    void ShowAdMin();
    void ShowAdPlus();
    void RewardVideoComplete(VideoAdEnum placement);

    void OpenShop();
    void CloseShowPanel();
    void ClosePanel();
    void UpdateButton();

private:
    enum Kind { kSmall, kBig, kTen };

    /// The controls and pictures of one kind of box.
    struct Offer {
        Ref<Button> buy, shop;
        Asset<Sprite> closed, opened, lid;
        FIELDS(buy, shop, closed, opened, lid);
    };

    static int Price(Kind kind);
    static void CheckTimer();
    /// Clicks, and says so when the bag lacks that much room.
    static bool HasRoomFor(int items);
    void Buy(Kind kind);
    void multipleKey();
    void ChangeKey();
    void UpdateKeyButton(const std::string& iconName, int qu);
    void OnGemChanged(int64_t old, int64_t curry);
    static std::vector<int> GetrandomID(Kind kind);
    void ShowPanel(Kind kind);
    void ShowBox(Kind kind, std::vector<int> items, bool asSingle);
    void OnAnimEnd() { StartRoutine(&BoxPanel::ShowAnim); }
    Routine ShowAnim();
    /// Where so many pieces stand on the stage, in the order they come out.
    std::vector<Vec3> PiecePlaces(size_t count) const;
    void GrantUpTo(size_t count);

    std::vector<int> equIds;
    size_t granted_ = 0;
    Kind boxIndex = kSmall;
    bool single = true;
    ShopVisit visit_;

    std::array<Offer, 3> offers;
    Ref<Button> button_BoxMin_Key, button_BoxPlus_Key, button_BoxMin_Ad, button_Close, button_CloseShowPanel;
    Ref<Text> text_Gem, price_Max0, price_Max1, text_Plus_Time, text_MinKeys, text_PlusKeys;
    Ref<Object> showPanel, box, singlePanel, multiplePanel;
    Ref<SingleLabel> title_Several;  ///< Names the box whose pieces lie on the stage.
    Ref<Image> image_Box_Closed, image_Box_Opend, image_Box_Up, image_Light;
    std::vector<Color> colors;  ///< Of the light, by quality.
    Ref<BoxEquiItem> singleItem;
    std::vector<Ref<BoxEquiItem>> boxEquiItems;
    Asset<Sound> clip_Open, clip_Get;
    FIELDS(offers, button_BoxMin_Key, button_BoxPlus_Key, button_BoxMin_Ad, button_Close, button_CloseShowPanel,
           text_Gem, price_Max0, price_Max1, text_Plus_Time, text_MinKeys, text_PlusKeys, showPanel, title_Several, box,
           singlePanel, multiplePanel, image_Box_Closed, image_Box_Opend, image_Box_Up, image_Light, colors, singleItem,
           boxEquiItems, clip_Open, clip_Get);
};

}  // namespace talvor
