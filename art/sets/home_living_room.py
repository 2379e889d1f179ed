"""The living room of the home: where the girl waits between games, and the first room the
player does up. It starts bare (cracked plaster, scuffed boards, a naked bulb, moving boxes) and
is furnished item by item, each in three levels:

0. the walls and floor: plain paint and boards, then a mint wall over a cream wainscot, then
   stripes, panelling and warm planks;
1. the sofa behind the girl: a cheap futon, a teal two-seater, a plump purple sofa;
2. the rug under her feet: a doormat-like mat, a round rug, a big ringed rug;
3. the floor lamp on the right: a bare pole lamp, a wooden one, a lamp by a side table;
4. the plant on the left: a sprout, a leafy plant, a big lush one;
5. the window on the left of the back wall: a bare frame, curtains, frilled curtains and a
   flower box;
6. the pictures on the right of the back wall: a taped poster, two frames, a little gallery.

Stage frame as in home_rooms: x screen right, y into the room, z up; the girl's mark is in
front of the sofa, on the rug."""

import numpy as np

from kit.curves import rounded_rectangle
from kit.node import Node
from kit.part import move
from kit.prop import View
from kit.shapes import cylinder, disc, ellipsoid, lathe, leaf, rounded_box, slab, torus, tube
from kit.surface import Surface
from sets import home_rooms, pieces
from sets.room_bake import bake_levels_apart
from sets.home_rooms import BACK, FRONT, HALF_WIDTH, HEIGHT, back_wall, side_walls

# Where each item stands (stage frame, on the floor or on the back wall's face).
SOFA_AT = (0.0, 2.65, 0.0)
RUG_AT = (0.0, -1.0, 0.0)
LAMP_AT = (2.45, 1.45, 0.0)
PLANT_AT = (-2.05, -0.4, 0.0)
WINDOW_AT = (-1.35, BACK, 4.35)
WINDOW_SIZE = (1.9, 2.0)
PICTURES_AT = (1.45, BACK, 4.7)

# The daylight pool of the baked light: about the window, this far.
WINDOW = WINDOW_AT
WINDOW_POOL = 4.5

# How the shop cards show an item, when not as the props are shown: the shells as a corner
# of a room, the rugs from well above, the things on the wall nearly head on.
ICON_VIEWS = {
    0: View(yaw=-28, pitch=26),
    2: View(pitch=50),
    5: View(pitch=6),
    6: View(pitch=6),
}

# Only one level of an item shows at a time, so the levels are baked apart.
bake_occlusion = bake_levels_apart

CAMERAS = [home_rooms.home_pose(), home_rooms.decor_pose()]
# The plain figure the checking pictures stand on the girl's mark (shirt, trousers; linear).
PREVIEW_FIGURES = {"AnchorGirl": ((1.0, 0.58, 0.05), (0.08, 0.27, 0.75))}

# The bare room.
PLASTER, PLASTER_PATCH, CRACK = "d6cbb9", "e4dccd", "a3927f"
BARE_BOARDS = ("c2a27e", "b89873", "ccae8a")
BARE_SEAM, SCUFF = "8f7358", "b39470"
CARDBOARD, CARDBOARD_DARK, TAPE = "d9a86c", "c38f55", "f3deb0"
BULB, BULB_CAP, WIRE = "fff4c4", "8a7d70", "5d5048"
# The finished rooms' colours.
CREAM, WHITE_TRIM = "fff1dc", "fffaf0"
BUTTER = "ffe6c2"
MINT, MINT_STRIPE = "a8e6d8", "c2f2e4"
WOOD, WOOD_DARK = "d9955a", "b9773f"
PLAIN_BOARDS = ("e6b47e", "ddaa72", "ebbd88")
WARM_BOARDS = ("f0b474", "e9a866", "f4bd80")
BOARD_SEAM = "b9773f"


def _without(part, *sides):
    """The part without its flat faces turned toward any of `sides` (stage directions) that no
    camera meets: a back against the wall, a bottom on the floor. Bevels stay round."""
    for side in sides:
        part = pieces.facing(part, -np.asarray(side, dtype=float), lean=0.9)
    return part


