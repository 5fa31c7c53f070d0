#pragma once

#include "core/prelude.h"
#include "shop/tasks/tasks_manager.h"

namespace engine {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace talvor {

class CoinUIDrop;

/// The HUD's card for the current guide task. It counts the player's progress, pays the reward at a tap and moves the
/// chain on; an arrow at the hero's feet shows for a while where to go.
class TaskTool : public Behaviour {
public:
    static inline Ref<TaskTool> _instance;

    /// Null hides the card.
    void SetTask(TaskMsg* next);
    /// Claims a finished task; on an unfinished one it hides or shows the arrow.
    void ClamButtonClicked();
    /// What a task's arrow points at; empty for none, or for a character who is not at home.
    static Ref<Object> getArrarPos(ArrawTarget target);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void OnCreate() override { _instance = this; }
    void OnDisable() override;
    void OnDestroy() override { Destroy(arrawGo); }

    void Subscribe();
    void ShowLocked();
    void ShowOpen();
    void UpdateShow();
    void GetRewards();

    bool Counts(TaskType type) const { return task && !needUnlock && task->taskType == type; }
    /// One more step, if the current task is of that type.
    void Progress(TaskType type);
    void KillEnemy(int dropID);
    void UpLevel();
    void UnlockTask();
    void ComposeEquipment();
    void AddComposeCount();

    Ref<Object> widget;
    Ref<Text> text_TaskMsg, text_Taskprogress, text_Award;
    Ref<Image> icon_Ring, icon_Target, icon_Award, image_light;
    std::vector<Color> ringColors;           // Unfinished, finished.
    std::vector<Color> lightColors;          // The second is for gems.
    std::vector<Asset<Sprite>> icons_Award;  // Coins, gems.
    Ref<Button> button_Clam;
    Ref<CoinUIDrop> CoinUI;
    Ref<Object> levelMask;
    Ref<Text> unlockLevel;
    FIELDS(widget, text_TaskMsg, text_Taskprogress, text_Award, icon_Ring, icon_Target, icon_Award, image_light,
           ringColors, lightColors, icons_Award, button_Clam, CoinUI, levelMask, unlockLevel);

    TaskMsg* task = nullptr;
    bool needUnlock = false;
    Ref<Object> arrawGo, arrawPos;
    bool showArraw = true;
    float arrawTimer = 0;
};

}  // namespace talvor
