"""Skeletons, and clips: key poses with easing, plus waves, sampled into frames."""
from dataclasses import dataclass

import numpy as np

from .mesh import other_side
from .recipe import Map, blame, check_keys, fail
from .values import Options

MAX_BONES = 32
FRAME_RATE = 30
EASES = {
    "linear": lambda t: t, "smooth": lambda t: t * t * (3 - 2 * t), "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 2, "snap": lambda t: 1 - (1 - t) ** 4,
    "back": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
}
# A pose is an array indexed by bone, channel and axis, and is zero at rest: the scale channel holds scale - 1.
ROTATION, SHIFT, GROWTH = range(3)
CHANNELS = {"": ROTATION, "at": SHIFT, "scale": GROWTH}
MIRROR = np.array([[1, -1, -1], [-1, 1, 1], [1, 1, 1]])


@dataclass
class Skeleton:
    """Parents come before their children. At rest no bone is turned."""
    names: list
    parents: list  # -1 for the root
    joints: np.ndarray  # in model space

    def offsets(self):
        return self.joints - np.vstack([self.joints, np.zeros(3)])[self.parents]


@dataclass
class Clip:
    times: np.ndarray
    poses: np.ndarray


def read_skeleton(bones, scope):
    """`Name: [parent, x, y, z]`, below an implied `Root`. A bone whose name ends in R gets a mirrored twin in L."""
    found = {"Root": (None, np.zeros(3))} if bones else {}
    for name, entry in bones.items():
        with blame(entry):
            if not isinstance(entry, list) or len(entry) != 4:
                fail(entry, "a bone is [parent, x, y, z]")
            if entry[0] not in found:
                fail(entry, f"the parent '{entry[0]}' must be listed first")
            found[str(name)] = (str(entry[0]), np.array(scope.value(entry[1:]), dtype=float).reshape(3))
            if name.endswith("R") and other_side(name) not in bones:
                found[other_side(name)] = (other_side(entry[0]), found[name][1] * MIRROR[SHIFT])
    if len(found) > MAX_BONES:
        fail(bones, f"{len(found)} bones, but at most {MAX_BONES} are allowed")
    names = list(found)
    return Skeleton(names, [names.index(parent) if parent else -1 for parent, _ in found.values()],
                    np.array([joint for _, joint in found.values()]).reshape(-1, 3))


def read_clips(clips, skeleton, scope):
    sampled = {}
    for name, entry in clips.items():
        with blame(entry):
            if entry != "none":
                sampled[str(name)] = _sample(entry, skeleton, scope)
    return sampled


def _sample(entry, skeleton, scope):
    check_keys(entry, {"length", "loop", "pose", "keys", "waves"})
    options = Options(entry, scope)
    length = options.number("length")
    if not 0 < length <= 60:
        fail(entry["length"], "'length' must be above 0 and at most 60 seconds")
    rest = np.zeros((len(skeleton.names), 3, 3))
    keys = _keys(entry.get("keys", {}), rest, skeleton, scope)
    keys.setdefault(0.0, (rest, EASES["smooth"]))
    keys.setdefault(1.0, keys[0.0] if options.number("loop", 0) else keys[max(keys)])
    marks = sorted(keys)
    shares = np.linspace(0, 1, max(2, round(length * FRAME_RATE) + 1))
    poses = []
    for share in shares:
        start, end = next(pair for pair in zip(marks, marks[1:]) if share <= pair[1])
        (before, _), (after, ease) = keys[start], keys[end]
        poses.append(before + (after - before) * ease((share - start) / (end - start)))
    poses = np.array(poses) + _pose(entry.get("pose", Map()), rest, skeleton, scope)
    for target, wave in entry.get("waves", {}).items():
        with blame(wave):
            x, y, z, phase, cycles = (*scope.value(wave), *(0, 1)[len(wave) - 3:])
            swing = np.sin(2 * np.pi * (shares * cycles - phase))[:, None] * (x, y, z)
            for bone, channel, sign in _targets(target, skeleton):
                poses[:, bone, channel] += swing * sign
    return Clip(shares * length, poses)


def _keys(entries, rest, skeleton, scope):
    """Each key's pose and the ease that leads to it, by its share of the clip's length."""
    keys = {}
    for mark, entry in entries.items():
        with blame(entry):
            share, start = float(scope.value(mark)), rest
            if not 0 <= share <= 1:
                fail(mark, "a key lies between 0 and 1")
            for word in entry.keys() & {"like", "flip"}:
                if scope.value(entry[word]) not in keys:
                    fail(entry[word], f"no earlier key at {entry[word]}")
                start = keys[scope.value(entry[word])][0]
                if word == "flip":
                    start = start[[skeleton.names.index(other_side(name)) for name in skeleton.names]] * MIRROR
            if entry.get("ease", "smooth") not in EASES:
                fail(entry["ease"], f"'ease' is one of {', '.join(EASES)}")
            keys[share] = (_pose(entry, start, skeleton, scope), EASES[entry.get("ease", "smooth")])
    return keys


def _pose(entry, start, skeleton, scope):
    pose = start.copy()
    for target in entry:
        if target not in ("like", "flip", "ease"):
            for bone, channel, sign in _targets(target, skeleton):
                pose[bone, channel] = Options(entry, scope).vector(target, 3) * sign - (channel == GROWTH)
    return pose


def _targets(target, skeleton):
    """The bones and channel that `Head`, `Hips.at` or `Arm` (ArmR, and ArmL mirrored) stand for."""
    name, _, channel = target.partition(".")
    if channel not in CHANNELS:
        fail(target, f"unknown channel '{channel}'")
    channel = CHANNELS[channel]
    if name in skeleton.names:
        return [(skeleton.names.index(name), channel, 1)]
    if f"{name}R" not in skeleton.names:
        fail(target, f"unknown bone '{name}'")
    return [(skeleton.names.index(f"{name}R"), channel, 1),
            (skeleton.names.index(f"{name}L"), channel, MIRROR[channel])]