BEHIND, DOWN = (0, 1, 0), (0, 0, -1)


def box(center, size, color, bevel=0.06, surface=Surface.MATTE, hidden=(DOWN,), occlusion=1.0):
    """A bevelled box, cheap: as few rows as its bevel allows, without the sides in `hidden`."""
    made = rounded_box(center, size, color, surface, bevel=bevel, step=10.0, occlusion=occlusion)
    return _without(made, *hidden)


# ---------------------------------------------------------------------------------------------
# Walls and floor


def floor(colors, seam, width=0.7, rows=12):
    return pieces.planks((-HALF_WIDTH, HALF_WIDTH), (FRONT, BACK), width, colors, seam, rows)


def skirting(color, height=0.35):
    """A board along the foot of the back and side walls."""
    parts = [box((0, BACK - 0.05, height / 2), (2 * HALF_WIDTH, 0.1, height), color, 0.04)]
    for side in (-1, 1):
        parts.append(
            box(
                (side * (HALF_WIDTH - 0.05), (FRONT + BACK) / 2, height / 2),
                (0.1, BACK - FRONT, height),
                color,
                0.04,
            )
        )
    return parts


def crack(points, width=0.025):
    """A thin dark crack drawn on the back wall through (x, z) points."""
    path = [(x, BACK - 0.01, z) for x, z in points]
    return tube(path, width, CRACK, flatten=0.2, up=(0, -1, 0), segments=4, samples=8, occlusion=0)


def bare_shell():
    """Cracked grey-beige plaster with paler patches, and bare boards with dark scuffs."""
    parts = [back_wall(PLASTER)] + side_walls(PLASTER)
    parts += floor(BARE_BOARDS, BARE_SEAM, width=0.8, rows=10)
    # Paler dabs of filler where the old holes were.
    for x, z, w, h in ((-3.4, 5.6, 0.7, 0.45), (2.7, 2.7, 0.5, 0.35), (0.5, 6.7, 0.45, 0.3)):
        dab = disc((0, 0, 0), (0, -1, 0), 1.0, PLASTER_PATCH, Surface.MATTE, segments=12)
        parts += move([dab], (x, BACK - 0.005, z), scale=(w, 1, h))
    parts += [
        crack([(-2.2, 7.4), (-2.0, 6.9), (-2.15, 6.4), (-1.9, 5.8)]),
        crack([(3.4, 5.2), (3.7, 4.8), (3.6, 4.3), (3.95, 3.9)]),
        crack([(-4.6, 1.2), (-4.3, 1.6), (-4.45, 2.0)], 0.02),
    ]
    for x, y, r in ((-1.7, -2.6, 0.3), (2.1, -0.4, 0.22), (-3.4, 0.2, 0.26)):
        scuff = disc((x, y, 0.004), (0, 0, 1), 1.0, SCUFF, Surface.MATTE, segments=9)
        parts += move([scuff], scale=(r * 1.6, r * 0.7, 1))
    return parts


def plain_shell():
    """Level 1: plain butter paint, honey boards and a white skirting."""
    parts = [back_wall(BUTTER)] + side_walls(BUTTER)
    parts += floor(PLAIN_BOARDS, BOARD_SEAM)
    return parts + skirting(WHITE_TRIM)


def wainscot(height, panel_color, rail_color, panels=True):
    """A cream wainscot along the back wall, capped by a rail, with raised panels."""
    width = 2 * HALF_WIDTH
    parts = [box((0, BACK - 0.05, height / 2), (width, 0.1, height), panel_color, 0.04)]
    parts.append(box((0, BACK - 0.1, height + 0.02), (width, 0.2, 0.14), rail_color, 0.05))
    if panels:
        for x in np.arange(-HALF_WIDTH + 0.6, HALF_WIDTH - 0.5, 1.2):
            parts.append(
                box(
                    (x + 0.5, BACK - 0.11, height / 2 - 0.02),
                    (0.9, 0.04, height - 0.6),
                    rail_color,
                    0.02,
                    hidden=(BEHIND,),
                    occlusion=0.6,
                )
            )
    for side in (-1, 1):
        parts.append(
            box(
                (side * (HALF_WIDTH - 0.05), (FRONT + BACK) / 2, height / 2),
                (0.1, BACK - FRONT, height),
                panel_color,
                0.04,
            )
        )
    return parts


