"""Faults of the home's rooms that the game or the player would meet: a node the room code looks
for and does not find, a room over its triangle budget (the home also draws the girl), levels
of one item that stand in different places, furniture through the girl or a camera, a node
drawn all see-through for one clear part, the living room and the bedroom disagreeing on the
girl's mark or the camera poses the game keeps for both, and a baked room missing a node or a
card. A room whose file does not exist yet is skipped.

    python3 -m unittest discover -s art/sets -t art
"""

import importlib
import importlib.util
import json
import struct
import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit.part import bounds  # noqa: E402
from sets.home_rooms import HOME_FOV, ITEM_COUNT, LEVELS, level_name  # noqa: E402
from sets.room_icons import ROOMS, card_path  # noqa: E402

ASSETS = Path(__file__).resolve().parents[2] / "assets"
EMPTIES = ("AnchorGirl", "CameraHome", "CameraDecor")
SETTINGS = ("WINDOW", "WINDOW_POOL", "CAMERAS", "PREVIEW_FIGURES", "build")
# Triangles: the bare room, one level of item 0 (a whole shell), one level of any other item,
# and the room with every item at its best.
BARE_BUDGET = 4_000
SHELL_BUDGET = 4_000
LEVEL_BUDGET = 3_000
FURNISHED_BUDGET = 16_000
# How far apart the middles of one item's levels may stand (across the floor, stage units).
SAME_SPOT = 1.0
# The girl as a column on her mark: her half-width with a waving arm, and the heights it spans
# (a rug under her feet lies below it).
GIRL_RADIUS = 0.85
GIRL_SPAN = (0.12, 4.3)
# The narrowest screen the home is drawn on (width over height).
NARROWEST = 9 / 20
# Nothing comes nearer a camera's eye than this.
EYE_CLEARANCE = 0.6
CARD_SIZE = 256
# The PNG colour type of RGBA.
RGBA = 6


def room_module(name):
    if importlib.util.find_spec(f"sets.{name}") is None:
        return None
    return importlib.import_module(f"sets.{name}")


MODULES = {name: room_module(name) for name in ROOMS}
BUILT = {name: module.build() for name, module in MODULES.items() if module}


def levels():
    return [(item, level) for item in range(ITEM_COUNT) for level in LEVELS]


def nodes_by_name(root):
    return {node.name: (node, matrix) for node, matrix in root.walk()}


def placed(root, name):
    """The parts of one node, in the stage frame (the root's own space)."""
    node, matrix = nodes_by_name(root)[name]
    inverse_root = np.linalg.inv(root.matrix())
    local = inverse_root @ matrix
    return [part.transformed(local[:3, :3], local[:3, 3]) for part in node.parts]


def stage_point(root, name):
    node, matrix = nodes_by_name(root)[name]
    return (np.linalg.inv(root.matrix()) @ matrix)[:3, 3]


def glb_node_names(path):
    """The node names of a glTF binary, from its JSON chunk."""
    data = path.read_bytes()
    length, kind = struct.unpack_from("<I4s", data, 12)
    if kind != b"JSON":
        raise ValueError(f"{path} does not start with a JSON chunk")
    return {node.get("name") for node in json.loads(data[20 : 20 + length])["nodes"]}


