"""The synthesiser: one layer of a recipe becomes samples. docs/sound.md explains the settings."""
from dataclasses import dataclass

import numpy as np

from .levels import RATE, amplitude

HIGHEST_PARTIAL = 12000  # Hz; leaving out the rest keeps every voice soft and free of aliasing

# A voice is its partials: (multiple of the pitch, strength, how much faster than the envelope it dies away).
VOICES = {
    "sine": [(1, 1, 0)],
    "soft": [(n, (-1) ** (n // 2) / n ** 2, 0) for n in range(1, 12, 2)],
    "reed": [(n, 1 / n, 0) for n in range(1, 16, 2)],
    "buzz": [(n, 1 / n, 0) for n in range(1, 33)],
    "pluck": [(n * (1 + n * n / 9000), np.sin(n * 0.55) / n ** 1.2, 1.6 * (n - 1)) for n in range(1, 15)],
    "bell": [(1, 1, 0), (2, 0.3, 2), (3.01, 0.16, 5), (4.17, 0.1, 9), (5.43, 0.05, 14)],
    "wood": [(1, 1, 0), (2.57, 0.35, 8), (3.93, 0.25, 14), (6.4, 0.1, 25)],
    "metal": [(1, 1, 0), (1.007, 0.6, 0), (1.47, 0.6, 2), (2.09, 0.5, 3), (2.76, 0.45, 5), (3.93, 0.25, 8)],
    "drum": [(1, 1, 0), (1.59, 0.5, 4), (2.14, 0.35, 7), (2.65, 0.25, 10), (3.5, 0.15, 14)],
    "gong": [(1, 1, 0), (1.012, 0.7, 0), (1.52, 0.6, 0.5), (2.02, 0.6, 1), (2.48, 0.45, 1), (3.11, 0.4, 2),
             (3.87, 0.3, 2), (4.72, 0.25, 3), (6.03, 0.15, 4), (7.9, 0.1, 5)],
    "noise": None,
}


@dataclass
class Layer:
    voice: str
    length: float
    pitch: tuple = (440.0,)
    notes: tuple = ()
    step: float = 0.08
    at: float = 0.0
    gain: float = 0.0
    attack: float = 0.003
    decay: float = 4.0
    focus: float = 1.5
    muffle: tuple = ()
    vibrato: tuple = ()
    tremolo: tuple = ()


def _glide(frequencies, count):
    """One frequency per sample, passing through the given ones at even times and in even musical steps."""
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(frequencies)), np.log(frequencies)))


def _filter(samples, frequency, focus):
    """A state-variable filter whose frequency may move. Returns its (band-pass, low-pass) outputs."""
    band, low, first, second = [], [], 0.0, 0.0
    for sample, g in zip(samples.tolist(), np.tan(np.pi * np.minimum(frequency, RATE / 3) / RATE).tolist()):
        band.append((first + g * (sample - second)) / (1 + g * (g + 1 / focus)))
        low.append(second + g * band[-1])
        first, second = 2 * band[-1] - first, 2 * low[-1] - second
    return np.array(band), np.array(low)


def _note(layer, pitch, random):
    count = int(layer.length * RATE)
    time = np.arange(count) / RATE
    progress = time / layer.length
    frequency = _glide(pitch, count)
    if layer.vibrato:
        rate, semitones = layer.vibrato
        frequency *= 2 ** (semitones / 12 * np.sin(2 * np.pi * rate * time))
    if layer.voice == "noise":
        samples = _filter(random.standard_normal(count), frequency, layer.focus)[0]
        samples = _filter(samples, frequency * 2.5, 0.7)[1]
    else:
        phase = 2 * np.pi * np.cumsum(frequency) / RATE
        samples = sum(strength * np.sin(multiple * phase) * np.exp(-damping * progress)
                      * np.clip(4 * (1 - multiple * frequency / HIGHEST_PARTIAL), 0, 1)
                      for multiple, strength, damping in VOICES[layer.voice])
    if layer.muffle:
        samples = _filter(samples, _glide(layer.muffle, count), 1.0)[1]
    if layer.tremolo:
        rate, depth = layer.tremolo
        samples *= 1 - depth * np.sin(np.pi * rate * time) ** 2
    rise = np.sin(np.pi / 2 * np.clip(time / layer.attack, 0, 1)) ** 2
    fall = np.exp(-layer.decay * np.maximum(time - layer.attack, 0) / layer.length)
    release = np.sin(np.pi / 2 * np.clip((1 - progress) / 0.3, 0, 1)) ** 2
    samples *= rise * fall * release
    return samples * amplitude(layer.gain) / max(np.abs(samples).max(), 1e-9)


def render(layers, random):
    """The sum of the layers, as a mono signal."""
    notes = [(int((layer.at + index * layer.step) * RATE), _note(layer, pitch, random))
             for layer in layers
             for index, pitch in enumerate([(note,) for note in layer.notes] or [layer.pitch])]
    mix = np.zeros(max(start + len(samples) for start, samples in notes))
    for start, samples in notes:
        mix[start:start + len(samples)] += samples
    return mix[:, None]