def painted_shell():
    """Level 2: a mint wall over a plain cream wainscot, warm boards."""
    parts = [back_wall(MINT)] + side_walls(MINT)
    parts += floor(WARM_BOARDS, BOARD_SEAM)
    return parts + wainscot(1.6, CREAM, WHITE_TRIM, panels=False)


def striped_wall(z0, width=0.45, colors=(MINT, MINT_STRIPE)):
    """The back wall above z0 in upright stripes, each its own strip, so no stripe lies over
    the wall and shades it."""
    parts = []
    edges = np.arange(-HALF_WIDTH, HALF_WIDTH + 1e-6, width)
    for k, x in enumerate(edges[:-1]):
        strip = pieces.wall(
            (x, BACK, z0), (width, 0, 0), (0, 0, HEIGHT - z0), colors[k % 2], (1, 10)
        )
        parts.append(strip)
    return parts


def finished_shell():
    """Level 3: mint stripes over a panelled wainscot, warm planks, a picture rail."""
    wainscot_top = 1.7
    parts = striped_wall(wainscot_top) + side_walls(MINT, (14, 8))
    parts += floor(WARM_BOARDS, BOARD_SEAM, width=0.68, rows=16)
    parts += wainscot(wainscot_top, CREAM, WHITE_TRIM)
    parts.append(box((0, BACK - 0.06, 7.4), (2 * HALF_WIDTH, 0.12, 0.16), WHITE_TRIM, 0.05))
    return parts


def bulb():
    """A naked bulb on a wire from the ceiling, glowing warm."""
    x, y = 0.9, 0.4
    return [
        tube([(x, y, HEIGHT), (x, y, 5.8)], 0.018, WIRE, segments=4, samples=2, occlusion=0.3),
        cylinder((x, y, 5.55), 0.07, 0.28, BULB_CAP, Surface.GLOSSY, bevel=0.02, segments=8),
        ellipsoid((x, y, 5.4), (0.17, 0.17, 0.21), BULB, Surface.FLAT, segments=10, occlusion=0),
    ]


def moving_box(center, size, turn=0.0, open_top=False):
    """A cardboard box with a strip of tape over its lid (or its flaps up, opened)."""
    w, d, h = size
    parts = [box((0, 0, h / 2), size, CARDBOARD, 0.05)]
    if open_top:
        for side in (-1, 1):
            parts += move(
                [box((0, 0, 0), (w * 0.96, 0.04, d * 0.45), CARDBOARD_DARK, 0.02, hidden=())],
                (0, side * d / 2, h + d * 0.15),
                (side * -30, 0, 0),
            )
    else:
        parts.append(box((0, 0, h), (0.22, d * 1.01, 0.03), TAPE, 0.012))
        parts.append(box((0, -d / 2, h - 0.18), (0.22, 0.03, 0.36), TAPE, 0.012, hidden=()))
    return move(parts, center, (0, 0, turn))


def mug(center, color):
    x, y, z = center
    return [
        cylinder((x, y, z), 0.11, 0.22, color, Surface.GLOSSY, bevel=0.03, segments=10),
        move(
            [torus((0, 0, 0), 0.065, 0.02, color, Surface.GLOSSY, segments=8, ring_segments=5)],
            (x + 0.12, y, z + 0.11),
            (90, 0, 0),
        )[0],
    ]


def book_pile(center, turn=0.0):
    """A few books stacked on the floor, waiting for a shelf."""
    colors = ("6fd0c0", "ff9aa2", "ffd04a")
    parts = [
        box((0.02 * k, 0, 0.07 + 0.13 * k), (0.7 - 0.08 * k, 0.5, 0.12), color, 0.03)
        for k, color in enumerate(colors)
    ]
    return move(parts, center, (0, 0, turn))


