"""The three skill tables."""
from job import BakeError

SKILL_VALUES = ["duration", "cooling", "range", "damage"]


def common_fields(context, row, source):
    return {
        "skillID": row["id"],
        "iconName": row["icon"],
        "skillNames": context.text(f"skill.{row['text']}.name", source),
        "describe": context.text(f"skill.{row['text']}.about", source),
    }


def skill_types(context, name):
    """One record for each kind of skill. It has no source of its own: the language table describes the kinds."""
    def text(key):
        return context.text(key) if key in context.english_places() else []

    kinds = [value for kind, value in context.enum("Skilltype").items() if kind != "end"]
    return {name: {"skillDatas": [
        {"type": kind, "skillID": kind, "skillNames": text(f"技能_{kind}"), "describe": text(f"技能说明_{kind}")}
        for kind in kinds]}}


def skill_list(context, name):
    source = f"data/{name}.yaml"
    return {name: {"skillDatas": [
        {"type": context.member("Skilltype", row["type"], source), **common_fields(context, row, source)}
        for row in context.table(name)]}}


def active_skills(context, name):
    source = f"data/{name}.yaml"
    records = []
    for row in context.table(name):
        unlock = context.member("EquipmentQuality", row["unlock"], source)
        levels = len(context.enum("EquipmentQuality")) - unlock
        record = {"unlockQuality": unlock, **common_fields(context, row, source)}
        for value in SKILL_VALUES:
            given = row.get(value, 0)
            by_level = given if isinstance(given, list) else [given] * levels
            if len(by_level) != levels:
                raise BakeError(f"{source}: {row['text']}: {value} needs {levels} values")
            record[f"value_{value}"] = [0] + by_level  # level 0 is the locked skill, which does nothing
        records.append(record)
    return {name: {"skillDatas": records}}
