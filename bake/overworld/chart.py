"""The map panel's chart: a picture of each room, drawn from its model, and the template that lays them out."""
import random
from types import SimpleNamespace

import numpy as np

from models.geometry import face_vectors
from models.portraits import outlined
from models.raster import draw

SCALE = 5  # canvas units to a world unit: twice the panel's `Percent`
REACH = 35  # of a room's picture from its centre, in world units
DENSITY = 1.2
LEAN = 0.8  # how far north a unit of height is drawn; the floor keeps its true shape, so the marker is exact
CLIFF_LEAN = 0.55
LEAST_AREA = 0.04  # smaller triangles would only be noise
MARGIN = 280
CLOUDS = 90


def picture(model):
    """A (sprite, image) pair for the atlas."""
    size = 2 * REACH * SCALE
    pixels = (round(size * DENSITY),) * 2
    shown = np.linalg.norm(face_vectors(model.corners), axis=1) / 2 > LEAST_AREA
    corners = model.corners[shown].copy()
    corners[..., 2] += corners[..., 1] * np.where(corners[..., 1] > 0, LEAN, CLIFF_LEAN)
    image = draw(corners, model.colors[shown], pixels, (0, 0, 0), SCALE * DENSITY, 90, 0, 2000)
    return SimpleNamespace(name=model.name, pixels=pixels, size=(size, size), border=(0, 0, 0, 0)), outlined(image, 1.6)


def at(x, z):
    return [round(x * SCALE, 1), round(z * SCALE, 1)]


def template(rooms, boss_rooms):
    """Everything on it is placed from "Origin", which is home's centre."""
    spots = np.array([at(room.x, room.z) for room in rooms])
    low, high = spots.min(axis=0) - MARGIN, spots.max(axis=0) + MARGIN
    things = clouds(low, high)
    for room in sorted(rooms, key=lambda room: -room.z):  # the nearer in front
        things[str(room.id)] = {"extends": "Map/ChartRoom", "Rect": {"at": at(room.x, room.z), "size": 2 * REACH * SCALE},
                                "with": {"region": room.region, "id": room.id, "boss": room.id in boss_rooms,
                                         "portal": room.portal is not None}}
    for room in rooms[1:]:
        things[f"Bridge_{room.id}"] = {"extends": "Map/ChartBridge", "Rect": {"at": at(*room.bridge)},
                                       "rotation": [0, 0, -room.way]}
    for room in rooms:
        things[f"Name_{room.id}"] = {"extends": "Map/ChartName", "with": {"id": room.id}, "Rect": {"at": at(room.x, room.z)}}
    return {"Rect": {"anchor": "bottom-left", "size": (high - low).round().tolist()},
            "children": {"Origin": {"Rect": {"anchor": "bottom-left", "at": (-low).round().tolist(), "size": 0},
                                    "children": things}}}


def clouds(low, high):
    chance = random.Random(1)
    return {f"Cloud#{index}": {"extends": "Map/ChartCloud", "scale": round(chance.uniform(0.5, 1.3), 2),
                               "Rect": {"at": [round(chance.uniform(*span)) for span in zip(low, high)]}}
            for index in range(CLOUDS)}