def bare():
    """The room nobody has done up yet: moving boxes, one with a mug on it, books on the
    floor and a bulb on its wire."""
    parts = bare_shell() + bulb()
    parts += moving_box((-2.6, 1.6, 0), (1.2, 1.0, 0.9), 8)
    parts += moving_box((-2.55, 1.55, 0.9), (0.9, 0.75, 0.6), -6)
    parts += mug((-2.4, 1.45, 1.5), "ff6b72")
    parts += moving_box((2.5, 2.0, 0), (1.1, 0.9, 0.8), -14, open_top=True)
    parts += book_pile((1.7, 0.9, 0), 20)
    return parts


# ---------------------------------------------------------------------------------------------
# The sofa


def futon():
    """Level 1: a low grey-blue futon on a plain frame, one thin mattress folded up its back."""
    frame, mattress = "c9b79b", "8fa3bd"
    parts = [box((0, 0, 0.3), (3.0, 1.2, 0.2), frame, 0.04)]
    for x in (-1.4, 1.4):
        for y in (-0.5, 0.5):
            parts.append(box((x, y, 0.1), (0.12, 0.12, 0.2), frame, 0.03))
    parts.append(box((0, -0.05, 0.5), (2.9, 1.1, 0.22), mattress, 0.09))
    parts.append(
        move(
            [box((0, 0, 0), (2.9, 0.22, 1.0), mattress, 0.09, hidden=())],
            (0, 0.5, 1.05),
            (-8, 0, 0),
        )[0]
    )
    return move(parts, SOFA_AT)


def two_seater():
    """Level 2: a teal two-seater with square arms, two seat and two back cushions, wood legs."""
    body, cushion = "5cc4b4", "8fe2d2"
    parts = [
        box((0, 0, 0.55), (3.2, 1.4, 0.45), body, 0.1),
        box((0, 0.55, 1.25), (3.1, 0.35, 1.3), body, 0.12, hidden=(DOWN, BEHIND)),
    ]
    for side in (-1, 1):
        parts += [
            box((side * 1.55, 0, 0.85), (0.4, 1.45, 1.05), body, 0.12),
            box((side * 0.68, -0.12, 0.92), (1.33, 1.2, 0.32), cushion, 0.12),
            move(
                [box((0, 0, 0), (1.3, 0.35, 0.9), cushion, 0.14, hidden=(BEHIND,))],
                (side * 0.68, 0.3, 1.5),
                (-8, 0, 0),
            )[0],
            cylinder((side * 1.5, -0.55, 0), 0.08, 0.35, WOOD, segments=7),
            cylinder((side * 1.5, 0.55, 0), 0.08, 0.35, WOOD, segments=7),
        ]
    parts += pieces.cushion(
        rounded_rectangle(2, 2, 0.6), (1.0, -0.05, 1.5), 0.4, "ffd04a", (-14, 0, -8), depth=0.3
    )
    return move(parts, SOFA_AT, scale=1.05)


def plump_sofa():
    """Level 3: a plump purple sofa with rolled arms, deep cushions and a star and a heart
    cushion."""
    body, cushion = "9a7bea", "b79ff7"
    parts = [
        box((0, 0, 0.55), (3.3, 1.45, 0.55), body, 0.2, hidden=(DOWN, BEHIND)),
        box((0, 0.55, 1.3), (3.2, 0.45, 1.45), body, 0.2, hidden=(DOWN, BEHIND)),
    ]
    for side in (-1, 1):
        parts += [
            box((side * 1.68, 0, 0.92), (0.55, 1.55, 1.2), body, 0.25),
            box((side * 0.7, -0.15, 0.98), (1.4, 1.3, 0.42), cushion, 0.18),
            move(
                [box((0, 0, 0), (1.38, 0.45, 1.05), cushion, 0.2, hidden=(BEHIND, DOWN))],
                (side * 0.7, 0.27, 1.62),
                (-10, 0, 0),
            )[0],
            lathe([(0, 0), (0.1, 0), (0.13, 0.3), (0, 0.3)], WOOD_DARK, segments=8).transformed(
                np.eye(3), (side * 1.6, -0.55, 0)
            ),
        ]
    parts += pieces.cushion(
        pieces.OUTLINES["plump"], (-1.0, -0.1, 1.58), 0.55, "ffd04a", (-18, 35, 12)
    )
    parts += pieces.cushion(
        pieces.OUTLINES["heart"], (1.02, -0.15, 1.62), 0.46, "ff8f9c", (-18, 10, -10), depth=0.35
    )
    return move(parts, SOFA_AT, scale=1.1)


