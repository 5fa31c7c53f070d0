"""Reads assets/overworld/layout.yaml into rooms that know their place and their neighbours."""
import math
from dataclasses import dataclass, field

import numpy as np
import yaml

from job import BakeError
from models.values import gap

FOLDER = "assets/overworld"
SOURCE = f"{FOLDER}/layout.yaml"
SPACING = 50  # between the centres of neighbours
CLEARANCE = 60  # between any other two, so that their outcrops do not meet
WALL_STEP = 15  # degrees of rim to a piece of wall; an exit leaves one piece out
PORTAL_REACH = 18.6  # from the centre: beyond the spawn points
# The play camera stands so far behind the hero, which puts it over a neighbour's rim while he walks in from the bridge
# and fights in the south of a room; tall dressing there would fill the lower part of the picture. A rim point is
# overlooked when it lies this far ahead of the camera and to its side, for some place of the hero on the floor of a
# neighbour, which he can walk to this far from its centre, or on the bridge to it.
CAMERA_BEHIND = 14.6
OVERLOOKED_AHEAD = (0, 11)
OVERLOOKED_SIDE = 8
WALK_REACH = 21.3
RIM_REACH = (21.8, 24.3)  # of the trees at the rim and of those on outcrops beyond it
BEARING_STEP = 5


@dataclass
class Room:
    id: int
    region: str
    way: int = 0
    price: int = 0
    portal: int = None
    landmark: int = None
    before: "Room" = None
    x: float = 0
    z: float = 0
    exits: list = field(default_factory=list)
    overlooked: list = field(default_factory=list)  # bearings of the rim, every BEARING_STEP degrees

    @property
    def name(self):
        return f"Room_{self.id}"

    @property
    def bridge(self):
        """The middle of the bridge that leads here, as x and z."""
        return (self.x + self.before.x) / 2, (self.z + self.before.z) / 2

    @property
    def landmark_bearing(self):
        """Unless it is given: as near to north, where the camera looks, as the exits and the overlooked rim allow."""
        if self.landmark is not None:
            return self.landmark
        free = [bearing for bearing in range(-90, 91, 5) if gap(bearing, self.exits) >= 25]
        return min((bearing for bearing in free if gap(bearing, self.overlooked) > BEARING_STEP / 2) or free, key=abs)


def hero_places(room, neighbour):
    """Where the hero can stand on the neighbour's floor, a unit apart, and on the bridge from the room to it."""
    span = np.arange(-WALK_REACH, WALK_REACH + 0.5)
    x, z = np.meshgrid(span, span)
    inside = np.hypot(x, z) <= WALK_REACH
    floor = np.column_stack([neighbour.x + x[inside], neighbour.z + z[inside]])
    along = np.arange(WALK_REACH, SPACING - WALK_REACH + 0.5)[:, None] / SPACING
    bridge = np.array([room.x, room.z]) + along * [neighbour.x - room.x, neighbour.z - room.z]
    return np.vstack([floor, bridge])


def overlooked(room, neighbours):
    """The bearings of the rim that the camera looks down on from a neighbour, or from the way to it."""
    if not neighbours:
        return []
    cameras = np.vstack([hero_places(room, neighbour) for neighbour in neighbours]) - [0, CAMERA_BEHIND]
    found = []
    for bearing in range(0, 360, BEARING_STEP):
        direction = np.array([math.sin(math.radians(bearing)), math.cos(math.radians(bearing))])
        for reach in RIM_REACH:
            ahead = np.array([room.x, room.z]) + reach * direction - cameras
            if ((np.abs(ahead[:, 0]) <= OVERLOOKED_SIDE) & (ahead[:, 1] >= OVERLOOKED_AHEAD[0]) &
                    (ahead[:, 1] <= OVERLOOKED_AHEAD[1])).any():
                found.append(bearing)
                break
    return found


def towards(bearing, distance):
    return distance * math.sin(math.radians(bearing)), distance * math.cos(math.radians(bearing))


def read(bench):
    """The rooms in the order they are met, home first."""
    try:
        regions = yaml.safe_load(bench.source(SOURCE).read_text())
        rooms = [Room(id, region, **entry) for region, entries in regions.items() for id, entry in entries.items()]
    except (yaml.YAMLError, TypeError, AttributeError) as error:
        raise BakeError(f"{SOURCE}: {error}") from error
    if sorted(room.id for room in rooms) != list(range(len(rooms))):
        raise BakeError(f"{SOURCE}: the rooms must be numbered from 0, each once")
    for index, room in enumerate(rooms[1:], 1):
        room.before = rooms[index - 1]
        x, z = towards(room.way, SPACING)
        room.x, room.z = room.before.x + x, room.before.z + z
        room.before.exits.append(room.way % 360)
        room.exits.append((room.way + 180) % 360)
        if room.way % WALL_STEP:
            raise BakeError(f"{SOURCE}: the way to room {room.id} is no multiple of {WALL_STEP}")
        for other in rooms[:index - 1]:
            if math.dist((room.x, room.z), (other.x, other.z)) < CLEARANCE:
                raise BakeError(f"{SOURCE}: room {room.id} runs into room {other.id}")
    for room in rooms:
        room.overlooked = overlooked(room, [other for other in rooms if room is other.before or other is room.before])
    return rooms
