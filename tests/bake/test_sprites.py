import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from PIL import Image

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "bake"))
import bake  # noqa: E402

SHEET = """<svg viewBox="0 0 40 20">
<defs><rect id="left" width="20" height="20" fill="var(--c)"/></defs>
<symbol id="red" data-border="1 2 3 4"><use href="#left" style="--c:#ff0000"/></symbol>
<symbol id="blue"><use href="#left" style="--c:#0000ff"/></symbol>
</svg>"""


class SpritesTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.object(bake, "BAKERS", ["sprites"]))
        self.write("Kit/sheet.svg", SHEET)
        shutil.copy(PROJECT / "assets/sprites/style.css", self.root / "assets/sprites")

    def write(self, name, text):
        path = self.root / "assets/sprites" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def bake(self):
        return bake.bake(self.root, self.root / "out")

    def sprite(self, folder, name):
        """The sprite's entry, and a reader of pixels counted from its corner."""
        file = self.root / f"out/sprites/{folder}.json"
        index = json.loads(file.read_text())
        entry = index["sprites"][name]
        with Image.open(file.parent / index["pages"][entry["page"]]) as opened:
            page = opened.copy()
        return entry, lambda x, y: page.getpixel((entry["rect"][0] + x, entry["rect"][1] + y))

    def test_variants_keep_their_colour_in_the_padding_and_under_clear_pixels(self):
        self.bake()
        for name, colour in ("red", (255, 0, 0)), ("blue", (0, 0, 255)):
            entry, pixel = self.sprite("Kit", name)
            self.assertEqual((entry["size"], entry["rect"][2:]), ([40, 20], [60, 30]))
            self.assertEqual([pixel(5, 5), pixel(-4, -4), pixel(50, 5)], [(*colour, 255), (*colour, 255), (*colour, 0)])
        self.assertEqual(self.sprite("Kit", "red")[0]["border"], [1, 2, 3, 4])

    def test_large_sprites_spill_onto_further_pages(self):
        for name in "ab":
            self.write(f"Big/Art/{name}.svg", '<svg viewBox="0 0 700 700"><rect width="700" height="700"/></svg>')
        self.bake()
        self.assertEqual({self.sprite("Big/Art", name)[0]["page"] for name in "ab"}, {0, 1})

    def test_a_tall_large_sprite_shares_its_page_only_with_ones_nearly_as_tall(self):
        for name, (width, height) in {"tall": (500, 1300), "low": (600, 300), "other": (600, 300)}.items():
            self.write(f"Big/{name}.svg", f'<svg viewBox="0 0 {width} {height}"><rect width="9" height="9"/></svg>')
        self.bake()
        pages = {name: self.sprite("Big", name)[0]["page"] for name in ("tall", "low", "other")}
        self.assertEqual(pages["low"], pages["other"])
        self.assertNotEqual(pages["tall"], pages["low"])

    def test_a_change_rebuilds_only_the_atlases_that_read_it(self):
        self.write("Other/a.svg", '<svg viewBox="0 0 9 9"><circle r="4" tone="gold"/></svg>')
        self.write("User/a.svg", '<svg viewBox="0 0 9 9"><use href="../Kit/sheet.svg#red"/></svg>')
        self.bake()
        self.write("Kit/sheet.svg", SHEET.replace("ff0000", "00ff00"))
        self.assertEqual(self.bake(), (["sprites:Kit", "sprites:User"], []))

    def test_a_broken_source_gets_one_message_with_its_line(self):
        for broken, words in [('<symbol id="a"><g></symbol>', "mismatched tag"),
                              ('<symbol id="a"><use href="#none"/></symbol>', "nothing is named '#none'"),
                              ('<symbol id="a"><use href="#a"/></symbol>', "uses itself"),
                              ('<symbol id="a"><use href="#a2"/></symbol><g id="a2" fill="var(--x)"/>', "--x is not set"),
                              ('<symbol id="a"><circle r="4" tone="glod"/></symbol>', "glod"),
                              ('<symbol id="a" data-border="30 0 30 0"/>', "border"),
                              ('<symbol id="a" viewBox="0 0 9"/>', "viewBox"),
                              ('<symbol id="RED"/>', "is taken")]:
            with self.subTest(words):
                self.write("Kit/sheet.svg", SHEET.replace("</svg>", broken + "</svg>"))
                (message,) = self.bake()[1]
                self.assertRegex(message, f"^assets/sprites/Kit/sheet.svg:5: .*{words}")


if __name__ == "__main__":
    unittest.main()
