"""Makes the overworld of assets/overworld/: room models, templates, the chart and bridge prices. See docs/overworld.md."""
import json

import yaml

from job import Job, Workbench
from models import gltf
from models.model import build_models
from sprites import write_atlas

from . import chart, layout, templates


def jobs(root):
    yield Job("map", make_map)
    bench = Workbench(root, None)
    with bench.blame("map"):
        regions = dict.fromkeys(room.region for room in layout.read(bench))
    for region in regions:
        yield Job(region, make_region, (region,))


def write_template(bench, name, template):
    bench.output(f"templates/{name}.yaml").write_text(yaml.dump(template, sort_keys=False, default_flow_style=None))


def boss_rooms(bench):
    table = yaml.safe_load(bench.source("data/Rooms.yaml").read_text())
    return {room["id"] for room in table["rooms"] if room.get("bosses")}


def make_map(bench):
    rooms = layout.read(bench)
    write_template(bench, "Map/Overworld", templates.overworld(rooms))
    write_template(bench, "Map/Chart", chart.template(rooms, boss_rooms(bench)))
    prices = [{"id": room.id, "curry": 0, "need": room.price} for room in sorted(rooms, key=lambda room: room.id)]
    bench.output("data/RoomUnlock.json").write_text(json.dumps({"roomDatas": prices}))


def build_rooms(bench, region):
    """The rooms of a region, each with its model: the variant of its name in the region's recipe."""
    rooms = [room for room in layout.read(bench) if room.region == region]
    given = {room.name: {"exits": room.exits, "landmark_bearing": room.landmark_bearing, "overlooked": room.overlooked}
             for room in rooms}
    return zip(rooms, build_models(bench, f"{layout.FOLDER}/{region}.yaml", given))


def make_region(bench, region):
    pictures = []
    for room, model in build_rooms(bench, region):
        pictures.append(chart.picture(model))
        bench.output(f"models/Rooms/{room.name}.glb").write_bytes(gltf.encode(model))
        write_template(bench, f"Rooms/{room.name}", templates.room(room, model.marks))
    write_atlas(bench, f"Chart/{region}", pictures)
