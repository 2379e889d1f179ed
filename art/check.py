"""Checks the props as the game will read them: the catalogue (data/props.json) against the
model and card picture of every entry.

    check.py [ASSETS_FOLDER]

For each prop: the model is glTF binary with named nodes the game needs, materials named only
by surface kind, vertex colours and normals on every primitive, a triangle count inside its
kind's budget and a size that fits the table; a liquid the game tints is white; the card is a
256 x 256 picture with a transparent border. The pieces a game places itself (kind "tray", which
keeps them out of the pool the games deal from) each have their own nodes and size, in PIECES.
Prints a table of triangles and bytes, and exits with 1 when anything is wrong."""

import json
import os
import struct
import subprocess
import sys
from pathlib import Path

import numpy as np

ART = Path(__file__).resolve().parent
sys.path.insert(0, str(ART))

from kit.prop import EFFECTS, KINDS, QUALITY_THRESHOLD, TYPES  # noqa: E402
from kit.surface import Surface  # noqa: E402

SURFACES = {s.value for s in Surface}
# Triangles a prop of each kind may have.
BUDGET = {
    "fruit": (300, 1600),
    "drink": (300, 4000),
    "gift": (300, 4000),
    "cake": (300, 9000),
    "blender": (1000, 6000),
    "cup": (300, 3000),
    "tray": (300, 3000),
    "topping": (300, 6000),
}
# Widest horizontal span, in units: fruit sits in a hand, the rest on the table.
SPAN = {
    "fruit": (0.2, 0.4),
    "drink": (0.2, 0.45),
    "gift": (0.3, 0.6),
    "cake": (0.35, 0.7),
    "blender": (0.5, 1.0),
    "cup": (0.3, 0.5),
    "topping": (0.3, 0.8),
}
# Nodes the game looks up by name, and the tinted liquids among them, which must be white.
NAMED = {
    "blender": ("Base", "Dial", "Jar", "Juice", "Blades", "Lid", "Mouth", "Spout"),
    "cup": ("Glass", "Liquid"),
    "drink": ("Glass", "Liquid"),
}
# The pieces filed as kind "tray": each game that places one looks up its own nodes, and each
# has its own size, so they are checked by id: (nodes, widest horizontal span).
PIECE_KIND = "tray"
PIECES = {
    "tray": (("Cover", "Slot"), (0.6, 1.1)),  # the dome hides the biggest fruit
    "yes_no_dial": (("Needle",), (0.8, 1.2)),
    "left_right_dial": (("Needle",), (0.8, 1.2)),
    "side_table": ((), (0.9, 1.3)),
    "small_table": (("Screen",), (2.6, 3.2)),  # both players stand behind it
    "toothpaste": (("Body",), (0.6, 1.0)),  # the boy squeezes it by its body
}
TINTED = {"blender": "Juice", "cup": "Liquid"}
ICON_SIZE = 256
ALL_PROPS_LIMIT = 4 * 1024 * 1024
# ImageMagick as the system installs it, ahead of any other convert on PATH.
TOOLS_ENV = dict(os.environ, PATH="/usr/bin:" + os.environ.get("PATH", ""))
COMPONENTS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
FORMATS = {5126: "f4", 5125: "u4", 5123: "u2", 5121: "u1"}


def read_glb(path):
    data = path.read_bytes()
    magic, version, _ = struct.unpack_from("<4sII", data)
    if magic != b"glTF" or version != 2:
        raise ValueError("not glTF 2.0 binary")
    length, _ = struct.unpack_from("<II", data, 12)
    document = json.loads(data[20 : 20 + length])
    binary = data[20 + length + 8 :]
    return document, binary


def accessor(document, binary, index):
    a = document["accessors"][index]
    view = document["bufferViews"][a["bufferView"]]
    start = view.get("byteOffset", 0) + a.get("byteOffset", 0)
    count = a["count"] * COMPONENTS[a["type"]]
    values = np.frombuffer(binary, FORMATS[a["componentType"]], count, start)
    return values.reshape(a["count"], -1)


