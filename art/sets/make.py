"""Builds the sets inside headless Blender:

    blender -b --python-exit-code 1 -P art/sets/make.py -- ASSETS_FOLDER [NAME ...]

For each set (all without names): builds its node tree, bakes occlusion and the still light
into its vertex colours, writes ASSETS_FOLDER/models/sets/NAME.glb and prints its triangles,
bytes and the game-world place of every named empty."""

import importlib
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit import blender  # noqa: E402
from sets.light import bake_light  # noqa: E402
from sets.stage import to_world  # noqa: E402

SETS = ("kitchen", "living_room", "home_living_room", "home_bedroom", "home_kitchen")
# How far occlusion looks for cover, in stage units: a hand's width, so corners and the feet of
# furniture darken and open walls stay bright.
OCCLUSION_DISTANCE = 0.7


def subject(name):
    if name not in SETS:
        raise SystemExit(f"unknown set {name!r}; sets: {', '.join(SETS)}")
    return importlib.import_module(f"sets.{name}")


def named_places(root):
    """(name, world position) of every empty of the tree, in the game's world."""
    return [
        (node.name, to_world(world[:3, 3]))
        for node, world in root.walk()
        if not node.parts and node is not root
    ]


def make(assets, name):
    module = subject(name)
    blender.reset()
    root = module.build()
    # A set whose nodes take turns on show bakes them apart.
    bake_occlusion = getattr(module, "bake_occlusion", blender.bake_occlusion)
    bake_occlusion(root, OCCLUSION_DISTANCE)
    bake_light(root, module.WINDOW, module.WINDOW_POOL)
    path = Path(assets) / "models" / "sets" / f"{name}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    blender.export(root, path)
    print(f"set {name}: {root.triangle_count()} triangles, {path.stat().st_size} bytes")
    plane = [
        (node.name, to_world(world[:3, 3])) for node, world in root.walk() if node.name == "Plane"
    ]
    for node_name, at in named_places(root) + plane:
        print(f"set {name} node {node_name}: ({at[0]:.3f}, {at[1]:.3f}, {at[2]:.3f})")


def main(arguments):
    assets, *names = arguments
    for name in names or SETS:
        make(assets, name)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1 :])
