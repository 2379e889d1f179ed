"""The living room of the home screen: a striped wall over a cream wainscot, a window with
curtains, a purple sofa with a star and a heart cushion, a round rug, a big plant, a floor lamp,
a side table with a mug and two framed pictures; the girl stands on the rug in front of the
sofa.

Stage frame: x screen right, y into the room, z up; the rug's centre is near the stage origin.
The root, "LivingRoom", stands at WORLD_ORIGIN, away from the kitchen, turned so the home camera
looks along the world's -x like the game's other cameras.

Named nodes: AnchorHome (on the rug where the girl stands, facing the camera) and HomeCamera
(the home view's camera pose: its forward, the file's +z, is the view direction)."""

import numpy as np

from kit.node import Node
from kit.part import move
from kit.shapes import cylinder, lathe, rounded_box, torus, tube
from kit.surface import Surface
from sets import pieces
from sets.stage import STAGE_TURN, Pose, node_pose_in_stage, to_blender

WORLD_ORIGIN = (-8.0, 0.0, 40.0)
BACK = 3.5
HALF_WIDTH = 9.0
FRONT = -16.0
HEIGHT = 12.0
WAINSCOT = 1.7

WALL, STRIPE = "a8e6d8", "c2f2e4"
PANELLING, RAIL = "fff1dc", "fffaf0"
FLOOR = ("f0b474", "e9a866", "f4bd80")
SOFA, SOFA_CUSHION, SOFA_LEGS = "9a7bea", "b79ff7", "b9773f"
WOOD = "d9955a"
CURTAIN = "ff9aa2"
# The rug's rings from the middle out: (inner radius, outer radius, colour).
RUG = ((0, 1, "fff1dc"), (1, 1.25, "ffd04a"), (1.25, 1.7, "fff1dc"), (1.7, 2, "ff8580"))
RUG_AT = (0, -0.5, 0)
RUG_PILE, RUG_STEP = 0.045, 0.004

WINDOW_AT = (-1.15, BACK, 3.6)
WINDOW_SIZE = (1.8, 2.1)
# The daylight pool of the baked light: about the window, this far.
WINDOW = WINDOW_AT
WINDOW_POOL = 4.5

ANCHOR_HOME = (0.05, -0.7, 0.0)
# The home view in the stage frame: from in front, a little above the girl's head, looking at
# her chest.
HOME_EYE = np.array([0, -12.5, 4.6])
HOME_TARGET = np.array([0, 0, 2.02])
HOME_FOV = 33.0


def home_pose():
    """The home camera as a pose in the game's world."""
    look = HOME_TARGET - HOME_EYE
    pitch = np.degrees(np.arctan2(-look[2], np.hypot(look[0], look[1])))
    x, y, z = WORLD_ORIGIN
    position = (x - HOME_EYE[1], y + HOME_EYE[2], z + HOME_EYE[0])
    return Pose("home", position, (float(pitch), -90.0, 0.0), HOME_FOV)


CAMERAS = [home_pose(), Pose("home_wide", home_pose().position, home_pose().euler, 50.0)]

# The plain figure the pictures that check the set stand on AnchorHome (shirt, trousers).
PREVIEW_FIGURES = {"AnchorHome": ((1.0, 0.58, 0.05), (0.08, 0.27, 0.75))}


def room():
    """Floor, the striped back wall with its wainscot and rail, and plain side walls."""
    width = 2 * HALF_WIDTH
    parts = pieces.planks((-HALF_WIDTH, HALF_WIDTH), (FRONT, BACK), 0.68, FLOOR, rows=28)
    parts.append(pieces.wall((-HALF_WIDTH, BACK, 0), (width, 0, 0), (0, 0, HEIGHT), WALL, (20, 20)))
    for x in np.arange(-HALF_WIDTH + 0.2, HALF_WIDTH, 0.75):
        parts.append(
            pieces.wall(
                (x, BACK - 0.01, WAINSCOT),
                (0.3, 0, 0),
                (0, 0, HEIGHT - WAINSCOT),
                STRIPE,
                (1, 14),
                occlusion=0.7,
            )
        )
    parts.append(
        pieces.panel((0, BACK - 0.05, WAINSCOT / 2), (width, 0.1, WAINSCOT), PANELLING, bevel=0.04)
    )
    for x in np.arange(-HALF_WIDTH + 0.6, HALF_WIDTH - 0.5, 1.2):
        parts.append(
            pieces.panel(
                (x + 0.5, BACK - 0.11, WAINSCOT / 2 - 0.05),
                (0.9, 0.04, 1.1),
                RAIL,
                bevel=0.02,
                occlusion=0.6,
            )
        )
    parts.append(pieces.panel((0, BACK - 0.1, WAINSCOT + 0.02), (width, 0.2, 0.14), RAIL))
    for side in (-1, 1):
        start, run = (FRONT, BACK - FRONT) if side < 0 else (BACK, FRONT - BACK)
        parts.append(
            pieces.wall((side * HALF_WIDTH, start, 0), (0, run, 0), (0, 0, HEIGHT), WALL, (20, 10))
        )
    parts += pieces.ceiling((-HALF_WIDTH, HALF_WIDTH), (FRONT, BACK), HEIGHT, RAIL, PANELLING)
    return parts