# ---------------------------------------------------------------------------------------------
# The rug


def rings(bands, pile=0.045, step=0.004, segments=40):
    """A round rug of rings (inner radius, outer radius, colour) from the middle out; each
    ring a little above the one round it, so neighbours never fight for the same pixels."""
    parts = []
    for k, (inner, outer, color) in enumerate(bands):
        top = pile + step * (len(bands) - k)
        profile = [(outer + 0.02, 0), (outer, top - 0.005)] + [
            (r, top) for r in np.linspace(outer - 0.03, inner, 3)
        ]
        ring = lathe(profile, color, Surface.MATTE, segments=segments, occlusion=0.8)
        ring.normals[:] = (0, 0, 1)
        parts.append(ring)
    return parts


def mat():
    """Level 1: a small plain oatmeal mat with two faded stripes."""
    parts = [box((0, 0, 0.02), (2.4, 1.5, 0.04), "d8c7a8", 0.015)]
    for y in (-0.5, 0.5):
        parts.append(box((0, y, 0.045), (2.3, 0.12, 0.01), "c2ae8c", 0.004))
    return move(parts, RUG_AT)


def round_rug():
    """Level 2: a round teal rug with a cream middle."""
    return move(rings(((0, 1.0, "fff1dc"), (1.0, 1.7, "6fd0c0"))), RUG_AT)


def ringed_rug():
    """Level 3: a big ringed rug, cream, sunny yellow and coral, with a fringe of pompoms."""
    parts = rings(
        ((0, 1.0, "fff1dc"), (1.0, 1.25, "ffd04a"), (1.25, 1.75, "fff1dc"), (1.75, 2.1, "ff8580"))
    )
    for a in np.linspace(0, 2 * np.pi, 18, endpoint=False):
        parts.append(
            ellipsoid((2.17 * np.cos(a), 2.17 * np.sin(a), 0.05), 0.07, "ffd04a", segments=6)
        )
    return move(parts, RUG_AT)


# ---------------------------------------------------------------------------------------------
# The lamp


def pole_lamp():
    """Level 1: a thin grey pole with a plain white cone shade."""
    metal = "b7b0aa"
    parts = [
        cylinder((0, 0, 0), 0.3, 0.06, metal, segments=12),
        tube([(0, 0, 0), (0, 0, 3.2)], 0.03, metal, segments=5, samples=2),
        lathe(
            [(0, 3.05), (0.45, 3.05), (0.2, 3.45), (0, 3.45)],
            "f4f0e8",
            Surface.MATTE,
            segments=12,
            occlusion=0.5,
        ),
    ]
    return move(parts, LAMP_AT)


def wooden_lamp():
    """Level 2: a wooden pole lamp with a cream drum shade, lit."""
    parts = [
        cylinder((0, 0, 0), 0.36, 0.1, WOOD, segments=14),
        tube([(0, 0, 0), (0, 0, 3.1)], 0.05, WOOD, segments=6, samples=2),
        lathe(
            [(0, 2.9), (0.5, 2.9), (0.52, 2.94), (0.45, 3.55), (0.42, 3.58), (0, 3.58)],
            "ffe9a0",
            Surface.FLAT,
            segments=16,
            occlusion=0.0,
        ),
    ]
    return move(parts, LAMP_AT)


