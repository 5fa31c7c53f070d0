#pragma once

#include "core/prelude.h"

namespace talvor {

class BasePanel;

/// A panel's template is "UIPanel/" + its name here.
ENGINE_ENUM(UIPanelType, GamePanel, LostPanel, PausePanel, SkillPanel, EquPanel, PetPanel, ShopPanel, EquiMsgPanel,
            MatMsgPanel, TestEquipment, TestSetting, RandomPanel, GiftPanel, BoxPanel, SetPanel, ComposePanel, GameOver,
            ChestPanel, RevivePanel, SplitPanel, HomeGiftPanel, SignInPanel, FlyGamePanel, MapPanel, GMLevelPanel, GDRP,
            BossRewardPanel, SupportPanel, LevelUpPanel, End);

/// The stack of panels, with the HUD at the bottom. A panel is made by its push and destroyed by its pop.
class UIManager {
public:
    /// Made on first use.
    static UIManager& Instance();
    /// Drops the manager, so that the next scene starts with a stack of its own.
    static void Instance(std::nullptr_t);

    /// Opens nothing when the top panel's name contains that of the type.
    void PushPanel(UIPanelType panelType);
    void PopPanel();
    /// Closes that panel wherever it lies in the stack; nothing when it is closed already.
    void ClosePanel(BasePanel& panel);
    /// A new instance under the canvas, neither entered nor pushed.
    Ref<BasePanel> GetPanel(UIPanelType panelType);

    int StackCount() const { return int(panelStac.size()); }
    /// Bottom first.
    const std::vector<Ref<BasePanel>>& Panels() const { return panelStac; }
    Ref<BasePanel> Top() const;
    Ref<Object> CanvasTransform();

    /// Reads one more panel template ahead of its first push. False when all have been read.
    bool LoadMemory();

private:
    UIManager();

    Ref<Object> canvasTransform;
    std::vector<Asset<Template>> panelMemory;
    size_t loaded_ = 0;
    std::vector<Ref<BasePanel>> panelStac;
};

/// What a button that leads to another panel does: the click sound, and the push.
void OpenWithClick(UIPanelType panelType);

}  // namespace talvor
