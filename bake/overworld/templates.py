"""The templates made of the layout: each room with its walls, and the whole map with its bridges."""
import math

from .layout import PORTAL_REACH, WALL_STEP, towards

WALK_RADIUS = 21.3
WALL_SIZE = [6, 8, 1]
KEEPER_ASIDE = 3.9
# How high a bridge's sign stands over its barrier: on one that runs north or south, and the more on one that runs
# across, where only its height keeps it clear of the hero's bar on the screen.
SIGN_HEIGHT = 4
SIGN_RISE_ACROSS = 1
GROUND_MARGIN = 40


def place(x, z, y=0):
    return [round(float(value), 3) for value in (x, y, z)]


def solid(radius):
    return {"tag": "Tree", "layer": "Tree", "CapsuleCollider": {"radius": radius, "height": 8 + 2 * radius}}


def shade(radius):
    return {"BlobShadow": {"radius": radius, "opacity": 0.26}}


def halo(radius):
    return {"SpriteRenderer": {"sprite": "FX/soft", "size": 2.6 * radius, "color": "FFB45090", "additive": 0.8, "pulse": 0.5}}


# What a recipe's marks become.
MARKS = {mark.__name__: mark for mark in (solid, shade, halo)}


def room(room, marks):
    """Its model inside a ring of walls that opens at each exit."""
    walls = {f"Wall#{bearing}": {"tag": "Wall", "layer": "Wall", "rotation": [0, bearing, 0],
                                 "position": place(*towards(bearing, WALK_RADIUS + WALL_SIZE[2] / 2), y=3),
                                 "BoxCollider": {"size": list(WALL_SIZE)}}
             for bearing in range(0, 360, WALL_STEP) if bearing not in room.exits}
    dressing = {f"{kind.title()}#{index}": {"position": place(x, z, y), **MARKS[kind](round(float(radius), 2))}
                for index, (kind, (x, y, z), radius) in enumerate(marks)}
    dressing["Weather"] = {"extends": f"Map/Weather_{room.region}"}
    return {"MeshRenderer": {"model": f"Rooms/{room.name}"},
            "children": {"Walls": {"children": walls}, "Dressing": {"children": dressing}}}


def bridge_name(room):
    return f"Bridge_{room.id}"


def bridge(room):
    """Its keeper stands on the side away from the camera, and faces that."""
    keeper = {"keeperX": KEEPER_ASIDE if room.way < 0 else -KEEPER_ASIDE, "keeperYaw": 180 - room.way}
    sign = round(SIGN_HEIGHT + SIGN_RISE_ACROSS * abs(math.sin(math.radians(room.way))), 2)
    return {"extends": "Map/Bridge", "with": {"region": room.region, **keeper, "signHeight": sign},
            "position": place(*room.bridge), "rotation": [0, room.way, 0]}


def overworld(rooms):
    children = {"Ground": ground(rooms)}
    for room, after in zip(rooms, [*rooms[1:], None]):
        doors = [bridge_name(far) for far in (room, after) if far and far.before]
        children[room.name] = {"extends": f"Rooms/{room.name}", "position": place(room.x, room.z),
                               "RoomModel": {"id": room.id, "newID": room.id, "doors": doors}}
        if room.portal is not None:
            children[room.name]["children"] = {
                "TownPortal": {"extends": "Map/TownPortal", "position": place(*towards(room.portal, PORTAL_REACH))}}
        if room.before:
            children[bridge_name(room)] = bridge(room)
    return {"MapManager": {"rooms": [f"Room_{id}" for id in range(len(rooms))],
                           "Bridges": [bridge_name(room) for room in rooms[1:]]},
            "children": children}


def ground(rooms):
    """One floor under everything, never culled; the walls keep walkers on the rooms."""
    xs, zs = [room.x for room in rooms], [room.z for room in rooms]
    size = place(max(xs) - min(xs) + 2 * GROUND_MARGIN, max(zs) - min(zs) + 2 * GROUND_MARGIN, y=4)
    return {"layer": "Ground", "position": place((max(xs) + min(xs)) / 2, (max(zs) + min(zs)) / 2, y=-2),
            "BoxCollider": {"size": size}}