def side_table(center):
    """A round cream side table on three wooden legs, a teal mug and a little book on it."""
    parts = [cylinder((0, 0, 1.0), 0.55, 0.12, CREAM, bevel=0.05, segments=18)]
    for a in (1.5, 3.6, 5.7):
        parts.append(
            tube(
                [
                    (0.28 * np.cos(a), 0.28 * np.sin(a), 1.0),
                    (0.43 * np.cos(a), 0.43 * np.sin(a), 0.0),
                ],
                [0.055, 0.04],
                WOOD,
                segments=6,
                samples=3,
            )
        )
    parts += mug((-0.14, -0.1, 1.12), "22b5a8")
    parts.append(box((0.18, 0.12, 1.16), (0.42, 0.3, 0.08), "ff8f9c", 0.025))
    return move(parts, center)


def cosy_lamp():
    """Level 3: a wooden lamp with a pleated butter shade and a tassel pull, beside a side
    table."""
    pleats = 16
    angles = np.linspace(0, 2 * np.pi, pleats * 2, endpoint=False)
    shade_parts = []
    low, high = 0.55, 0.36
    profile = [
        (0, 2.9),
        (low, 2.9),
        (low + 0.02, 2.95),
        (high, 3.65),
        (high - 0.03, 3.68),
        (0, 3.68),
    ]
    shade = lathe(profile, "ffe08a", Surface.FLAT, segments=pleats * 2, occlusion=0.0)
    # Every other column of the lathe pushed out: the pleats.
    radius = np.hypot(shade.vertices[:, 0], shade.vertices[:, 1])
    angle = np.arctan2(shade.vertices[:, 1], shade.vertices[:, 0])
    bump = 1 + 0.05 * (np.cos(angle * pleats) > 0) * (radius > 0.1)
    shade.vertices[:, :2] *= bump[:, None]
    shade_parts.append(shade)
    parts = [
        lathe(
            [(0, 0), (0.4, 0), (0.42, 0.05), (0.3, 0.14), (0.06, 0.2), (0, 0.2)],
            WOOD_DARK,
            Surface.GLOSSY,
            segments=16,
        ),
        tube([(0, 0, 0.1), (0, 0, 3.05)], 0.055, WOOD, Surface.GLOSSY, segments=6, samples=2),
        tube([(0.3, -0.25, 3.0), (0.3, -0.25, 2.55)], 0.012, "ff8f9c", segments=4, samples=2),
        ellipsoid((0.3, -0.25, 2.5), (0.05, 0.05, 0.08), "ff8f9c", segments=6),
    ] + shade_parts
    del angles
    return move(parts, LAMP_AT) + side_table((LAMP_AT[0] - 0.45, LAMP_AT[1] - 1.45, 0))


# ---------------------------------------------------------------------------------------------
# The plant


def sprout():
    """Level 1: three small leaves in a plain plastic pot."""
    parts = pieces.pot("d8d2c8", radius=0.3, height=0.45, segments=10)
    for i, turn in enumerate((0.3, 2.4, 4.4)):
        out = np.array([np.cos(turn), np.sin(turn), 0])
        parts.append(
            leaf(
                (0, 0, 0.38),
                out * 0.32 + (0, 0, 0.85 - 0.1 * i),
                0.13,
                pieces.LEAF_GREENS[i],
                bend=(0, 0, 0.08),
                up=(0.2 * out[0], -1, 0.4),
                occlusion=0.6,
            )
        )
    return move(parts, PLANT_AT)


def leafy_plant():
    """Level 2: a leafy plant in a terracotta pot."""
    return move(pieces.plant("e58a5c", 8, 1.35, radius=0.38, segments=12), PLANT_AT)


def fountain(count, height, reach, width, top):
    """Broad pointed leaves springing from a pot's soil at `top`: the inner ones tall and
    upright, the outer ones arching out and over, their blades turned to the room."""
    leaves = []
    for i in range(count):
        share = i / max(count - 1, 1)
        turn = 0.6 + i * 2.4
        out = np.array([np.cos(turn), np.sin(turn) * 0.6, 0])
        rise = height * (1 - 0.55 * share)
        spread = reach * (0.3 + 0.7 * share)
        tip = out * spread + (0, 0, top + rise * (0.9 - 0.35 * share))
        leaves.append(
            leaf(
                (0, 0, top - 0.05),
                tip,
                width * (0.8 + 0.3 * share),
                pieces.LEAF_GREENS[i % 3],
                bend=out * spread * 0.05 + (0, 0, rise * (0.12 + 0.3 * share)),
                up=(0.25 * out[0], -1, 0.35),
                occlusion=0.6,
            )
        )
    return leaves


