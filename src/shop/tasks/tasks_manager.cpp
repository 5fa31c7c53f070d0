/*
 * Fills the dialogue and task tables from text assets and looks entries up by id. The current task
 * is not stored here: GetTask finds it from the saved index each time.
 */
#include "shop/tasks/tasks_manager.h"

#include "core/save/set_info.h"
#include "platform/services/files.h"

namespace talvor {

void TasksManager::Init(const engine::TextAsset& dialogTable, const engine::TextAsset& taskTable) {
    dialogDatasDic.clear();
    for (Dialogs& dialog : dialogTable.Parse<DialogData>().dialogs)
        if (!dialogDatasDic.emplace(dialog.id, std::move(dialog.Msgs)).second)
            throw engine::DataError(dialogTable.name + ": dialogue " + std::to_string(dialog.id) + " is given twice");

    tasksDic.clear();
    const TaskData table = taskTable.Parse<TaskData>();
    // With as many ids as rows, all within range and none repeated, no gap can remain. Of three
    // rows with ids 0, 1 and 3, the last fails because 3 is not below 3.
    for (const TaskMsg& task : table.tasks)
        if (task.taskID < 0 || task.taskID >= int(table.tasks.size()) || !tasksDic.emplace(task.taskID, task).second)
            throw engine::DataError(taskTable.name + ": the ids must run from 0, each once");
}

const std::vector<DialogMsg>* TasksManager::GetDialog(int id) {
    const auto found = dialogDatasDic.find(id);
    return found == dialogDatasDic.end() ? nullptr : &found->second;
}

TaskMsg* TasksManager::GetTask() {
    const auto found = tasksDic.find(SetInfo::TaskIndex());
    if (found == tasksDic.end()) return nullptr;
    // The saved count replaces whatever the record held.
    found->second.curryCount = SetInfo::TaskProgress();
    return &found->second;
}

void TasksManager::CreatTasks() {
    TaskData sample{std::vector<TaskMsg>(2)};
    // The second id is set so that the sample passes the check in Init.
    sample.tasks[1].taskID = 1;
    platform::Files::WriteAll(platform::Folder::Data, "/Tasks.txt", engine::ToJson(sample));
}

void TasksManager::CreatDailog() {
    const DialogData sample{{Dialogs{0, {DialogMsg{}}}}};
    platform::Files::WriteAll(platform::Folder::Data, "/Dialogs.txt", engine::ToJson(sample));
}

}  // namespace talvor
