"""Faults of the sets that would show in the game: a stage turned or mirrored the wrong way (the
girl on the right, the spots behind the players), a camera node that looks elsewhere than its
pose, trays the table camera cannot see or that stand in the cup's or the blender's way, tiles
wound away from the viewer (the renderer culls them), pruned pieces with dangling corners, and
sets over their triangle budget.

    python3 -m unittest discover -s art/sets -t art
"""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit.shapes import rounded_box  # noqa: E402
from sets import kitchen, living_room, pieces  # noqa: E402
from sets.stage import WORLD_TO_BLENDER, to_world, world_rotation  # noqa: E402

# (fewest, most) triangles a set may have: fewer means pieces went missing. The kitchen shares
# its view with two characters, the blender and the cup.
TRIANGLE_BUDGETS = {kitchen: (9_000, 14_000), living_room: (15_000, 25_000)}
# Half the width of a covered tray's plate, and of what stands on the cup and blender spots.
TRAY_RADIUS = 0.53
SPOT_RADII = {"CupSpot": 0.25, "BlenderSpot": 0.47}
PHONE_ASPECT = 9 / 16
BUILT = {module: module.build() for module in (kitchen, living_room)}


def world_places(root):
    return {node.name: to_world(matrix[:3, 3]) for node, matrix in root.walk()}


def world_turn(root, name):
    """The game-world rotation of a node, as the game reads it from the file."""
    for node, matrix in root.walk():
        if node.name == name:
            return WORLD_TO_BLENDER.T @ matrix[:3, :3] @ WORLD_TO_BLENDER
    raise KeyError(name)


class StageTest(unittest.TestCase):
    def test_kitchen_places_as_the_cameras_see_them(self):
        places = world_places(BUILT[kitchen])
        girl, boy = places["AnchorGirl"], places["AnchorBoy"]
        # Seen looking along -x, +z is screen right.
        self.assertLess(girl[2], boy[2])
        for name in ("AnchorGirl", "AnchorBoy"):
            self.assertAlmostEqual(places[name][1], 0.0)
        for name in ("BlenderSpot", "CupSpot", "CardTable", "TrayLeft", "TrayRight"):
            with self.subTest(name):
                self.assertAlmostEqual(places[name][1], kitchen.TABLE_TOP, delta=0.1)
                self.assertGreater(places[name][0], girl[0])  # in front of the players
                self.assertAlmostEqual(places[name][0], kitchen.WORLD_ORIGIN[0], delta=1.0)
        self.assertLess(places["TrayLeft"][2], places["TrayRight"][2])
        # The screen rests inside the table and rises onto it.
        plane = places["Plane"]
        self.assertLess(plane[1], kitchen.TABLE_TOP - kitchen.PLANE_SIZE[2])
        self.assertAlmostEqual(plane[1] + kitchen.PLANE_RISE, kitchen.TABLE_TOP)

    def test_trays_stand_whole_in_the_table_view_and_clear_of_cup_and_blender(self):
        places = world_places(BUILT[kitchen])
        pose = kitchen.TABLE_CAMERA
        turn = world_rotation(pose.euler)
        half_height = np.tan(np.radians(pose.fov / 2))
        half_width = half_height * PHONE_ASPECT
        for name in ("TrayLeft", "TrayRight"):
            # The plate's two ends across the screen (world z is screen right), and its floor.
            for across in (-TRAY_RADIUS, TRAY_RADIUS):
                with self.subTest(name, across=across):
                    seen = turn.T @ (places[name] + (0, 0, across) - pose.position)
                    self.assertGreater(seen[2], 0)
                    self.assertLess(abs(seen[0] / seen[2]), half_width)
                    self.assertLess(abs(seen[1] / seen[2]), half_height)
            for spot, radius in SPOT_RADII.items():
                with self.subTest(name, spot=spot):
                    gap = places[name][[0, 2]] - places[spot][[0, 2]]
                    self.assertGreater(np.linalg.norm(gap), TRAY_RADIUS + radius)

    def test_anchors_face_the_camera(self):
        for module, name in ((kitchen, "AnchorGirl"), (living_room, "AnchorHome")):
            with self.subTest(name):
                forward = world_turn(BUILT[module], name) @ [0, 0, 1]
                np.testing.assert_allclose(forward, [1, 0, 0], atol=1e-9)

    def test_home_camera_node_is_the_home_pose(self):
        root = BUILT[living_room]
        pose = living_room.home_pose()
        np.testing.assert_allclose(world_places(root)["HomeCamera"], pose.position, atol=1e-9)
        turn = world_turn(root, "HomeCamera")
        np.testing.assert_allclose(turn, world_rotation(pose.euler), atol=1e-9)
        # The girl is in the middle of the view.
        to_girl = world_places(root)["AnchorHome"] + (0, 2, 0) - pose.position
        cosine = (turn @ [0, 0, 1]) @ to_girl / np.linalg.norm(to_girl)
        self.assertGreater(cosine, np.cos(np.radians(pose.fov / 4)))


class PiecesTest(unittest.TestCase):
    def test_tiles_face_their_viewer(self):
        for toward in ((0, -1, 0), (-1, 0, 0), (1, 0, 0)):
            with self.subTest(toward=toward):
                tile = pieces.tile((1, 2, 3), (0.6, 0.4), "ffffff", toward)
                corners = tile.vertices[tile.faces]
                normals = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
                self.assertTrue(np.all(normals @ np.asarray(toward, float) > 0))

    def test_facing_drops_hidden_faces_and_keeps_indices_valid(self):
        box = rounded_box((0, 0, 0), (1, 0.2, 1), "ffffff", bevel=0.05, step=0.3)
        front = pieces.facing(box, (0, -1, 0))
        self.assertLess(len(front.faces), len(box.faces))
        self.assertEqual(front.faces.max(), len(front.vertices) - 1)
        # The back (flat at y = 0.1, against a wall) is gone; the rim round the front stays.
        centroids = front.vertices[front.faces].mean(axis=1)
        self.assertLess(centroids[:, 1].max(), 0.1 - 1e-3)
        self.assertGreater(centroids[:, 1].max(), 0)

    def test_sets_keep_to_their_budget(self):
        for module, root in BUILT.items():
            with self.subTest(module.__name__):
                low, high = TRIANGLE_BUDGETS[module]
                self.assertTrue(low <= root.triangle_count() <= high, root.triangle_count())


if __name__ == "__main__":
    unittest.main()
