"""The game's translations: complete, and with the marks that the code splits at or replaces."""
import re
import unittest
from pathlib import Path

import yaml

TEXTS = Path(__file__).resolve().parents[2] / "data/text"
DEVICE_LANGUAGES = ["zh-Hans", "zh-Hant", "ja", "ko", "th", "id", "vi", "es", "de", "fr"]
MARK = re.compile(r"@\d*@|@|&+|→")
COLOUR_TAG = re.compile(r"</?color[^>]*>")


def texts(language):
    return {key: text for file in (TEXTS / language).glob("*.yaml")
            for key, text in yaml.load(file.read_text(encoding="utf-8"), yaml.CBaseLoader).items()}


def marks(text):
    """Marks may change places; colour tags keep their order."""
    return sorted(MARK.findall(text)), COLOUR_TAG.findall(text)


class Translations(unittest.TestCase):
    def test_marks_and_colour_tags_are_kept(self):
        english = texts("en")
        for language in DEVICE_LANGUAGES:
            with self.subTest(language):
                translated = texts(language)
                self.assertEqual([key for key, text in translated.items() if marks(text) != marks(english[key])], [])
                self.assertIn("+1", translated["天赋1"], "the bag puts the count in its place")

    def test_only_chinese_and_japanese_have_chinese_characters(self):
        for language in {"en", *DEVICE_LANGUAGES} - {"zh-Hans", "zh-Hant", "ja"}:
            with self.subTest(language):
                self.assertEqual([key for key, text in texts(language).items() if re.search("[一-鿿]", text)], [])
