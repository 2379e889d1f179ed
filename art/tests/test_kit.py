"""Faults of the modelling kit that would show in the game: faces wound inward (the renderer
culls them), holes in closed shapes, normals bent off their surface by a transform, liquids
poking through their glass at any level, clips that do not play back what was posed, and
catalogue entries that contradict themselves.

    python3 -m unittest discover art/tests
"""

import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from catalogue import catalogue, prop_ids, subject  # noqa: E402
from kit import clips, drinkware, shapes  # noqa: E402
from kit.color import hex_of, linear  # noqa: E402
from kit.curves import catmull_rom, heart, star  # noqa: E402
from kit.node import Node  # noqa: E402
from kit.part import move, signed_volume, vertex_normals  # noqa: E402
from kit.prop import Prop  # noqa: E402

RED = "ff0000"
CLOSED_SHAPES = {
    "lathe": lambda: shapes.lathe([(0, 0), (0.3, 0.1), (0.2, 0.5), (0, 0.6)], RED, smooth=10),
    "ellipsoid": lambda: shapes.ellipsoid((1, 2, 3), (0.3, 0.2, 0.5), RED),
    "torus": lambda: shapes.torus((0, 0, 0), 0.4, 0.1, RED),
    "cylinder": lambda: shapes.cylinder((0, 0, 0), 0.3, 0.2, RED, bevel=0.05),
    "rounded box": lambda: shapes.rounded_box((0, 0, 0), (0.8, 0.3, 0.5), RED, bevel=0.1, step=0.2),
    "tube": lambda: shapes.tube([(0, 0, 0), (0.3, 0, 0.2), (0.5, 0.1, 0.6)], [0.1, 0.2, 0.05], RED),
    "pointed tube": lambda: shapes.tube([(0, 0, 0), (0, 0, 1)], 0.1, RED, round_ends=False),
    "leaf": lambda: shapes.leaf((0, 0, 0), (0.4, 0, 0.2), 0.1, RED),
    "heart slab": lambda: shapes.slab(heart(), 0.2, RED),
    "star slab": lambda: shapes.slab(star(5, 0.3), 0.1, RED, rows=shapes.DECAL_ROWS),
    "vessel": lambda: drinkware.vessel([(0.1, 0), (0.12, 0.01), (0.15, 0.4)], 0.01, 0.03),
    "citrus wheel": lambda: drinkware.citrus_wheel(0.1, 0.02, RED, "ffff00"),
    "rosette": lambda: drinkware.rosette((0, 0, 0), 0.05, 0.08),
}


PATHS = ("translation", "rotation", "scale")


def read_floats(document, binary, index):
    accessor = document["accessors"][index]
    view = document["bufferViews"][accessor["bufferView"]]
    width = {"SCALAR": 1, "VEC3": 3, "VEC4": 4}[accessor["type"]]
    count = accessor["count"] * width
    return np.frombuffer(binary, "<f4", count, view["byteOffset"]).reshape(-1, width)


def open_edges(faces):
    """Edges not shared by exactly two triangles."""
    edges = np.sort(np.r_[faces[:, [0, 1]], faces[:, [1, 2]], faces[:, [2, 0]]], axis=1)
    _, counts = np.unique(edges, axis=0, return_counts=True)
    return int((counts != 2).sum())


def facing_share(part):
    """The share of triangles whose winding agrees with their vertices' normals."""
    corners = part.vertices[part.faces]
    face_normals = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    along = np.einsum("ij,ij->i", face_normals, part.normals[part.faces].sum(axis=1))
    return (along > 0).mean()


class ShapesTest(unittest.TestCase):
    def test_closed_shapes_are_sealed_and_face_out(self):
        for name, make in CLOSED_SHAPES.items():
            with self.subTest(name):
                part = make()
                self.assertEqual(open_edges(part.faces), 0)
                self.assertGreater(signed_volume(part.vertices, part.faces), 0)
                self.assertGreater(facing_share(part), 0.97)

    def test_moves_keep_faces_out_and_normals_true(self):
        cases = {
            "mirror": dict(scale=(-1, 1, 1)),
            "squash": dict(scale=(2, 0.5, 1)),
            "turn and offset": dict(offset=(1, 2, 3), rotation=(30, 45, 60)),
        }
        box = shapes.ellipsoid((0, 0, 0), 0.5, RED, segments=16)
        for name, how in cases.items():
            with self.subTest(name):
                moved = move([box], **how)[0]
                self.assertGreater(signed_volume(moved.vertices, moved.faces), 0)
                fresh = vertex_normals(moved.vertices, moved.faces)
                agreement = np.einsum("ij,ij->i", fresh, moved.normals)
                self.assertGreater(agreement.min(), 0.9)

    def test_decal_wrapped_on_a_cylinder_keeps_its_height_off_it(self):
        decal = shapes.quad((-0.1, -0.01, 0), (0.2, 0, 0), (0, 0, 0.1), RED, divisions=(8, 2))
        bent = shapes.wrapped(decal, 0.3)
        reach = np.hypot(bent.vertices[:, 0], bent.vertices[:, 1])
        np.testing.assert_allclose(reach, 0.31)

    def test_spline_passes_through_its_ends_and_points(self):
        points = np.array([(0, 0, 0), (1, 2, 0), (3, 1, 1), (4, 4, 2)], float)
        path = catmull_rom(points, 3 * 10 + 1)
        np.testing.assert_allclose(path[[0, 10, 20, -1]], points, atol=1e-6)

    def test_liquid_stays_inside_its_glass_at_every_level(self):
        profile, wall, floor, top = [(0.1, 0.0), (0.11, 0.012), (0.16, 0.4)], 0.012, 0.03, 0.35
        body = drinkware.liquid(profile, wall, floor, top)
        self.assertAlmostEqual(body.vertices[:, 2].min(), 0)
        for level in (1.0, 0.6, 0.2, 0.02):
            with self.subTest(level):
                scale = np.asarray(drinkware.filled(profile, wall, floor, top, level).scale)
                placed = body.vertices * scale
                inner = drinkware.wall_radius(profile, placed[:, 2] + floor) - wall
                self.assertTrue((np.hypot(placed[:, 0], placed[:, 1]) < inner).all())
                self.assertAlmostEqual(placed[:, 2].max(), level * (top - floor))
        empty = drinkware.filled(profile, wall, floor, top, 0)
        self.assertLess(max(empty.scale), 0.01, "an empty glass shows no disc of liquid")


