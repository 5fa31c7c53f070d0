"""Reads a file of sound recipes and writes one WAV for each: `click` in ui.yaml becomes sounds/ui_click.wav."""
import re
import zlib
from pathlib import Path

import numpy as np
import yaml

from job import BakeError

from . import levels, synth

LOUDNESS = -17.0  # LUFS of an effect's loudest moment, before its own `level`
ROOM_TAIL = 0.8  # seconds
INAUDIBLE = -46.0  # dB below the peak; the tail is cut there, since a playing effect holds one of few sources
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def _fail(node, message):
    raise BakeError(f"{node.start_mark.name}:{node.start_mark.line + 1}: {message}")


def _text(node):
    return node.value if isinstance(node, yaml.ScalarNode) else _fail(node, "expected a single value")


def _items(node):
    items = node.value if isinstance(node, yaml.SequenceNode) else [node]
    return items or _fail(node, "the list is empty")


def _entries(node):
    return node.value if isinstance(node, yaml.MappingNode) else _fail(node, "expected names with values")


def _number(low, high):
    def read(node):
        text = _text(node)
        if not re.fullmatch(r"[-+]?\d*\.?\d+", text) or not low <= float(text) <= high:
            _fail(node, f"expected a number from {low} to {high}, not '{text}'")
        return float(text)
    return read


def _frequency(node):
    note = re.fullmatch(r"([A-G])(#?)([1-8])", _text(node))
    if not note:
        return _number(20, 10000)(node)
    return 440 * 2 ** (int(note[3]) - 4 + (SEMITONES[note[1]] + len(note[2]) - 9) / 12)


def _frequencies(node):
    return tuple(_frequency(item) for item in _items(node))


def _wobble(deepest):
    def read(node):
        if len(_items(node)) != 2:
            _fail(node, "expected [rate, depth]")
        return _number(0, 500)(node.value[0]), _number(0, deepest)(node.value[1])
    return read


def _voice(node):
    if _text(node) not in synth.VOICES:
        _fail(node, f"unknown voice '{node.value}'; there are {', '.join(synth.VOICES)}")
    return node.value


def _settings(node, readers, required):
    settings = {}
    for key, value in _entries(node):
        if _text(key) not in readers:
            _fail(key, f"unknown setting '{key.value}'; there are {', '.join(readers)}")
        settings[key.value] = readers[key.value](value)
    for name in required:
        if name not in settings:
            _fail(node, f"'{name}' is missing")
    return settings


LAYER = {
    "voice": _voice, "pitch": _frequencies, "notes": _frequencies, "step": _number(0, 5), "at": _number(0, 10),
    "length": _number(0.005, 10), "gain": _number(-60, 20), "attack": _number(0.001, 10), "decay": _number(0, 50),
    "focus": _number(0.3, 50), "muffle": _frequencies, "vibrato": _wobble(24), "tremolo": _wobble(1),
}
RECIPE = {
    "level": _number(-20, 6),
    "room": _number(0, 100),
    "layers": lambda node: [synth.Layer(**_settings(item, LAYER, ["voice", "length"])) for item in _items(node)],
}


def _trim(signal):
    size = np.abs(signal[:, 0])
    signal = signal[:np.nonzero(size > size.max() * levels.amplitude(INAUDIBLE))[0][-1] + 1]
    return signal * np.minimum(np.arange(len(signal))[::-1] / (0.01 * levels.RATE), 1)[:, None]


def _make(bench, source, name, layers, level=0.0, room=0.0):
    dry = synth.render(layers, np.random.default_rng(zlib.crc32(name.encode())))
    reverb = ["pad", 0, ROOM_TAIL, "reverb", room, 60, 70, 0, 8, -4] if room else []
    mono = levels.sox_format(1)
    wet = bench.tool(source, "sox", *mono, *mono, "highpass", 45, *reverb,
                     stdin=levels.to_bytes(dry * 0.25 / np.abs(dry).max()))
    signal = levels.set_loudness(_trim(levels.from_bytes(wet, 1)), levels.loudest_moment, LOUDNESS + level)
    bench.tool(source, "sox", "--no-dither", *mono, "-b", 16, "-e", "signed", bench.output(f"sounds/{name}.wav"),
               stdin=levels.to_bytes(signal))


def bake(bench, source):
    loader = yaml.SafeLoader(bench.source(source).read_text())
    loader.name = source
    try:
        recipes = loader.get_single_node()
    except yaml.MarkedYAMLError as error:
        raise BakeError(f"{source}:{error.problem_mark.line + 1}: {error.problem}") from None
    seen = set()
    for key, recipe in _entries(recipes) if recipes else []:
        if not re.fullmatch(r"\w+", _text(key)) or key.value in seen:
            _fail(key, f"'{key.value}' is used twice, or is more than letters, digits and '_'")
        seen.add(key.value)
        _make(bench, source, f"{Path(source).stem}_{key.value}", **_settings(recipe, RECIPE, ["layers"]))
