"""The enemy table, and the room table with its drop weights."""
import math

from job import BakeError
from overworld import layout

RANK_SPACING = 7  # Between the bosses and elites of a room.
OUTER_RADIUS = 17  # Of the ordinary enemies: further out they would crowd the bridges.
GUARDED_RADIUS = 10  # What they leave free round an elite, so that it can be fought apart from them.
GOLDEN_ANGLE = math.pi * (3 - math.sqrt(5))


def enemy_table(context, name):
    source, table = f"data/{name}.yaml", context.table(name)

    def record(enemy_id, row):
        own = {key: value for key, value in row.items() if key not in ("body", "weapon")}
        values = {
            "enemyID": enemy_id, "modelName": row["body"], "weaponName": [row["weapon"]], "moveType": "ground",
            "attackType": "combat" if row["weapon"].startswith("Near_") else "range",
            **table["bodies"][row["body"]], **table["weapons"][row["weapon"]], **own}
        for field, enum in ("attackType", "EnemyAttackType"), ("moveType", "EnemyMoveType"):
            values[field] = context.member(enum, values[field], source)
        return values

    return {name: {"enemies": [record(enemy_id, row) for enemy_id, row in table["enemies"].items()]}}


def vector(x, z):
    return {"x": round(x, 2), "y": 0, "z": round(z, 2)}


def leader_places(room):
    """Bosses side by side in the middle, or about the room's `leaders_at`; elites beside them, or in their place."""
    bosses, elites = len(room.get("bosses", [])), len(room.get("elites", []))
    x0, z0 = room.get("leaders_at", (0, 0))

    def row(count, spacing, z):
        return [(x0 + (i - (count - 1) / 2) * spacing, z0 + z) for i in range(count)]

    return row(bosses, RANK_SPACING, 0) + (row(elites, 2 * RANK_SPACING, -3) if bosses else row(elites, RANK_SPACING, 0))


def pack_places(room, count):
    """Spread evenly over the floor and ordered by bearing, so that each kind holds a sector of its own."""
    inner = GUARDED_RADIUS if room.get("bosses") or room.get("elites") else 0
    polar = sorted(
        (i * GOLDEN_ANGLE % math.tau, math.sqrt(inner**2 + (OUTER_RADIUS**2 - inner**2) * (i + 0.5) / count))
        for i in range(count))
    return [(radius * math.sin(bearing + room["id"]), radius * math.cos(bearing + room["id"])) for bearing, radius in polar]


def spawn_points(context, room):
    level, rank = room["level"], context.enum("EnemyType")
    pack_level = room.get("pack_level", level)
    pack = [(enemy, "def", pack_level) for enemy, count in room.get("pack", {}).items() for _ in range(count)]
    bosses = room.get("bosses", [])
    boss_levels = room.get("boss_level", level)
    if not isinstance(boss_levels, list):
        boss_levels = [boss_levels] * len(bosses)
    elif len(boss_levels) != len(bosses):
        raise BakeError(f"room {room['id']}: boss_level names {len(boss_levels)} levels for {len(bosses)} bosses")
    leaders = [(enemy, "boss", boss_level) for enemy, boss_level in zip(bosses, boss_levels)]
    leaders += [(enemy, "elite", room.get("elite_level", max(level - 1, 1))) for enemy in room.get("elites", [])]
    return [
        {"monsterID": enemy, "monsterLevel": level, "monsterType": rank[kind], "spwanPosition": vector(*place)}
        for (enemy, kind, level), place in zip(leaders + pack, leader_places(room) + pack_places(room, len(pack)))]


def room_table(context, name):
    table = context.table(name)
    rooms = sorted(table["rooms"], key=lambda room: room["id"])
    centres = {room.id: vector(room.x, room.z) for room in layout.read(context.bench)}
    if [room["id"] for room in rooms] != list(range(1, len(centres))):
        raise BakeError(f"data/{name}.yaml: every room of the overworld but home needs one entry")

    def row(level):
        return table["drops"][max(least for least in table["drops"] if least <= level)]

    def weights(room):
        # A boss's or elite's chest holds nothing better than its level allows (DropManager::BestQuality): what the
        # room's row gives above the best of its leaders' chests goes to that best, which is what the chest's draw
        # comes to anyway, so that the chest panel shows the chances as they are. A room without leaders keeps its
        # row, for the chest of a boss that followed the hero in draws by it.
        leaders = [point["monsterLevel"] for point in spawn_points(context, room)
                   if point["monsterType"] != context.enum("EnemyType")["def"]]
        percent = row(room["level"])
        if not leaders:
            return {"percent": percent}
        best = 1 + sum(max(leaders) >= least for least in (5, 10, 20))
        return {"percent": [*percent[:best], sum(percent[best:]), *[0] * (len(percent) - best - 1)]}

    return {
        name: {"roomMessages": [
            {"room_ID": room["id"], "unlock_Level": room["level"], "room_Pos": centres[room["id"]],
             "points": spawn_points(context, room), **table["respawn"]} for room in rooms]},
        "RoomDrops": {"dropInfos": [{"percent": row(0)}, *(weights(room) for room in rooms)]},
    }
