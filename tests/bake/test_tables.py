"""The table baker: texts, enumerations and the messages for broken sources."""
import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bake"))

from job import BakeError, Workbench
from tables import bake_table
from tables.context import text_files

SOURCES = {
    "src/keys.h": "// Keys (of texts), by number.\nENGINE_ENUM(LanguageKey, yes, 否 = 7, other);",
    "data/text/en/a.yaml": "yes: Yes\n否: No\n4000: Label\nitem.name: Ring\n",
    "data/text/zh-Hans/a.yaml": "否: 否\n",
}


def bake(name, more=None):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for file, text in (SOURCES | (more or {})).items():
            (root / file).parent.mkdir(parents=True, exist_ok=True)
            (root / file).write_text(text, encoding="utf-8")
        edited = tuple(file for file in more or {} if file.startswith("data/edited/"))
        bake_table(Workbench(root, root / "out"), name, text_files(root), edited)
        return json.loads((root / f"out/data/{name}.json").read_text(encoding="utf-8"))


class Tables(unittest.TestCase):
    def test_language_table_numbers_its_keys_and_falls_back_to_english(self):
        self.assertEqual([(row["key"], row["value"][:3]) for row in bake("Language")["Speech"]],
                         [(0, ["Yes"] * 3), (7, ["No", "否", "No"]), (4000, ["Label"] * 3)])

    def test_a_plain_table_may_refer_to_texts_and_members(self):
        self.assertEqual(bake("T", {"data/T.yaml": "{name: !text item.name , key: !enum LanguageKey.other }"}),
                         {"name": ["Ring"] * 15, "key": 8})

    def test_a_table_from_an_editor_in_data_edited_replaces_its_source(self):
        self.assertEqual(bake("T", {"data/T.yaml": "a: 1", "data/edited/T.json": '{"a": 2}'}), {"a": 2})
        with self.assertRaisesRegex(BakeError, "^data/edited/T.json: "):
            bake("T", {"data/T.yaml": "a: 1", "data/edited/T.json": '{"a": '})

    def test_a_broken_source_is_named_with_its_line(self):
        for table, file, text in [
            ("Language", "data/text/en/b.yaml", "other: x\nyes: Again"),
            ("Language", "data/text/en/b.yaml", "other: x\n7: x"),
            ("Language", "data/text/de/b.yaml", "yes: Ja\nother: x"),
            ("T", "data/T.yaml", "a: 1\na: 2"),
            ("T", "data/T.yaml", "a: 1\nb: !text missing.key"),
            ("T", "data/T.yaml", "a: 1\nb: ]"),
        ]:
            with self.subTest(text), self.assertRaisesRegex(BakeError, f"^{file}:2: "):
                bake(table, {file: text})