class ClipsTest(unittest.TestCase):
    def test_written_clips_play_back_the_posed_motion(self):
        root = Node("Toy")
        arm = root.add(Node("Arm", location=(0, 0, 0.4), rotation=(78, 0, 0)))
        root.add(Node("Wheel", location=(0.2, -0.1, 0)))
        spin = clips.Clip("Spin", 1.0, lambda t: {"Wheel": clips.Move(turn=(0, 0, 900 * t * t))})
        wave = clips.Clip(
            "Wave",
            0.5,
            lambda t: {"Arm": clips.Move(offset=(0, 0, 0.1 * t), turn=(0, 0, 40 * np.sin(9 * t)))},
        )
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "toy.glb"
            nodes = [{"name": n.name} for n, _ in root.walk()]
            for entry, (node, _) in zip(nodes, root.walk()):
                entry["translation"], entry["rotation"], _ = map(
                    list, clips.file_place(node, clips.Move())
                )
            path.write_bytes(clips.glb_bytes({"nodes": nodes, "buffers": [{"byteLength": 0}]}, b""))
            clips.write(path, root, [spin, wave])
            document, binary = clips.read_glb(path.read_bytes())
        for clip, animation in zip([spin, wave], document["animations"]):
            targets = {
                (nodes[c["target"]["node"]]["name"], c["target"]["path"])
                for c in animation["channels"]
            }
            self.assertEqual(targets, {(n, p) for n in ("Arm", "Wheel") for p in PATHS})
            for channel in animation["channels"]:
                name, kind = nodes[channel["target"]["node"]]["name"], channel["target"]["path"]
                sampler = animation["samplers"][channel["sampler"]]
                times = read_floats(document, binary, sampler["input"])[:, 0]
                values = read_floats(document, binary, sampler["output"])
                self.assertAlmostEqual(times[-1], clip.length, places=5)
                node = {"Arm": arm, "Wheel": root.find("Wheel")}[name]
                slot = PATHS.index(kind)
                for t in clip.times:
                    with self.subTest(clip=clip.name, node=name, path=kind, t=t):
                        posed = clips.file_place(node, clip.pose(t).get(name, clips.Move()))
                        played = [np.interp(t, times, column) for column in values.T]
                        sign = np.sign(np.dot(played, posed[slot])) if kind == "rotation" else 1
                        np.testing.assert_allclose(sign * np.array(played), posed[slot], atol=2e-3)


class CatalogueTest(unittest.TestCase):
    def test_bad_declarations_are_refused(self):
        good = dict(id="pear", name="Pear", kind="fruit", good=True, quality=70, juice="#aabbcc")
        cases = {
            "quality below the bar for a good prop": dict(quality=10),
            "unknown kind": dict(kind="vegetable"),
            "unknown effect": dict(effect="Smelly"),
            "unknown type": dict(type="Soft"),
            "juice not hex": dict(juice="green"),
            "id not snake case": dict(id="Pear Drop"),
        }
        Prop(**good)
        for name, change in cases.items():
            with self.subTest(name), self.assertRaises(ValueError):
                Prop(**dict(good, **change))

    def test_catalogue_reads_every_subject_without_blender(self):
        entries = catalogue()["props"]
        self.assertEqual(sorted(e["id"] for e in entries), prop_ids())
        for entry in entries:
            with self.subTest(entry["id"]):
                self.assertEqual(subject(entry["id"]).PROP.entry(), entry)
                self.assertEqual(hex_of(entry["juice"]), entry["juice"])

    def test_colours_read_back_as_written(self):
        for color in ("#ff7fa0", "#000000", "#ffffff", "#3c1208"):
            with self.subTest(color):
                self.assertEqual(hex_of(linear(color)), color)


if __name__ == "__main__":
    unittest.main()