class HomeRoomTest(unittest.TestCase):
    def rooms(self):
        if not BUILT:
            self.skipTest("no home room exists yet")
        return BUILT.items()

    def test_every_node_and_setting_is_there(self):
        for name, root in self.rooms():
            with self.subTest(name):
                names = nodes_by_name(root)
                expected = ["Bare", *EMPTIES, *(level_name(i, j) for i, j in levels())]
                self.assertEqual([n for n in expected if n not in names], [])
                for node in ["Bare", *(level_name(i, j) for i, j in levels())]:
                    self.assertTrue(names[node][0].parts, f"{node} is empty")
                module = MODULES[name]
                self.assertEqual([s for s in SETTINGS if not hasattr(module, s)], [])

    def test_rooms_keep_to_their_budgets(self):
        for name, root in self.rooms():
            with self.subTest(name):
                names = nodes_by_name(root)

                def count(node):
                    # With the nodes under it (a level's see-through parts hang apart).
                    return names[node][0].triangle_count()

                self.assertLessEqual(count("Bare"), BARE_BUDGET, "Bare")
                for item, level in levels():
                    node = level_name(item, level)
                    budget = SHELL_BUDGET if item == 0 else LEVEL_BUDGET
                    self.assertLessEqual(count(node), budget, node)
                furnished = sum(count(level_name(item, LEVELS[-1])) for item in range(ITEM_COUNT))
                self.assertLessEqual(furnished, FURNISHED_BUDGET, "every item at its best")

    def test_levels_of_an_item_stand_in_one_spot(self):
        for name, root in self.rooms():
            with self.subTest(name):
                for item in range(ITEM_COUNT):
                    middles = []
                    for level in LEVELS:
                        low, high = bounds(placed(root, level_name(item, level)))
                        middles.append(((low + high) / 2)[:2])
                    spread = np.ptp(np.array(middles), axis=0).max()
                    self.assertLess(spread, SAME_SPOT, f"item {item}")

    def test_nothing_stands_in_the_girl_or_a_camera(self):
        for name, root in self.rooms():
            with self.subTest(name):
                girl = stage_point(root, "AnchorGirl")
                eyes = [stage_point(root, camera) for camera in ("CameraHome", "CameraDecor")]
                for node in ["Bare", *(level_name(i, j) for i, j in levels())]:
                    vertices = np.concatenate([p.vertices for p in placed(root, node)])
                    across = np.linalg.norm(vertices[:, :2] - girl[:2], axis=1)
                    height = vertices[:, 2] - girl[2]
                    inside = (
                        (across < GIRL_RADIUS) & (height > GIRL_SPAN[0]) & (height < GIRL_SPAN[1])
                    )
                    self.assertFalse(inside.any(), f"{node} stands in the girl")
                    for eye in eyes:
                        nearest = np.linalg.norm(vertices - eye, axis=1).min()
                        self.assertGreater(nearest, EYE_CLEARANCE, f"{node} touches a camera")

    def test_home_camera_sees_the_girl_whole_on_the_narrowest_screen(self):
        # The kitchen keeps its own mark and home pose; a pose moved without the mark crops her.
        for name, root in self.rooms():
            with self.subTest(name):
                node, matrix = nodes_by_name(root)["CameraHome"]
                local = np.linalg.inv(root.matrix()) @ matrix
                # The camera's forward (the file's +z) is its stage -y, its up the stage +z.
                forward, up = local[:3, :3] @ (0, -1, 0), local[:3, :3] @ (0, 0, 1)
                right = np.cross(forward, up)
                girl = stage_point(root, "AnchorGirl")
                half = np.tan(np.radians(HOME_FOV / 2))
                for across in (-GIRL_RADIUS, GIRL_RADIUS):
                    for height in (0.0, GIRL_SPAN[1]):
                        seen = girl + (across, 0, height) - local[:3, 3]
                        depth = seen @ forward
                        self.assertLess(abs(seen @ up) / depth, half, (across, height))
                        self.assertLess(abs(seen @ right) / depth, half * NARROWEST, across)

    def test_no_node_mixes_see_through_and_solid_parts(self):
        # The game draws a node's meshes as one: a see-through part would draw the whole node
        # see-through, out of depth order.
        for name, root in self.rooms():
            for node, _ in root.walk():
                clear = {bool(part.colors[:, 3].min() < 1) for part in node.parts}
                self.assertLessEqual(len(clear), 1, node.name)

    def test_living_room_and_bedroom_share_the_mark_and_the_cameras(self):
        shared = [BUILT.get(name) for name in ("home_living_room", "home_bedroom")]
        if None in shared:
            self.skipTest("the living room or the bedroom does not exist yet")
        for empty in EMPTIES:
            with self.subTest(empty):
                (a, at_a), (b, at_b) = (nodes_by_name(root)[empty] for root in shared)
                np.testing.assert_allclose(at_a, at_b, atol=1e-9)

    def test_baked_rooms_have_every_node_and_a_card_for_every_level(self):
        for name, root in self.rooms():
            with self.subTest(name):
                model = ASSETS / "models" / "sets" / f"{name}.glb"
                if not model.exists():
                    continue
                missing = {node.name for node, _ in root.walk()} - glb_node_names(model)
                self.assertEqual(missing, set(), "the baked model is older than its script")
                if not card_path(ASSETS, name, "Item0_L1").parent.exists():
                    continue
                for item, level in levels():
                    card = card_path(ASSETS, name, level_name(item, level))
                    self.assertTrue(card.exists(), card)
                    width, height, _, color_type = struct.unpack_from(
                        ">IIBB", card.read_bytes(), 16
                    )
                    self.assertEqual((width, height, color_type), (CARD_SIZE, CARD_SIZE, RGBA))


if __name__ == "__main__":
    unittest.main()
