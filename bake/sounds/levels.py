"""Measuring and setting loudness. A signal is an array of floats, one row per sample and one column per channel."""
import numpy as np

RATE = 44100
CEILING = -3.0  # dB below full scale: room for several sounds at once, and for the Ogg encoder's overshoot
MOMENT = 0.2  # seconds over which the ear sums a short sound


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(signal):
    return 20 * np.log10(np.abs(signal).max())


def sox_format(channels):
    """How SoX is told that a signal comes or goes through a pipe."""
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def to_bytes(signal):
    return signal.astype(np.float32).tobytes()


def from_bytes(data, channels):
    return np.frombuffer(data, np.float32).astype(float).reshape(-1, channels)


def _heard_power(signal):
    """Power per sample after a weighting close to that of ITU-R BS.1770: less deep bass, 4 dB more treble."""
    size = 1 << len(signal).bit_length()
    squared = np.fft.rfftfreq(size, 1 / RATE) ** 2
    weight = squared / (squared + 38 ** 2) * np.sqrt(1 + 1.51 * squared ** 2 / (squared ** 2 + 1680.0 ** 4))
    heard = np.fft.irfft(np.fft.rfft(signal, size, axis=0) * weight[:, None], axis=0)[:len(signal)]
    return 2 * (heard ** 2).mean(axis=1)  # mono plays on both speakers


def _lufs(power):
    return -0.691 + 10 * np.log10(power)


def average_loudness(signal):
    return _lufs(_heard_power(signal).mean())


def loudest_moment(signal):
    window = int(MOMENT * RATE)
    energy = np.cumsum(np.pad(_heard_power(signal), window))
    return _lufs((energy[window:] - energy[:-window]).max() / window)


def set_loudness(signal, measure, target):
    """Scales a signal until `measure` gives `target`, rounding off the peaks that would pass the ceiling."""
    ceiling = amplitude(CEILING)
    knee = ceiling * 0.6
    gain, result = 1.0, signal
    for _ in range(6):
        missing = target - measure(result)
        if abs(missing) < 0.1 and peak(result) <= CEILING:
            break
        gain *= amplitude(missing)
        size = np.abs(signal * gain)
        rounded = knee + (ceiling - knee) * np.tanh((size - knee) / (ceiling - knee))
        result = np.sign(signal) * np.where(size > knee, rounded, size)
    return result
