"""The bake as a whole: what no baker foresaw still gets one line with its place."""
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bake"))

import bake


class Bake(unittest.TestCase):
    def test_unreadable_files_get_a_message_and_no_traceback(self):
        for baker, file in [("sounds", "assets/sounds/ui.yaml"), ("overworld", "assets/overworld/layout.yaml")]:
            with self.subTest(baker), tempfile.TemporaryDirectory() as folder, mock.patch("bake.BAKERS", [baker]):
                root = Path(folder)
                (root / file).parent.mkdir(parents=True)
                (root / file).write_bytes(b"click: \xff")
                (root / "stamps.json").write_text('{"cut short')
                try:
                    _, (message,) = bake.bake(root, root)
                except bake.BakeError as error:
                    message = str(error)
                self.assertRegex(message, f"^{file}: ")
