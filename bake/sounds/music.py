"""Plays an ABC tune on sampled instruments and writes it as an Ogg file that loops without a seam."""
import re
import struct
import tempfile
from pathlib import Path

import numpy as np

from job import BakeError

from . import levels

LOUDNESS = -18.0  # LUFS over the whole tune
SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RING_OUT_BEATS = 12
SYNTH_SETTINGS = ["synth.dynamic-sample-loading=1", "synth.chorus.active=0", "synth.reverb.room-size=0.7",
                  "synth.reverb.damp=0.4", "synth.reverb.width=0.9", "synth.reverb.level=0.7"]


def _to_midi(bench, source, midi):
    """abc2midi goes on after a mistake, so anything it remarks on, such as a short bar, counts as an error."""
    report = bench.tool(source, "abc2midi", bench.source(source), "-o", midi).decode(errors="replace")
    remark = re.search(r"^(?:Error|Warning)(?: in line-char (\d+)-\d+)? *: *(.*)", report, re.MULTILINE)
    if remark:
        raise BakeError(f"{source}:{remark[1] or 1}: {remark[2].strip()}")
    return midi.read_bytes()


def _read_quantity(data, at):
    value = 0
    while True:
        value, at = value << 7 | data[at] & 0x7F, at + 1
        if data[at - 1] < 0x80:
            return value, at


def _measure(midi):
    """The tick at which the longest track ends, and the tempos met, in microseconds a beat."""
    end, tempos, at = 0, set(), 14
    while at < len(midi):
        track_end, at, tick = at + 8 + int.from_bytes(midi[at + 4:at + 8], "big"), at + 8, 0
        while at < track_end:
            delta, at = _read_quantity(midi, at)
            tick += delta
            if midi[at] == 0xFF:
                size, start = _read_quantity(midi, at + 2)
                if midi[at + 1] == 0x51:
                    tempos.add(int.from_bytes(midi[start:start + size], "big"))
                at = start + size
            else:
                at += 2 if midi[at] >> 4 in (0xC, 0xD) else 3
        end = max(end, tick)
    return end, tempos


def _lasting_until(midi, tick):
    """Adds an empty track, so that the synthesiser runs on while the last notes ring out."""
    tracks, division = struct.unpack(">HH", midi[10:14])
    track = bytes(tick >> shift & 0x7F | 0x80 for shift in (21, 14, 7)) + bytes([tick & 0x7F, 0xFF, 0x2F, 0])
    return midi[:8] + struct.pack(">HHH", 1, tracks + 1, division) + midi[14:] + b"MTrk" + struct.pack(">I", 7) + track


def _play(bench, source):
    """The tune with its ring-out, and the number of samples up to the end of its last beat."""
    with tempfile.TemporaryDirectory() as folder:
        score, recording = Path(folder) / "tune.mid", Path(folder) / "tune.raw"
        midi = _to_midi(bench, source, score)
        end, tempos = _measure(midi)
        if len(tempos) != 1:
            raise BakeError(f"{source}:1: a loop keeps one tempo")
        ticks_per_beat = int.from_bytes(midi[12:14], "big")
        beats = round(end / ticks_per_beat)
        score.write_bytes(_lasting_until(midi, (beats + RING_OUT_BEATS) * ticks_per_beat))
        settings = [word for setting in SYNTH_SETTINGS for word in ("-o", setting)]
        bench.tool(source, "fluidsynth", "-niq", *settings, "-r", levels.RATE, "-T", "raw", "-O", "float",
                   "-F", recording, SOUND_FONT, score)
        return levels.from_bytes(recording.read_bytes(), 2), round(beats * tempos.pop() / 1e6 * levels.RATE)


def bake(bench, source):
    played, length = _play(bench, source)
    if length == 0 or not played.any():
        raise BakeError(f"{source}:1: the tune is silent")
    # What rings on past the end is laid over the start, where it is heard when the tune comes round.
    loop = np.pad(played, ((0, -len(played) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)
    loop = levels.set_loudness(loop - loop.mean(axis=0), levels.average_loudness, LOUDNESS)
    bench.tool(source, "sox", "-R", *levels.sox_format(2), "-C", 4, bench.output(f"sounds/{Path(source).stem}.ogg"),
               stdin=levels.to_bytes(loop))