def node_matrices(document):
    """Each node's name and node-to-root 4x4, for every node reachable from the scene."""
    found = {}

    def local(node):
        m = np.eye(4)
        if "matrix" in node:
            return np.array(node["matrix"]).reshape(4, 4).T
        x, y, z, w = node.get("rotation", (0, 0, 0, 1))
        m[:3, :3] = [
            [1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
            [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
            [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)],
        ]
        m[:3, :3] *= node.get("scale", (1, 1, 1))
        m[:3, 3] = node.get("translation", (0, 0, 0))
        return m

    def visit(index, parent):
        node = document["nodes"][index]
        world = parent @ local(node)
        found[index] = (node.get("name", ""), world)
        for child in node.get("children", ()):
            visit(child, world)

    for root in document["scenes"][document.get("scene", 0)]["nodes"]:
        visit(root, np.eye(4))
    return found


def rules(entry):
    """The nodes the game looks up in a prop's model and the span the model must have, or None
    for a piece this check has no rules for."""
    if entry["kind"] == PIECE_KIND:
        return PIECES.get(entry["id"])
    return NAMED.get(entry["kind"], ()), SPAN[entry["kind"]]


def check_model(entry, path):
    problems = []
    found = rules(entry)
    if found is None:
        problems.append(f"no rules for the piece {entry['id']}: add its nodes and size to PIECES")
        found = (), (0, float("inf"))
    needed, (low_span, high_span) = found
    document, binary = read_glb(path)
    names = {m.get("name", "") for m in document.get("materials", [])}
    if names - SURFACES:
        problems.append(f"materials not named by a surface kind: {sorted(names - SURFACES)}")
    nodes = node_matrices(document)
    node_names = [name for name, _ in nodes.values()]
    missing = [n for n in needed if n not in node_names]
    if missing:
        problems.append(f"missing nodes {missing}")
    triangles, points = 0, []
    for index, (name, world) in nodes.items():
        node = document["nodes"][index]
        if "mesh" not in node:
            continue
        for primitive in document["meshes"][node["mesh"]]["primitives"]:
            attributes = primitive["attributes"]
            for needed in ("POSITION", "NORMAL", "COLOR_0"):
                if needed not in attributes:
                    problems.append(f"{name}: a primitive has no {needed}")
            triangles += document["accessors"][primitive["indices"]]["count"] // 3
            positions = accessor(document, binary, attributes["POSITION"])
            points.append(positions @ world[:3, :3].T + world[:3, 3])
            if TINTED.get(entry["kind"]) == name and "COLOR_0" in attributes:
                colors = accessor(document, binary, attributes["COLOR_0"])
                if not np.allclose(colors, 1, atol=1e-3):
                    problems.append(f"{name} is tinted by the game and must be white")
    low, high = BUDGET[entry["kind"]]
    if not low <= triangles <= high:
        problems.append(f"{triangles} triangles, outside {low}..{high}")
    points = np.concatenate(points)
    # glTF is +y up: the table's plane is x-z.
    span = max(np.ptp(points[:, 0]), np.ptp(points[:, 2]))
    if not low_span <= span <= high_span:
        problems.append(f"{span:.2f} units across, outside {low_span}..{high_span}")
    return triangles, problems


def check_icon(path):
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return ["not a PNG"]
    width, height, depth, color_type = struct.unpack_from(">IIBB", data, 16)
    if (width, height, depth, color_type) != (ICON_SIZE, ICON_SIZE, 8, 6):
        return [f"{width}x{height}, depth {depth}, colour type {color_type}: not 256x256 RGBA"]
    alpha = png_alpha(path, width, height)
    border = np.r_[alpha[0], alpha[-1], alpha[:, 0], alpha[:, -1]]
    problems = []
    if border.max() > 0:
        problems.append("the picture touches its border: its background must be clear there")
    if (alpha > 0).mean() < 0.1:
        problems.append("the prop fills less than a tenth of its card")
    return problems


def png_alpha(path, width, height):
    """The alpha channel of a picture, read through ImageMagick."""
    done = subprocess.run(
        ["convert", str(path), "-alpha", "extract", "-depth", "8", "gray:-"],
        capture_output=True,
        check=True,
        env=TOOLS_ENV,
    )
    return np.frombuffer(done.stdout, np.uint8).reshape(height, width)


def check_entry(entry):
    problems = []
    if entry["kind"] not in KINDS:
        problems.append(f"unknown kind {entry['kind']}")
    if entry["effect"] not in EFFECTS or entry["type"] not in TYPES:
        problems.append("unknown effect or type")
    good = entry["quality"] >= QUALITY_THRESHOLD
    if entry["goodOrBad"] != ("good" if good else "bad"):
        problems.append(f"quality {entry['quality']} disagrees with {entry['goodOrBad']}")
    return problems


def main(arguments):
    assets = Path(arguments[0]) if arguments else ART.parent / "assets"
    catalogue = json.loads((assets / "data/props.json").read_text())
    failed, total = 0, 0
    print(f"{'prop':16} {'kind':8} {'triangles':>9} {'bytes':>8}")
    for entry in catalogue["props"]:
        problems = check_entry(entry)
        model, icon = assets / entry["model"], assets / entry["icon"]
        triangles = 0
        if model.exists():
            triangles, found = check_model(entry, model)
            problems += found
            total += model.stat().st_size
        else:
            problems.append(f"no model {entry['model']}")
        problems += check_icon(icon) if icon.exists() else [f"no icon {entry['icon']}"]
        size = model.stat().st_size if model.exists() else 0
        print(f"{entry['id']:16} {entry['kind']:8} {triangles:9} {size:8}")
        for problem in problems:
            print(f"  {problem}")
        failed += bool(problems)
    print(f"{len(catalogue['props'])} props, {total} bytes of models")
    if total > ALL_PROPS_LIMIT:
        print(f"the models pass the {ALL_PROPS_LIMIT} byte budget")
        failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
