#include "core/panels/ui_manager.h"

#include "core/panels/base_panel.h"
#include "core/sound/sound_manager.h"

namespace talvor {
namespace {

std::unique_ptr<UIManager> manager;
RUN_STATICS(manager);

std::string PathOf(UIPanelType type) {
    return "UIPanel/" + NameOf(type);
}

}  // namespace

UIManager::UIManager() {
    for (int type = 0; type < int(UIPanelType::End); ++type)
        if (Asset<Template> panel = TryLoad<Template>(PathOf(UIPanelType(type)))) panelMemory.push_back(panel);
}

UIManager& UIManager::Instance() {
    if (!manager) manager.reset(new UIManager);
    return *manager;
}

void UIManager::Instance(std::nullptr_t) {
    manager.reset();
}

bool UIManager::LoadMemory() {
    if (loaded_ == panelMemory.size()) return false;
    panelMemory[loaded_++]->Root();
    return true;
}

Ref<Object> UIManager::CanvasTransform() {
    if (!canvasTransform) canvasTransform = FindObject("Canvas");
    return canvasTransform;
}

Ref<BasePanel> UIManager::Top() const {
    return panelStac.empty() ? nullptr : panelStac.back();
}

Ref<BasePanel> UIManager::GetPanel(UIPanelType panelType) {
    return Spawn(PathOf(panelType), *CanvasTransform())->Get<BasePanel>();
}

void UIManager::PushPanel(UIPanelType panelType) {
    Ref<BasePanel> covered = Top();
    if (covered && covered->Owner().Name().find(NameOf(panelType)) != std::string::npos) return;
    Load<Template>(PathOf(panelType))->Root();  // A missing or broken template faults before anything is paused.
    if (panelType == UIPanelType::GamePanel && covered) {
        // The HUD comes back under whatever opened while it was away, such as an offer on the way home from the sky:
        // on top, the back key would close it and leave that panel with nothing beneath.
        const Object& lowest = (*std::ranges::find_if(panelStac, &Ref<BasePanel>::operator bool))->Owner();
        const auto& children = CanvasTransform()->Children();
        const auto at = std::ranges::find(children, &lowest) - children.begin();
        Ref<BasePanel> hud = GetPanel(panelType);
        panelStac.insert(panelStac.begin(), hud);
        hud->OnEnter();
        hud->Owner().SiblingIndex(int(at));
        hud->OnPause();
        return;
    }
    if (covered)
        covered->OnPause();
    else if (!panelStac.empty())
        panelStac.pop_back();
    Ref<BasePanel> panel = GetPanel(panelType);
    // On the stack before it enters, so that a panel which closes itself at once does not close the one below.
    panelStac.push_back(panel);
    panel->OnEnter();
}

void UIManager::PopPanel() {
    if (Ref<BasePanel> top = Top())
        ClosePanel(*top);
    else if (!panelStac.empty())
        panelStac.pop_back();
}

void UIManager::ClosePanel(BasePanel& panel) {
    bool wasTop = Top() == panel;
    if (std::erase(panelStac, Ref<BasePanel>(panel)) == 0) return;
    Ref<BasePanel> uncovered = wasTop ? Top() : nullptr;
    Guarded(&panel, [&] { panel.OnExit(); });
    Destroy(panel.Owner());
    // An exit may push another panel, which leaves the one below covered.
    if (uncovered && uncovered == Top()) uncovered->OnResume();
}

void OpenWithClick(UIPanelType panelType) {
    SoundManager::instance()->ClickButton();
    UIManager::Instance().PushPanel(panelType);
}

}  // namespace talvor
