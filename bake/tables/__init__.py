"""data/X.yaml to data/X.json, the start-up tables as the game reads them. docs/tables.md describes the sources."""
import json
from pathlib import Path

from job import BakeError, Job, sources

from . import enemies, equipment, skills, story
from .context import Context, text_files


def convert(context, name):
    return {name: context.table(name)}


def language_table(context, name):
    members, speech = context.enum("LanguageKey"), {}
    for key, place in context.english_places().items():
        if "." in key:
            continue
        number = context.language_key(key, place)
        if number in speech or (key not in members and number in members.values()):
            raise BakeError(f"{place}: the key {number} is taken")
        speech[number] = {"key": number, "value": context.text(key)}
    return {name: {"Speech": [speech[number] for number in sorted(speech)]}}


# Each takes the context and the table's name, and returns the tables that it makes, by name.
EXPANDERS = {
    "ActiveSkills": skills.active_skills,
    "Dialogs": story.dialog_table,
    "Enemies": enemies.enemy_table,
    "Equipment": equipment.expand,
    "Language": language_table,
    "Rooms": enemies.room_table,
    "SkillData": skills.skill_types,
    "SkillList": skills.skill_list,
    "Tasks": story.task_table,
}


def edited_table(bench, source):
    try:
        return json.loads(bench.source(source).read_text(encoding="utf-8"))
    except ValueError as error:
        raise BakeError(f"{source}: {error}") from error


def bake_table(bench, name, texts, edited=()):
    try:
        tables = EXPANDERS.get(name, convert)(Context(bench, texts), name)
    except (KeyError, TypeError, AttributeError) as error:
        raise BakeError(f"data/{name}.yaml: missing or malformed entry: {error}") from error
    for output, table in tables.items():
        if (source := f"data/edited/{output}.json") in edited:
            table = edited_table(bench, source)
        bench.output(f"data/{output}.json").write_text(json.dumps(table, ensure_ascii=False), encoding="utf-8")


def jobs(root):
    files = (Path(source) for source in sources(root, "data", "*.yaml"))
    names = {file.stem for file in files if file.parent.name == "data"} | EXPANDERS.keys()
    texts = text_files(root)
    edited = tuple(sources(root, "data", "edited/*.json"))
    for name in sorted(names):
        yield Job(name, bake_table, (name, texts, edited))
