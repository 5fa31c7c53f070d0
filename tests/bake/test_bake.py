"""The bake as a whole: what no baker foresaw still gets one line with its place."""
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bake"))

import bake


class Bake(unittest.TestCase):
    def test_unreadable_files_get_a_message_and_no_traceback(self):
        for baker, file in [("sounds", "assets/sounds/ui.yaml"), ("overworld", "assets/overworld/layout.yaml")]:
            with self.subTest(baker), tempfile.TemporaryDirectory() as folder, mock.patch("bake.BAKERS", [baker]):
                root = Path(folder)
                (root / file).parent.mkdir(parents=True)
                (root / file).write_bytes(b"click: \xff")
                (root / "stamps.json").write_text('{"cut short')
                try:
                    _, (message,) = bake.bake(root, root)
                except bake.BakeError as error:
                    message = str(error)
                self.assertRegex(message, f"^{file}: ")


class Spawns(unittest.TestCase):
    def test_elites_stand_a_level_below_their_room_and_bosses_and_packs_at_it_unless_it_names_theirs(self):
        from tables import enemies

        context = mock.Mock()
        context.enum.return_value = {"def": 0, "elite": 1, "boss": 2}
        room = {"id": 2, "level": 5, "bosses": [8], "elites": [7], "pack": {9: 2}}
        ranks = lambda room: [(point["monsterType"], point["monsterLevel"]) for point in enemies.spawn_points(context, room)]
        self.assertEqual(ranks(room), [(2, 5), (1, 4), (0, 5), (0, 5)])
        self.assertEqual(ranks({**room, "level": 1}), [(2, 1), (1, 1), (0, 1), (0, 1)])
        self.assertEqual(ranks({**room, "elite_level": 5}), [(2, 5), (1, 5), (0, 5), (0, 5)])
        self.assertEqual(ranks({**room, "boss_level": 3}), [(2, 3), (1, 4), (0, 5), (0, 5)])
        self.assertEqual(ranks({**room, "pack_level": 4}), [(2, 5), (1, 4), (0, 4), (0, 4)])
        two = {**room, "bosses": [8, 6], "boss_level": [4, 3]}
        self.assertEqual(ranks(two), [(2, 4), (2, 3), (1, 4), (0, 5), (0, 5)])
        with self.assertRaises(enemies.BakeError):
            ranks({**two, "boss_level": [4]})

    def test_leaders_stand_in_the_middle_or_about_the_place_that_a_room_names(self):
        from tables import enemies

        context = mock.Mock()
        context.enum.return_value = {"def": 0, "elite": 1, "boss": 2}
        room = {"id": 11, "level": 10, "bosses": [1, 2], "elites": [3]}
        places = lambda room: [(point["spwanPosition"]["x"], point["spwanPosition"]["z"])
                               for point in enemies.spawn_points(context, room)]
        self.assertEqual(places(room), [(-3.5, 0), (3.5, 0), (0, -3)])
        self.assertEqual(places({**room, "leaders_at": [-9, 4]}), [(-12.5, 4), (-5.5, 4), (-9, 1)])


class Overworld(unittest.TestCase):
    def test_the_camera_looks_down_on_a_rim_from_the_room_beyond_it_and_the_landmark_keeps_off_it(self):
        from overworld import layout

        home, north, east = layout.Room(0, "meadow"), layout.Room(1, "meadow", z=50), layout.Room(2, "meadow", x=50)
        home.exits = north.exits = east.exits = [0]
        # From a room to the north, on its floor or on the bridge, the camera stands over the near rim and beyond it.
        ahead = layout.overlooked(home, [north])
        self.assertIn(0, ahead)
        self.assertTrue(all(layout.gap(bearing, 0) < 90 for bearing in ahead), ahead)
        # From the east it stands south of the hero, so only a little of the east rim lies before it.
        aside = layout.overlooked(home, [east])
        self.assertTrue(aside and all(40 < bearing < 160 for bearing in aside), aside)
        self.assertEqual(layout.overlooked(home, []), [])
        home.exits, home.overlooked = [180], ahead
        self.assertGreater(layout.gap(home.landmark_bearing, ahead), layout.BEARING_STEP / 2)
        home.overlooked = []
        self.assertEqual(home.landmark_bearing, 0)


class Tasks(unittest.TestCase):
    def test_a_hunt_beyond_the_arrows_reach_has_none_and_a_kill_there_is_refused(self):
        from tables import story

        context = mock.Mock()
        context.member.side_effect = lambda enum, name, where: name
        context.language_key.side_effect = lambda key, where: key
        chain = lambda *rows: {"types": {"kill": "击杀怪物", "hunt": "击杀指定怪物"}, "arrows": {}, "tasks": list(rows)}
        hunt = {"do": "hunt", "text": "Werewolves", "count": 3, "room": 25, "enemy": 1015, "coins": 9}
        enemies = {"Enemies": {"enemies": {1015: {"body": "Werewolf"}}}}
        context.table.side_effect = lambda name: enemies.get(name, chain({**hunt, "room": 17}, hunt))
        near, far = story.task_table(context, "Tasks")["Tasks"]["tasks"]
        self.assertEqual((near["arrawTarget"], near["targetID"]), ("房间16", 1701015))
        self.assertEqual((far["arrawTarget"], far["targetID"], far["targetIcon"]), ("none", 2501015, "Werewolf"))
        for row in [{"do": "kill", "count": 5, "room": 25, "coins": 9}, {**hunt, "room": 0}]:
            with self.subTest(row=row):
                context.table.side_effect = lambda name: enemies.get(name, chain(row))
                with self.assertRaisesRegex(story.BakeError, "no arrow can point at room"):
                    story.task_table(context, "Tasks")