def lush_plant():
    """Level 3: a big lush plant of broad arching leaves in a glossy cream pot on a pink
    saucer."""
    radius, height = 0.5, 0.62
    parts = pieces.pot("fff1dc", radius, height, segments=16)
    parts += fountain(13, 2.0, 1.05, 0.3, height * 0.85)
    parts.append(cylinder((0, 0, -0.06), 0.58, 0.08, "ff9aa2", Surface.GLOSSY, segments=16))
    parts.append(
        torus((0, 0, 0.5), 0.52, 0.04, "ff9aa2", Surface.GLOSSY, segments=16, ring_segments=5)
    )
    return move(parts, (PLANT_AT[0], PLANT_AT[1], 0.06))


# ---------------------------------------------------------------------------------------------
# The window


def window_frame(width, height, color, bar=True):
    frame = dict(color=color, surface=Surface.GLOSSY, bevel=0.035, occlusion=0.4)
    parts = []
    for x, thick in ((-1, 0.15), (0, 0.08), (1, 0.15)):
        if x == 0 and not bar:
            continue
        parts.append(pieces.panel((x * width / 2, -0.08, 0), (thick, 0.16, height + 0.1), **frame))
    for z, thick in ((1, 0.15), (0, 0.08), (-1, 0.15)):
        if z == 0 and not bar:
            continue
        parts.append(pieces.panel((0, -0.08, z * height / 2), (width + 0.1, 0.16, thick), **frame))
    return parts


def at_window(parts):
    return [pieces.facing(p, (0, -1, 0)).transformed(np.eye(3), WINDOW_AT) for p in parts]


def bare_window():
    """Level 1: a plain window with a half-drawn paper blind."""
    width, height = WINDOW_SIZE
    parts = pieces.sky(width, height) + window_frame(width, height, "f4f0e8")
    parts.append(box((0, -0.2, height / 2 - 0.35), (width + 0.1, 0.04, 0.7), "efe3c8", 0.02))
    parts.append(
        cylinder((0, -0.24, height / 2 - 0.72), 0.03, 0.01, "c9b79b", segments=6).transformed(
            np.eye(3), (0, 0, 0)
        )
    )
    return at_window(parts)


def curtained_window():
    """Level 2: a white window with a sill and plain teal curtains on a rod."""
    width, height = WINDOW_SIZE
    parts = pieces.window(width, height, "6fd0c0", curtain_mesh=(6, 7))
    return at_window(parts)


def frilled_window():
    """Level 3: a cream window with pink curtains, a pelmet frill and a flower box."""
    width, height = WINDOW_SIZE
    parts = pieces.window(width, height, "ff9aa2", curtain_mesh=(6, 8))
    # The frill: a row of soft scallops along the top.
    for x in np.linspace(-width / 2 - 0.35, width / 2 + 0.35, 7):
        parts.append(
            ellipsoid((x, -0.36, height / 2 + 0.12), (0.22, 0.07, 0.16), "ffb3b8", segments=8)
        )
    # The flower box on the sill.
    parts.append(box((0, -0.25, -height / 2 + 0.2), (1.3, 0.3, 0.26), "6fd0c0", 0.06))
    for i, x in enumerate(np.linspace(-0.5, 0.5, 5)):
        color = ("ffd04a", "ff6b72", "fffaf0", "ff8f9c", "ffd04a")[i]
        parts.append(ellipsoid((x, -0.27, -height / 2 + 0.42), 0.1, color, Surface.GLOSSY, 8))
        parts.append(
            ellipsoid(
                (x + 0.05, -0.27, -height / 2 + 0.35), (0.08, 0.04, 0.05), "3fb55a", segments=6
            )
        )
    return at_window(parts)