def rug():
    """A round rug of rings, lying on the floor; each ring a little above the one round it, so
    the rim of one never fights the next for the same pixels."""
    parts = []
    for step, (inner, outer, color) in enumerate(RUG):
        top = RUG_PILE + RUG_STEP * (len(RUG) - step)
        profile = [(outer + 0.02, 0), (outer, top - 0.005)] + [
            (r, top) for r in np.linspace(outer - 0.03, inner, 4)
        ]
        ring = lathe(profile, color, Surface.MATTE, segments=56, occlusion=0.8)
        ring.normals[:] = (0, 0, 1)
        parts.append(ring)
    return move(parts, RUG_AT)


def sofa():
    """A plump sofa: seat, back and arms, cushions, short legs, a star and a heart cushion."""
    parts = [
        rounded_box((0, 0, 0.55), (3.3, 1.4, 0.55), SOFA, bevel=0.2),
        rounded_box((0, 0.55, 1.3), (3.2, 0.45, 1.4), SOFA, bevel=0.22),
    ]
    for side in (-1, 1):
        parts += [
            rounded_box((side * 1.65, 0, 0.9), (0.55, 1.55, 1.2), SOFA, bevel=0.27),
            rounded_box((side * 0.69, -0.15, 0.95), (1.38, 1.3, 0.42), SOFA_CUSHION, bevel=0.2),
            move(
                [rounded_box((0, 0, 0), (1.36, 0.45, 1.05), SOFA_CUSHION, bevel=0.22)],
                (side * 0.69, 0.27, 1.6),
                (-10, 0, 0),
            )[0],
            cylinder((side * 1.55, -0.5, 0), 0.1, 0.35, SOFA_LEGS, segments=8),
        ]
    # The star cushion stands on the right arm, clear of the seat: the prank has the girl lie
    # along it, her head on the left arm, and a cushion there would go through her face.
    parts += pieces.cushion(
        pieces.OUTLINES["plump"], (1.62, 0.0, 1.82), 0.55, "ffd04a", (-12, 15, 0)
    )
    parts += pieces.cushion(
        pieces.OUTLINES["heart"], (1.0, -0.15, 1.58), 0.46, "ff8f9c", (-18, 10, -10), depth=0.35
    )
    return move(parts, (-0.05, 2.2, 0), scale=0.95)


def floor_lamp():
    """A wooden floor lamp with a glowing cream shade."""
    parts = [
        cylinder((0, 0, 0), 0.35, 0.1, WOOD, segments=14),
        tube([(0, 0, 0), (0, 0, 3)], 0.045, WOOD, segments=6, samples=3),
        lathe(
            [(0, 2.85), (0.52, 2.85), (0.55, 2.9), (0.33, 3.6), (0.28, 3.63), (0, 3.63)],
            "ffe9a0",
            Surface.FLAT,
            segments=18,
            occlusion=0.0,
        ),
    ]
    return move(parts, (2.05, 2.7, 0), scale=(0.92, 0.92, 0.8))


def side_table():
    """A round cream side table on three wooden legs, with a teal mug on it."""
    parts = [
        cylinder((0, 0, 0.85), 0.58, 0.13, "fff1dc", bevel=0.05, segments=20),
        cylinder((-0.1, -0.1, 0.98), 0.13, 0.24, "22b5a8", Surface.GLOSSY, segments=12),
        move(
            [torus((0, 0, 0), 0.07, 0.024, "22b5a8", Surface.GLOSSY, segments=8)],
            (0.06, -0.1, 1.1),
            (90, 0, 0),
        )[0],
    ]
    for a in (1.5, 3.6, 5.7):
        parts.append(
            tube(
                [
                    (0.3 * np.cos(a), 0.3 * np.sin(a), 0.85),
                    (0.45 * np.cos(a), 0.45 * np.sin(a), 0.03),
                ],
                [0.06, 0.04],
                WOOD,
                segments=6,
                samples=4,
            )
        )
    return move(parts, (1.65, 0.3, 0))


def decor():
    parts = [p.transformed(np.eye(3), WINDOW_AT) for p in pieces.window(*WINDOW_SIZE, CURTAIN)]
    parts += move(pieces.plant("fff1dc", 11, 2.0), (-1.8, 0.7, 0), scale=0.9)
    parts += pieces.picture(
        (0.82, BACK, 5.42), (0.75, 0.85), "fff1dc", pieces.OUTLINES["heart"], "ff5f6d"
    )
    parts += pieces.picture(
        (1.35, BACK, 4.55), (0.6, 0.6), "7fc8f8", pieces.OUTLINES["star"], "ffe04a"
    )
    parts += pieces.picture(
        (-3.4, BACK, 4.3), (0.7, 0.9), "ffe6c2", pieces.OUTLINES["round"], "ff9aa2"
    )
    return parts


def build():
    root = Node("LivingRoom", location=to_blender(WORLD_ORIGIN), rotation=(0, 0, STAGE_TURN))
    root.add(Node("Room", room() + rug()))
    root.add(Node("Furniture", sofa() + floor_lamp() + side_table() + decor()))
    root.add(Node("AnchorHome", location=ANCHOR_HOME))
    at, turn = node_pose_in_stage(home_pose(), WORLD_ORIGIN)
    root.add(Node("HomeCamera", location=at, rotation=turn))
    return root
