import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

import numpy as np

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "bake"))
import bake  # noqa: E402
from sounds import effects, levels, music  # noqa: E402

TUNE = "X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"


def bake_sounds(root):
    with mock.patch.object(bake, "BAKERS", ["sounds"]):
        return bake.bake(root, root / "out")[1]


def decode(path, channels):
    command = ["sox", path, *map(str, levels.sox_format(channels))]
    return levels.from_bytes(subprocess.run(command, capture_output=True, check=True).stdout, channels)


def strength(signal):
    return np.sqrt((signal ** 2).mean())


class ShippedSoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        root = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        for folder in ["assets/sounds", "assets/music"]:
            shutil.copytree(PROJECT / folder, root / folder)
        cls.errors = bake_sounds(root)
        cls.effects = {path.stem: decode(path, 1) for path in (root / "out/sounds").glob("*.wav")}
        cls.tunes = {path.stem: decode(path, 2) for path in (root / "out/sounds").glob("*.ogg")}

    def test_the_meter_reads_a_reference_tone(self):
        tone = levels.amplitude(-23) * np.sin(2 * np.pi * 1000 * np.arange(levels.RATE) / levels.RATE)[:, None]
        self.assertAlmostEqual(levels.average_loudness(tone), -23, delta=0.3)
        self.assertAlmostEqual(levels.loudest_moment(tone), -23, delta=0.3)

    def test_effects_are_short_soft_edged_and_at_their_loudness(self):
        self.assertEqual(self.errors, [])
        self.assertAlmostEqual(levels.loudest_moment(self.effects["reward_purchase"]), effects.LOUDNESS, delta=0.3)
        for name, signal in self.effects.items():
            with self.subTest(name):
                self.assertLess(len(signal) / levels.RATE, 2.5)
                self.assertLess(levels.peak(signal), -2.9)
                self.assertTrue(-36 < levels.loudest_moment(signal) < -14)
                self.assertLess(np.abs(signal[[0, -1]]).max(), 0.002)

    def test_tunes_are_evenly_loud_and_loop_without_a_seam(self):
        self.assertEqual(set(self.tunes), {"home", "field", "boss"})
        self.assertEqual(len(self.tunes["field"]), 64 * levels.RATE)  # 32 bars at 120: the beat goes on unbroken
        for name, signal in self.tunes.items():
            with self.subTest(name):
                self.assertGreater(len(signal) / levels.RATE, 45)
                self.assertLess(levels.peak(signal), -1.5)
                self.assertAlmostEqual(levels.average_loudness(signal), music.LOUDNESS, delta=0.5)
                ordinary_step = np.percentile(np.abs(np.diff(signal, axis=0)), 95)
                self.assertLess(np.abs(signal[0] - signal[-1]).max(), ordinary_step)
                self.assertGreater(strength(signal[:100]), strength(signal[-100:]) / 3)  # the ring-out carries over


class BrokenSourcesTest(unittest.TestCase):
    def test_each_gets_one_message_with_its_place(self):
        cases = [
            ("sounds/a.yaml", "x:\n  layers: [{voice: tuba, length: 1}]", ":2: unknown voice 'tuba'"),
            ("sounds/a.yaml", "x:\n  layers:\n    - {voice: sine}", ":3: 'length' is missing"),
            ("sounds/a.yaml", "x:\n  layers: [{voice: sine, length: 1, pitch: H4}]", ":2: expected a number"),
            ("sounds/a.yaml", "x:\n  loud: 3", ":2: unknown setting 'loud'"),
            ("sounds/a.yaml", "x:\n  layers: []", ":2: the list is empty"),
            ("sounds/a.yaml", "x:\n  layers: ]", ":2: "),
            ("music/a.abc", TUNE + "CDEF | CDE | CDEF |\n", ":7: "),
            ("music/a.abc", TUNE + "CDEF |\nQ:1/4=90\nCDEF |\n", ":1: a loop keeps one tempo"),
            ("music/a.abc", "la la la\n", ":2: No tune"),
        ]
        for name, text, message in cases:
            with self.subTest(text), tempfile.TemporaryDirectory() as folder:
                source = Path(folder) / "assets" / name
                source.parent.mkdir(parents=True)
                source.write_text(text)
                errors = bake_sounds(Path(folder))
                self.assertEqual(len(errors), 1)
                self.assertTrue(errors[0].startswith(f"assets/{name}{message}"), errors[0])


if __name__ == "__main__":
    unittest.main()
