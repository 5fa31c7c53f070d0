"""The dialogues and the chain of guide tasks."""
from job import BakeError

ROOM_FACTOR = 100_000  # A drop id is the room's id times this, plus the enemy's id.
LAST_ARROW_ROOM = 17


def dialog_table(context, name):
    source, table = f"data/{name}.yaml", context.table(name)

    def line(dialog, number, speaker):
        hero = speaker == "Hero"
        return {"npcName": "" if hero else context.text(f"Speaker_{speaker}", source)[0],
                "iconName": speaker, "isplayer": hero,
                "msg": context.language_key(f"Talk_{dialog['text']}_{number}", source)}

    return {name: {"dialogs": [
        {"id": id, "Msgs": [line(dialog, number, speaker) for number, speaker in enumerate(dialog["speakers"])]}
        for id, dialog in table["dialogs"].items()]}}


def task_table(context, name):
    source, table = f"data/{name}.yaml", context.table(name)
    enemies = context.table("Enemies")["enemies"]

    def arrow(row):
        if "room" not in row:
            return table["arrows"].get(row["do"], "none")
        if 1 <= row["room"] <= LAST_ARROW_ROOM:
            return f"房间{row['room'] - 1}"
        # Further on, a hunt's text names its enemy; a kill's room would only have aimed the arrow.
        if row["do"] != "hunt" or row["room"] < 1:
            raise BakeError(f"{source}: no arrow can point at room {row['room']}")
        return "none"

    def award(row):
        if "item" in row:
            return "装备", *row["item"]
        return ("钻石", 0, row["gems"]) if "gems" in row else ("金币", 0, row["coins"])

    def record(task_id, row):
        task_type = context.member("TaskType", table["types"][row["do"]], source)
        kind, item, count = award(row)
        hunted = row.get("enemy")
        return {
            "taskID": task_id, "taskLevel": row.get("level", 1) - 1, "taskType": task_type,
            "targetID": row["room"] * ROOM_FACTOR + hunted if hunted else row.get("quality", 0),
            "targetCount": row.get("count", 1), "curryCount": 0,
            "taskDes": context.language_key(f"Task_{row['text']}" if "text" in row else f"任务_{task_type}", source),
            "targetIcon": enemies[hunted]["body"] if hunted else "",
            "awardType": context.member("TaskAwardType", kind, source), "awardID": item, "awardCount": count,
            "arrawTarget": context.member("ArrawTarget", arrow(row), source)}

    return {name: {"tasks": [record(task_id, row) for task_id, row in enumerate(table["tasks"])]}}
