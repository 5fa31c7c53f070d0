#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/text/language_key.h"
#include "engine/assets/text_asset.h"
#include "engine/core/run_statics.h"

namespace talvor {

/// One line of a dialogue.
struct DialogMsg {
    std::string npcName;
    std::string iconName = "Hero";  ///< The portrait is "Dialog/" + this.
    LanguageKey msg{};
    bool isplayer = false;
    FIELDS(npcName, iconName, msg, isplayer);
};

struct Dialogs {
    int id = 0;
    std::vector<DialogMsg> Msgs;
    FIELDS(id, Msgs);
};

struct DialogData {
    std::vector<Dialogs> dialogs;
    FIELDS(dialogs);
};

ENGINE_ENUM(TaskType, 击杀怪物, 击杀指定怪物, 提升等级, 升级技能, 升级装备, 合成装备, 开启宝箱, 开启转盘, 抽取天赋,
            孵化宠物, 合成指定品质);
ENGINE_ENUM(TaskAwardType, 金币, 钻石, 装备);
/// Where a task's arrow points. A room's number here is one less than its id: 房间0 is room 1, and 房间16 room 17.
ENGINE_ENUM(ArrawTarget, none, 房间1, 房间2, 房间3, 房间4, 房间5, 房间6, 房间7, 房间8, 房间9, 房间10, 房间11, 房间12,
            房间13, 房间14, 房间15, 房间16, NPC_技能, NPC_合成, NPC_箱子, NPC_转盘, NPC_天赋, NPC_宠物, 房间0);

/// One guide task.
struct TaskMsg {
    int taskID = 0;     ///< Its place in the chain.
    int taskLevel = 0;  ///< It is locked below this 0-based hero level.
    TaskType taskType = TaskType::击杀怪物;
    int targetID = 0;  ///< The drop id to kill, or the quality to compose.
    int targetCount = 0, curryCount = 0;
    LanguageKey taskDes = LanguageKey::任务_0;
    std::string targetIcon;  ///< The sprite is "Enemy/icon/" + this.
    TaskAwardType awardType = TaskAwardType::金币;
    int awardID = 0, awardCount = 0;
    ArrawTarget arrawTarget = ArrawTarget::房间1;
    FIELDS(taskID, taskLevel, taskType, targetID, targetCount, curryCount, taskDes, targetIcon, awardType, awardID,
           awardCount, arrawTarget);

    bool Finished() const { return curryCount >= targetCount; }
};

struct TaskData {
    std::vector<TaskMsg> tasks;
    FIELDS(tasks);
};

/// The dialogues by id, and the chain of guide tasks.
class TasksManager {
public:
    static inline std::map<int, std::vector<DialogMsg>> dialogDatasDic;
    static inline std::map<int, TaskMsg> tasksDic;
    RUN_STATICS(dialogDatasDic, tasksDic);

    /// An id that is given twice, or a gap in the tasks' ids, is a fault.
    static void Init(const engine::TextAsset& dialogTable, const engine::TextAsset& taskTable);
    /// Null when the table has no such dialogue.
    static const std::vector<DialogMsg>* GetDialog(int id);
    /// The shared record of the current task, with the saved progress; null once the chain is finished.
    static TaskMsg* GetTask();

    /// For developers: these write a small sample of each table, as "Tasks.txt" and "Dialogs.txt".
    static void CreatTasks();
    static void CreatDailog();
};

}  // namespace talvor
