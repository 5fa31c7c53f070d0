"""Reads assets/overworld/layout.yaml into rooms that know their place and their neighbours."""
import math
from dataclasses import dataclass, field

import yaml

from job import BakeError
from models.values import gap

FOLDER = "assets/overworld"
SOURCE = f"{FOLDER}/layout.yaml"
SPACING = 50  # between the centres of neighbours
CLEARANCE = 60  # between any other two, so that their outcrops do not meet
WALL_STEP = 15  # degrees of rim to a piece of wall; an exit leaves one piece out
PORTAL_REACH = 18.6  # from the centre: beyond the spawn points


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

    @property
    def name(self):
        return f"Room_{self.id}"

    @property
    def bridge(self):
        """The middle of the bridge that leads here, as x and z."""
        return (self.x + self.before.x) / 2, (self.z + self.before.z) / 2

    @property
    def landmark_bearing(self):
        """Unless it is given: as near to north, where the camera looks, as the exits allow."""
        if self.landmark is not None:
            return self.landmark
        return min((bearing for bearing in range(-90, 91, 5) if gap(bearing, self.exits) >= 25), key=abs)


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
    return rooms