# ---------------------------------------------------------------------------------------------
# The pictures


def poster():
    """Level 1: one paper poster of a sun, taped up a little crooked."""
    x, y, z = PICTURES_AT
    sheet = box((0, 0, 0), (0.9, 0.02, 1.15), "fbf6ea", 0.005, hidden=(BEHIND,))
    sun = ellipsoid(
        (0, -0.02, 0.1), (0.22, 0.01, 0.22), "ffc93c", Surface.FLAT, segments=10, occlusion=0
    )
    hill = ellipsoid(
        (0, -0.02, -0.45), (0.42, 0.01, 0.16), "9be08a", Surface.FLAT, segments=10, occlusion=0
    )
    tapes = [
        box((sx * 0.4, -0.02, sz * 0.53), (0.18, 0.01, 0.07), TAPE, 0.004, hidden=())
        for sx in (-1, 1)
        for sz in (-1, 1)
    ]
    return move([sheet, sun, hill] + tapes, (x, y - 0.02, z), (0, 4, 0))


def two_frames():
    """Level 2: two simple framed pictures, a heart and a star."""
    x, y, z = PICTURES_AT
    parts = pieces.picture(
        (x - 0.35, y, z + 0.35), (0.75, 0.85), CREAM, pieces.OUTLINES["heart"], "ff5f6d"
    )
    parts += pieces.picture(
        (x + 0.5, y, z - 0.5), (0.6, 0.6), "7fc8f8", pieces.OUTLINES["star"], "ffe04a"
    )
    return parts


def gallery():
    """Level 3: a gallery of three frames over a little shelf with a bunting of flags."""
    x, y, z = PICTURES_AT
    parts = pieces.picture(
        (x - 0.45, y, z + 0.55),
        (0.8, 0.9),
        CREAM,
        pieces.OUTLINES["heart"],
        "ff5f6d",
        frame="e9a866",
    )
    parts += pieces.picture(
        (x + 0.55, y, z + 0.05),
        (0.62, 0.62),
        "7fc8f8",
        pieces.OUTLINES["star"],
        "ffe04a",
        frame="ff9aa2",
    )
    parts += pieces.picture(
        (x - 0.55, y, z - 0.55),
        (0.56, 0.6),
        "ffe6c2",
        pieces.OUTLINES["round"],
        "6fd0c0",
        frame="9a7bea",
    )
    # A string of little pennants across the top.
    flags = ("ff6b72", "ffd04a", "6fd0c0", "9a7bea", "ff9aa2")
    left, right = x - 1.3, x + 1.3
    parts.append(
        tube(
            [(left, y - 0.05, z + 1.45), (x, y - 0.1, z + 1.2), (right, y - 0.05, z + 1.45)],
            0.012,
            WIRE,
            segments=4,
            samples=6,
            occlusion=0,
        )
    )
    for i, t in enumerate(np.linspace(0.1, 0.9, 7)):
        fx = left + (right - left) * t
        fz = z + 1.2 + 0.25 * (2 * t - 1) ** 2
        triangle = slab(
            [(0, -0.15), (0.12, 0.07), (-0.12, 0.07)], 0.015, flags[i % len(flags)], occlusion=0.3
        )
        parts.append(triangle.transformed(np.eye(3), (fx, y - 0.1, fz)))
    return parts


def build():
    root = home_rooms.room_root("HomeLivingRoom")
    root.add(Node("Bare", bare()))
    home_rooms.item_levels(root, 0, [plain_shell(), painted_shell(), finished_shell()])
    home_rooms.item_levels(root, 1, [futon(), two_seater(), plump_sofa()])
    home_rooms.item_levels(root, 2, [mat(), round_rug(), ringed_rug()])
    home_rooms.item_levels(root, 3, [pole_lamp(), wooden_lamp(), cosy_lamp()])
    home_rooms.item_levels(root, 4, [sprout(), leafy_plant(), lush_plant()])
    home_rooms.item_levels(root, 5, [bare_window(), curtained_window(), frilled_window()])
    home_rooms.item_levels(root, 6, [poster(), two_frames(), gallery()])
    return root
