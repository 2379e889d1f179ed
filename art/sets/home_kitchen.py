"""The kitchen of the home: a counter of cabinets along the back wall with a sink under the
window, a fridge in the left corner, a stove in the counter's run with shelves of jars and
plants over its right end, and a round table with chairs on the right. The girl stands on a mat
in front of the sink.

Bare, it is an empty shell of cracked plaster over scuffed boards, lit by a bulb on a wire, with
moving boxes waiting. Item 0 is the walls and floor (paint and boards, then panelling and a
plate rail, then tiles and a checked floor); items 1 to 6 are the counter, the fridge, the
stove, the table and chairs, the shelves and the window, each in three levels on one spot.

Stage frame as in the other sets: x screen right, y into the room, z up."""

import numpy as np

from kit.curves import circle, heart, star
from kit.node import Node
from kit.part import Part, move
from kit.shapes import (
    bevelled_profile,
    disc,
    ellipsoid,
    grid_faces,
    lathe,
    rounded_box,
    slab,
    torus,
    tube,
)
from kit.surface import Surface
from sets import home_rooms, pieces
from sets.room_bake import bake_levels_apart

ROOT_NAME = "HomeKitchen"
HALF_WIDTH, BACK, FRONT, HEIGHT = (
    home_rooms.HALF_WIDTH,
    home_rooms.BACK,
    home_rooms.FRONT,
    home_rooms.HEIGHT,
)

# The girl stands in front of the sink, nearer the counter than in the other rooms, so the
# counter fills the view behind her; the home view looks a little higher, over the worktop to
# the window.
ANCHOR_GIRL = (0.0, -0.8, 0.0)
HOME_EYE = np.array([0.0, -9.8, 4.5])
HOME_TARGET = np.array([0.0, -0.3, 2.25])

COUNTER_TOP = 2.0
COUNTER_DEPTH = 1.2
COUNTER_FRONT = BACK - COUNTER_DEPTH
# Where each piece stands along the back wall (x ranges) and on the floor.
FRIDGE_X = (-4.75, -3.05)
COUNTER_LEFT = (-3.0, 0.85)
STOVE_X = (0.9, 2.5)
COUNTER_RIGHT = (2.55, HALF_WIDTH)
SINK_X = -1.35
WINDOW_AT = (SINK_X, BACK, 4.4)
SHELF_X = 3.75
TABLE_AT = (2.9, -1.1)
# The light hangs over the girl, above what the home view sees; the bare bulb hangs lower,
# over her shoulder, where the home view catches it.
LAMP_AT = (-0.3, -0.6, 6.5)
BULB_AT = (-0.9, 0.6, 5.5)

# The daylight pool of the baked light: about the window, this far.
WINDOW = WINDOW_AT
WINDOW_POOL = 4.5

# Only one level of each item stands at a time, so each is baked on its own.
bake_occlusion = bake_levels_apart

# Stage directions of faces no camera meets.
BEHIND, UP, DOWN = (0, 1, 0), (0, 0, 1), (0, 0, -1)
# A face is flat (not part of a bevel) when it turns this close to a side.
FLAT_ONLY = 0.9
# Faces that stand flat: divided this far apart at most, so baked light has vertices to land on.
COARSE = 2.5
# How far toward the front the cameras see the side walls' foot: boards along them stop here.
SIDE_SEEN = -7.0
# A magnet's or a badge's cross-section: a flat back on the door, a domed face.
DOMED = ((0, -0.3), (1, -0.3), (0.8, 0.7), (0, 1))

CREAM, WHITE = "fffaf0", "ffffff"
GOLD, CHROME, INK = "ffd04a", "dfe8f0", "5a3d4a"
CORAL, ROSE, SKY, MINT, LILAC = "ff6b72", "ff9aa2", "7fc8f8", "a8e6d8", "b79ff7"
WOOD, WOOD_LIGHT, WOOD_DARK = "d9955a", "f0c48e", "b9773f"
LEAF_GREENS = pieces.LEAF_GREENS
HOB, BURNER = "4a3a48", "2e2430"

# The bare room.
PLASTER, PLASTER_PATCH, CRACK = "ddd0bd", "e9dfcc", "b5a08c"
BRICK = ("e39a7e", "d98d72")
BOARDS = ("c9ab8a", "bfa07e", "d2b594")
BOARDS_GAP = "9c8064"
CARDBOARD, CARDBOARD_DARK, TAPE = "dca56a", "c48a52", "f2d7a0"
BULB = "fff0a8"

# Item 0, level by level: (wall, floor boards or checks, skirting).
SHELL = {
    1: ("fff3df", ("eed5b0", "e6c9a0", "f2dcbb"), WHITE),
    2: ("d6f2e6", ("f0b474", "e9a866", "f4bd80"), CREAM),
    3: ("ffefc0", ("fff1dc", "c2eedf"), ROSE),
}
UPPER_WALL = "fff1dc"
PLATE_RAIL = 6.0
SPLASH_TILES = ("d4eeff", "e8f7ff", "c4e6ff")
CHECK = 1.1

# Base cabinets, level by level: (carcass, door, handle, worktop).
CABINETS = {
    1: ("efebe2", "fbf8f2", "b8b8c0", "d8d8dc"),
    2: ("8fd6b8", "a8e6cc", CREAM, WOOD_LIGHT),
    3: ("ffc94d", "ffdc7a", CORAL, "f7c98f"),
}
DOOR_WIDTH = 1.1


def _without(part, *sides):
    """The part without its flat faces that turn toward any of `sides`; the bevels stay."""
    for side in sides:
        part = pieces.facing(part, -np.asarray(side, dtype=float), lean=FLAT_ONLY)
    return part


def _box(center, size, color, surface=Surface.MATTE, bevel=0.06, step=COARSE, hide=(), occ=1.0):
    box = rounded_box(center, size, color, surface, bevel=bevel, step=step, occlusion=occ)
    return _without(box, *hide)


def _cylinder(base, radius, height, color, surface=Surface.MATTE, bevel=0.03, segments=10):
    """A cylinder with one chamfer-like step round each rim: cheaper than the kit's, for the
    many small round things a room holds."""
    profile = bevelled_profile(radius, height, bevel, steps=1)
    return move([lathe(profile, color, surface, segments)], base)[0]


def _rod(start, end, radius, color, surface=Surface.MATTE, segments=6):
    """A straight rod (a leg, a rail) whose ends hide in what it joins."""
    return tube(
        [start, end], radius, color, surface, segments=segments, samples=2, round_ends=False
    )


def _knob(at, color, radius=0.065):
    return ellipsoid(at, radius, color, Surface.GLOSSY, segments=6, occlusion=0.3)


def _leaf(base, tip, width, color, up=(0.01, -0.5, 1)):
    """A pointed leaf, coarser than the kit's, for the little plants on shelves and sills."""
    base, tip = np.asarray(base, dtype=float), np.asarray(tip, dtype=float)
    bend = np.array([0, 0, 0.25 * np.linalg.norm(tip - base)])
    spine = [base, base * 0.55 + tip * 0.45 + bend, tip]
    return tube(
        spine,
        [width * 0.3, width, width * 0.1],
        color,
        flatten=0.3,
        up=up,
        segments=5,
        samples=5,
        round_ends=False,
        occlusion=0.5,
    )


def _badge(outline, at, size, color, occlusion=0.3):
    """A domed badge (a magnet, a flower, a mark) standing out of a wall toward the camera."""
    badge = slab(outline, 0.12, color, Surface.GLOSSY, occlusion, rows=DOMED)
    return move([badge], at, scale=size)[0]


def _at(parts, offset, turn=0.0):
    return move(parts, offset, (0, 0, turn))


# ---------------------------------------------------------------------------------------------
# The shell: walls, floor, ceiling and the light that hangs from it.


def walls(color, divisions=(14, 9)):
    """The back wall and the two side walls, faces into the room."""
    width = 2 * HALF_WIDTH
    parts = [pieces.wall((-HALF_WIDTH, BACK, 0), (width, 0, 0), (0, 0, HEIGHT), color, divisions)]
    for side in (-1, 1):
        start, run = (FRONT, BACK - FRONT) if side < 0 else (BACK, FRONT - BACK)
        parts.append(
            pieces.wall((side * HALF_WIDTH, start, 0), (0, run, 0), (0, 0, HEIGHT), color, (8, 4))
        )
    return parts


def boarding(z, height, color, depth=0.1, bevel=0.04):
    """A band of board round the back and side walls (a skirting, a wainscot, a rail)."""
    middle = z + height / 2
    parts = [
        _box(
            (0, BACK - depth / 2, middle),
            (2 * HALF_WIDTH, depth, height),
            color,
            bevel=bevel,
            step=4.0,
            hide=[BEHIND, DOWN],
        )
    ]
    for side in (-1, 1):
        parts.append(
            _box(
                (side * (HALF_WIDTH - depth / 2), (SIDE_SEEN + BACK) / 2, middle),
                (depth, BACK - SIDE_SEEN, height),
                color,
                bevel=bevel,
                step=5.0,
                hide=[(side, 0, 0), DOWN],
            )
        )
    return parts


def checker_floor(colors, size=CHECK, grout="efe0c8"):
    """A floor of square tiles in two colours, a hair above a grout bed."""
    x0, y0 = -HALF_WIDTH, FRONT
    parts = [
        pieces.wall(
            (x0, y0, -0.01), (2 * HALF_WIDTH, 0, 0), (0, BACK - FRONT, 0), grout, (2, 2), 0.0
        )
    ]
    gap = 0.03
    for i, x in enumerate(np.arange(x0, HALF_WIDTH, size)):
        for j, y in enumerate(np.arange(y0, BACK, size)):
            w, d = min(size, HALF_WIDTH - x), min(size, BACK - y)
            corner = (x + gap / 2, y + gap / 2, 0)
            color = colors[(i + j) % 2]
            parts.append(pieces.wall(corner, (w - gap, 0, 0), (0, d - gap, 0), color, (1, 1)))
    return parts


# Lamp shades by level: (profile of (radius, height) from the rim up, colour, surface).
SHADES = {
    1: ([(0.42, 0.0), (0.44, 0.03), (0.1, 0.48), (0.06, 0.5)], WHITE, Surface.MATTE),
    2: ([(0.58, 0.0), (0.6, 0.04), (0.5, 0.3), (0.3, 0.52), (0.08, 0.6)], "8fd6b8", Surface.GLOSSY),
    3: (
        [(0.72, 0.0), (0.76, 0.05), (0.68, 0.34), (0.45, 0.62), (0.14, 0.72), (0.06, 0.74)],
        "ff8580",
        Surface.GLOSSY,
    ),
}


def lamp(level):
    """The light over the room: a cone shade, a dome, then a glossy coral dome with a gold rim,
    each on a cord from a ceiling rose, its bulb glowing inside."""
    x, y, bottom = LAMP_AT
    profile, color, surface = SHADES[level]
    top = profile[-1][1]
    # The shade is open below: its inside (the profile turned back on itself) shows the bulb.
    inside = [(r * 0.94, h + 0.02) for r, h in profile[::-1]]
    shade = lathe(profile + inside[:-1], color, surface, segments=12 + level, occlusion=0.3)
    parts = [
        _rod((x, y, HEIGHT), (x, y, bottom + top), 0.025, INK, segments=5),
        _cylinder((x, y, HEIGHT - 0.1), 0.26, 0.12, WHITE, bevel=0.04),
        ellipsoid((x, y, bottom + 0.12), 0.16, BULB, Surface.FLAT, segments=8, occlusion=0),
    ] + _at([shade], (x, y, bottom))
    if level == 3:
        parts.append(torus((x, y, bottom + 0.02), 0.75, 0.035, GOLD, Surface.GLOSSY, 15, 4))
    return parts


def shell(level):
    """Item 0: a whole new room shell, plainest at level 1."""
    wall, floor, skirt = SHELL[level]
    parts = walls(wall)
    parts += pieces.ceiling((-HALF_WIDTH, HALF_WIDTH), (FRONT, BACK), HEIGHT, CREAM, WHITE)
    if level == 3:
        parts += checker_floor(floor) + splashback() + mat() + frieze()
        parts += clock(SKY) + cherries()
    else:
        parts += pieces.planks((-HALF_WIDTH, HALF_WIDTH), (FRONT, BACK), 0.7, floor, rows=12)
    if level == 2:
        parts += upper_wall() + boarding(0, 1.6, CREAM, bevel=0.03) + clock(WHITE, 0.42)
        parts += boarding(PLATE_RAIL - 0.07, 0.14, WHITE, depth=0.2)
    return parts + boarding(0, 0.35, skirt) + lamp(level)


def upper_wall():
    """The paler paint above the plate rail."""
    width = 2 * HALF_WIDTH
    up = HEIGHT - PLATE_RAIL
    parts = [
        pieces.wall(
            (-HALF_WIDTH, BACK - 0.01, PLATE_RAIL), (width, 0, 0), (0, 0, up), UPPER_WALL, (7, 2)
        )
    ]
    for side in (-1, 1):
        start, run = (FRONT, BACK - FRONT) if side < 0 else (BACK, FRONT - BACK)
        x = side * (HALF_WIDTH - 0.01)
        parts.append(
            pieces.wall((x, start, PLATE_RAIL), (0, run, 0), (0, 0, up), UPPER_WALL, (4, 2))
        )
    return parts


def splashback():
    """Glazed tiles on the wall between the worktop and the window, from the fridge on."""
    return pieces.tiles(
        (-HALF_WIDTH, HALF_WIDTH),
        COUNTER_TOP,
        3,
        (0.66, 0.45),
        SPLASH_TILES,
        BACK - 0.01,
        within=(FRIDGE_X[1] - 0.3, HALF_WIDTH),
    )


def frieze():
    """A coral band with cream dots high round the back wall, under the cornice."""
    z = 7.7
    parts = [
        _box((0, BACK - 0.03, z), (2 * HALF_WIDTH, 0.06, 0.3), ROSE, bevel=0.02, hide=[BEHIND])
    ]
    for x in np.arange(-HALF_WIDTH + 0.7, HALF_WIDTH, 1.4):
        parts.append(disc((x, BACK - 0.07, z), (0, -1, 0), 0.07, CREAM, Surface.MATTE, 6, 0.2))
    return parts


def clock(rim, size=0.5):
    """A round wall clock over the fridge."""
    x, z = (FRIDGE_X[0] + FRIDGE_X[1]) / 2, 6.1
    face = _cylinder((0, 0, 0), size, 0.14, rim, Surface.GLOSSY, bevel=0.05, segments=13)
    dial = disc((0, 0, 0.15), (0, 0, 1), size - 0.1, CREAM, Surface.FLAT, 16)
    hands = [
        _rod((0, 0, 0.16), (0.0, 0.3, 0.16), 0.025, INK, segments=4),
        _rod((0, 0, 0.16), (0.2, -0.05, 0.16), 0.03, INK, segments=4),
    ]
    marks = [
        disc((0.33 * np.sin(a), 0.33 * np.cos(a), 0.155), (0, 0, 1), 0.035, CORAL, Surface.FLAT, 5)
        for a in np.linspace(0, 2 * np.pi, 4, endpoint=False)
    ]
    return move([face, dial] + hands + marks, (x, BACK - 0.02, z), (90, 0, 0))


def cherries():
    """A framed picture of two cherries on the wall left of the fridge."""
    x, z = -5.9, 4.4
    y = BACK - 0.01
    parts = [
        pieces.panel((x, y - 0.06, z), (1.0, 0.12, 1.2), WOOD, occlusion=0.3),
        pieces.tile((x, y - 0.12, z), (0.78, 0.98), "fff1dc", chamfer=0.02, occlusion=0.0),
        _rod(
            (x - 0.18, y - 0.2, z - 0.12), (x + 0.02, y - 0.2, z + 0.3), 0.025, "3fb55a", segments=4
        ),
        _rod(
            (x + 0.18, y - 0.2, z - 0.12), (x + 0.02, y - 0.2, z + 0.3), 0.025, "3fb55a", segments=4
        ),
        _leaf((x + 0.02, y - 0.2, z + 0.3), (x + 0.25, y - 0.22, z + 0.36), 0.07, LEAF_GREENS[1]),
    ]
    for dx in (-0.18, 0.18):
        parts.append(_badge(circle(10), (x + dx, y - 0.16, z - 0.18), 0.15, "ff5f6d", occlusion=0))
    return parts


def mat():
    """An oval rag mat in front of the sink, where the girl stands: rings of rose, cream and
    yellow, each a little above the one round it."""
    x, y, _ = ANCHOR_GIRL
    rings = ((1.0, ROSE), (0.8, CREAM), (0.58, GOLD))
    parts = []
    for step, (radius, color) in enumerate(rings):
        top = 0.04 + 0.004 * step
        profile = [(radius + 0.02, 0), (radius, top), (radius * 0.5, top), (0, top)]
        ring = lathe(profile, color, Surface.MATTE, segments=24, occlusion=0.8)
        ring.normals[:] = (0, 0, 1)
        parts.append(ring)
    return move(parts, (x, y + 0.2, 0), scale=(1.75, 1.05, 1.0))


# ---------------------------------------------------------------------------------------------
# The bare room.


def bare():
    """Cracked plaster, bare scuffed boards, a bulb on a wire and moving boxes."""
    parts = walls(PLASTER)
    parts += pieces.ceiling(
        (-HALF_WIDTH, HALF_WIDTH), (FRONT, BACK), HEIGHT, PLASTER_PATCH, PLASTER
    )
    parts += pieces.planks((-HALF_WIDTH, HALF_WIDTH), (FRONT, BACK), 0.7, BOARDS, BOARDS_GAP, 12)
    return parts + cracks() + bricks() + scuffs() + bulb() + boxes()


# Cracks in the plaster: points on the back wall as (x, z), zigzagging.
CRACKS = (
    ((-3.7, 6.6), (-3.45, 6.2), (-3.6, 5.85), (-3.3, 5.5), (-3.4, 5.2)),
    ((2.3, 2.4), (2.55, 2.8), (2.45, 3.1), (2.8, 3.4), (3.15, 3.45)),
    ((1.2, 7.4), (1.45, 7.0), (1.3, 6.7)),
)
# Where the plaster fell off and shows the bricks: (x, z) of the patch's middle.
BRICK_PATCH = (-2.1, 3.7)


def cracks():
    parts = []
    for path in CRACKS:
        points = [(x, BACK - 0.015, z) for x, z in path]
        parts.append(
            tube(
                points, 0.025, CRACK, flatten=0.3, up=(0, -1, 0), segments=3, samples=9, occlusion=0
            )
        )
    return parts


def bricks():
    x, z = BRICK_PATCH
    parts = [pieces.tile((x, BACK - 0.005, z), (1.35, 0.85), PLASTER_PATCH, chamfer=0.03)]
    for row in range(3):
        for col in range(3 - row % 2):
            center = (x - 0.4 + col * 0.4 + (row % 2) * 0.2, BACK - 0.04, z - 0.24 + row * 0.24)
            parts.append(pieces.tile(center, (0.36, 0.2), BRICK[(row + col) % 2], chamfer=0.03))
    return parts


# Scuff marks on the boards: (x, y, size).
SCUFFS = ((-1.9, -2.4, 0.5), (1.3, 0.3, 0.35), (2.6, -3.6, 0.6), (-3.6, 1.2, 0.4))


def scuffs():
    mark = disc((0, 0, 0), (0, 0, 1), 1.0, "b09478", Surface.MATTE, segments=9, occlusion=0.4)
    return [
        move([mark], (x, y, 0.006), (0, 0, 25 * i), (size, size * 0.4, 1))[0]
        for i, (x, y, size) in enumerate(SCUFFS)
    ]


def bulb():
    x, y, z = BULB_AT
    return [
        tube([(x, y, HEIGHT), (x + 0.04, y, z + 0.5)], 0.022, INK, segments=4, samples=3),
        _cylinder((x + 0.04, y, z + 0.28), 0.075, 0.24, "8a7a70", bevel=0.02, segments=8),
        ellipsoid((x + 0.04, y, z + 0.1), (0.14, 0.14, 0.19), BULB, Surface.FLAT, 8, occlusion=0),
    ]


# Moving boxes: (where on the floor, size, turn about z); a box on the same spot as one before
# it stands on top of it.
BOXES = (
    ((-2.15, 1.3), (1.3, 1.1, 1.0), 8),
    ((-2.15, 1.3), (1.0, 0.85, 0.8), -6),
    ((2.3, 1.7), (1.4, 1.2, 1.1), -12),
    ((-4.4, -1.2), (1.1, 1.0, 0.9), 20),
)

STICKER_BOX = 1


def boxes():
    """The boxes, taped shut and labelled; a heart sticker on the top one of the stack says
    the kitchen things are inside."""
    parts = []
    stacked = {}
    for index, ((x, y), (w, d, h), turn) in enumerate(BOXES):
        base = stacked.get((x, y), 0.0)
        stacked[(x, y)] = base + h
        box = [
            _box((0, 0, h / 2), (w, d, h), CARDBOARD, bevel=0.05, hide=[DOWN]),
            pieces.tile(
                (0, -d / 2 - 0.005, h * 0.62), (w * 0.45, 0.14), CARDBOARD_DARK, chamfer=0.01
            ),
            _box((0, 0, h), (0.26, d + 0.02, 0.02), TAPE, bevel=0.008, hide=[DOWN]),
        ]
        if index == STICKER_BOX:
            box.append(_badge(heart(14), (w * 0.28, -d / 2 - 0.01, h * 0.35), 0.14, CORAL))
        parts += _at(box, (x, y, base), turn)
    return parts


# ---------------------------------------------------------------------------------------------
# Item 1: the counter.


def counter(level):
    """Item 1: the base cabinets either side of the stove, the worktop and the sink; at the top
    level with a fruit bowl and a crock of spoons on it."""
    parts = base_run(COUNTER_LEFT, level) + base_run(COUNTER_RIGHT, level) + sink(level)
    if level == 3:
        parts += counter_things()
    return parts


def base_run(x_range, level):
    """A run of cabinets under a worktop: plain flat doors with bar handles, then framed doors
    with knobs, then drawers over framed doors on a dark plinth."""
    carcass, door, handle, top_color = CABINETS[level]
    thick = (0.12, 0.16, 0.2)[level - 1]
    body = COUNTER_TOP - thick
    x0, x1 = x_range
    middle = (x0 + x1) / 2
    parts = [
        _box(
            (middle, BACK - COUNTER_DEPTH / 2, body / 2 + 0.1),
            (x1 - x0, COUNTER_DEPTH, body - 0.2),
            carcass,
            hide=[BEHIND, DOWN, UP],
        ),
        _box(
            (middle, COUNTER_FRONT + 0.15, 0.11),
            (x1 - x0, 0.1, 0.22),
            WOOD_DARK if level == 3 else carcass,
            bevel=0.03,
            hide=[BEHIND, DOWN],
        ),
        _box(
            (middle, BACK - COUNTER_DEPTH / 2 - 0.05, COUNTER_TOP - thick / 2),
            (x1 - x0 + 0.1, COUNTER_DEPTH + 0.1, thick),
            top_color,
            Surface.GLOSSY if level > 1 else Surface.MATTE,
            bevel=0.04 + 0.015 * level,
            step=1.5,
            hide=[BEHIND, DOWN],
        ),
    ]
    bays = int(round((x1 - x0) / DOOR_WIDTH))
    width = (x1 - x0) / bays
    for bay in range(bays):
        parts += cabinet_front(x0 + width * (bay + 0.5), width, body, level, door, handle, bay)
    return parts


def cabinet_front(x, width, body, level, color, handle, bay):
    """One bay's door (and at level 3 a drawer over it), with its handle, on the carcass's
    face. Doors are raised plaques: the carcass shows in the seams between them."""
    front = COUNTER_FRONT - 0.01
    drawer = 0.5 if level == 3 else 0.0
    door_top, door_bottom = body - 0.06 - drawer, 0.28
    height = door_top - door_bottom
    mid = (door_top + door_bottom) / 2
    parts = [
        pieces.tile(
            (x, front, mid),
            (width - 0.08, height),
            color,
            chamfer=0.05,
            surface=Surface.MATTE,
            occlusion=1.0,
        )
    ]
    if level >= 2:
        # A raised panel inside the door's frame.
        inner = (width - 0.38, height - 0.4)
        parts.append(
            pieces.tile(
                (x, front - 0.05, mid),
                inner,
                color,
                chamfer=0.05,
                surface=Surface.MATTE,
                occlusion=1.0,
            )
        )
    if level == 3:
        at = (x, front, body - 0.04 - drawer / 2)
        parts.append(
            pieces.tile(
                at,
                (width - 0.08, drawer - 0.06),
                color,
                chamfer=0.05,
                surface=Surface.MATTE,
                occlusion=1.0,
            )
        )
        parts.append(
            ellipsoid((x, front - 0.08, at[2]), (0.14, 0.05, 0.05), handle, Surface.GLOSSY, 7, 0.3)
        )
    side = 1 if bay % 2 else -1
    knob_at = (x + side * (width / 2 - 0.2), front - 0.07, door_top - 0.25)
    if level == 1:
        low, high = np.add(knob_at, (0, 0, -0.16)), np.add(knob_at, (0, 0, 0.16))
        parts.append(_rod(low, high, 0.03, handle, Surface.GLOSSY, segments=5))
    else:
        parts.append(_knob(knob_at, handle))
    return parts


def sink(level):
    """The basin let into the worktop under the window, and its tap: chrome and plain, then
    white with two handles, then cream with a gold swan neck."""
    x, y, z = SINK_X, BACK - COUNTER_DEPTH / 2, COUNTER_TOP
    rim_color = (CHROME, WHITE, CREAM)[level - 1]
    parts = [
        _box(
            (x, y, z + 0.015), (1.2, 0.8, 0.05), rim_color, Surface.GLOSSY, bevel=0.02, hide=[DOWN]
        ),
        pieces.wall(
            (x - 0.48, y - 0.3, z + 0.045), (0.96, 0, 0), (0, 0.6, 0), "9aa6b4", (1, 1), 0.6
        ),
    ]
    tap_color = (CHROME, CHROME, GOLD)[level - 1]
    back = y + 0.33
    if level == 1:
        path = [(x, back, z), (x, back, z + 0.42), (x, back - 0.22, z + 0.42)]
    else:
        path = [
            (x, back, z),
            (x, back, z + 0.6),
            (x, back - 0.14, z + 0.72),
            (x, back - 0.3, z + 0.56),
        ]
    parts.append(tube(path, 0.04, tap_color, Surface.GLOSSY, segments=6, samples=len(path) * 2))
    for side in (-1, 1) if level > 1 else ():
        parts.append(
            _cylinder((x + side * 0.26, back, z), 0.06, 0.13, tap_color, Surface.GLOSSY, 0.02, 7)
        )
    if level == 3:
        # A cream apron front below the basin, as a farmhouse sink has.
        parts.append(
            pieces.tile((x, COUNTER_FRONT - 0.06, z - 0.35), (1.25, 0.5), CREAM, chamfer=0.06)
        )
    return parts


def counter_things():
    y, z = BACK - COUNTER_DEPTH / 2 + 0.1, COUNTER_TOP
    bowl = lathe(
        [(0, 0), (0.18, 0), (0.32, 0.1), (0.42, 0.25), (0.38, 0.24), (0.26, 0.12), (0, 0.1)],
        SKY,
        Surface.GLOSSY,
        segments=12,
    )
    fruit = [
        ellipsoid((-0.12, 0.02, 0.3), 0.17, "ff8f17", Surface.GLOSSY, 8, 0.8),
        ellipsoid((0.14, 0.04, 0.28), 0.16, "ff5f6d", Surface.GLOSSY, 8, 0.8),
        ellipsoid((0.0, -0.1, 0.33), (0.18, 0.12, 0.12), "ffe72e", Surface.GLOSSY, 8, 0.8),
    ]
    parts = _at([bowl] + fruit, (-2.45, y, z))
    crock = _cylinder((0, 0, 0), 0.2, 0.45, "6fd0c0", Surface.GLOSSY, bevel=0.06, segments=10)
    spoons = [
        _rod((-0.05, 0, 0.3), (-0.12, 0, 0.9), 0.03, WOOD, segments=5),
        _rod((0.05, 0, 0.3), (0.1, 0.02, 0.82), 0.03, WOOD, segments=5),
        ellipsoid((-0.13, 0, 0.95), (0.08, 0.03, 0.11), WOOD, segments=6),
    ]
    return parts + _at([crock] + spoons, (3.2, y, z))


# ---------------------------------------------------------------------------------------------
# Item 2: the fridge.

# Fridges by level: (height, body colour, corner round, where the freezer door parts).
FRIDGES = {1: (4.1, "ece6d8", 0.08, 0.7), 2: (4.5, MINT, 0.18, 0.64), 3: (4.8, ROSE, 0.32, 0.66)}


def fridge(level):
    """An old boxy fridge with a note taped on, then a rounded mint one with two chrome
    handles, then a big rounded retro one in rose with cream handles, magnets and a drawing."""
    x0, x1 = FRIDGE_X
    x, width = (x0 + x1) / 2, x1 - x0
    depth = 1.45
    y = BACK - depth / 2 - 0.02
    front = y - depth / 2
    height, color, bevel, share = FRIDGES[level]
    split = height * share
    body = (width, depth, height - 0.04)
    parts = [_box((x, y, height / 2 + 0.12), body, color, Surface.GLOSSY, bevel, 1.2, [BEHIND])]
    feet = "8a7a70" if level == 1 else CHROME
    for side in (-1, 1):
        parts.append(
            _cylinder((x + side * width * 0.35, front + 0.3, 0), 0.08, 0.16, feet, segments=6)
        )
    seam = "c9bfb0" if level == 1 else INK
    parts.append(
        pieces.tile((x, front, split), (width - 0.1, 0.05), seam, chamfer=0.01, occlusion=0.2)
    )
    hx = x + width / 2 - 0.22
    if level == 1:
        handle = _box(
            (hx, front - 0.06, split - 0.6), (0.08, 0.1, 0.7), "b8b8c0", bevel=0.03, hide=[BEHIND]
        )
        note = pieces.tile((x - 0.25, front, split - 1.0), (0.45, 0.55), "fffbd0", chamfer=0.01)
        tape = pieces.tile(
            (x - 0.25, front - 0.01, split - 0.74), (0.22, 0.08), "f0ead8", chamfer=0.01
        )
        return parts + [handle, note, tape]
    handle = CHROME if level == 2 else CREAM
    for top, bottom in ((split + 0.2, split + 0.85), (split - 0.25, split - 1.4)):
        lean = 0.06 * np.sign(bottom - top)
        path = [(hx, front, top), (hx, front - 0.13, top + lean), (hx, front - 0.13, bottom)]
        parts.append(tube(path, 0.045, handle, Surface.GLOSSY, segments=6, samples=5))
    if level == 3:
        parts += fridge_door_things(x, front, split)
    return parts


def fridge_door_things(x, front, split):
    """A drawing of a sun over hills held by a heart magnet, with a star magnet and a round
    one."""
    paper = (x - 0.2, front, split - 0.95)
    parts = [
        pieces.tile(paper, (0.7, 0.8), WHITE, chamfer=0.01, surface=Surface.MATTE, occlusion=0.3)
    ]
    px, _, pz = paper
    parts.append(disc((px + 0.15, front - 0.02, pz + 0.15), (0, -1, 0), 0.13, GOLD, segments=9))
    parts.append(
        move(
            [disc((0, 0, 0), (0, -1, 0), 1.0, "62cf62", segments=9)],
            (px, front - 0.02, pz - 0.3),
            scale=(0.33, 1, 0.14),
        )[0]
    )
    magnets = (
        (heart(14), (px - 0.27, front - 0.02, pz + 0.38), 0.17, "ff5f6d"),
        (star(5, 0.22, 4), (x + 0.3, front - 0.02, pz - 0.6), 0.19, SKY),
        (circle(10), (x + 0.35, front - 0.02, split - 0.35), 0.12, GOLD),
    )
    for outline, at, size, color in magnets:
        parts.append(_badge(outline, at, size, color))
    return parts


# ---------------------------------------------------------------------------------------------
# Item 3: the stove.

# Stoves by level: (body, door, knobs, burners).
STOVES = {
    1: ("f4f1ea", "f4f1ea", "3c3440", ((-0.35, -0.18), (0.35, 0.18))),
    2: (CREAM, "f1e8da", CHROME, ((-0.37, -0.22), (0.37, -0.22), (-0.37, 0.24), (0.37, 0.24))),
    3: (CORAL, CREAM, GOLD, ((-0.37, -0.22), (0.37, -0.22), (-0.37, 0.24), (0.37, 0.24))),
}


def stove(level):
    """A little enamel cooker with two rings, then a cream one with four and a pot on, then a
    coral range with gold knobs, a glowing oven window and a cream hood over it."""
    x0, x1 = STOVE_X
    x, width = (x0 + x1) / 2, x1 - x0
    y = BACK - COUNTER_DEPTH / 2
    front = y - COUNTER_DEPTH / 2
    body, door, knob, burners = STOVES[level]
    top = COUNTER_TOP
    parts = [
        _box(
            (x, y, top / 2),
            (width - 0.04, COUNTER_DEPTH, top),
            body,
            Surface.GLOSSY,
            0.08,
            1.2,
            [BEHIND, DOWN],
        ),
        _box(
            (x, y, top + 0.03),
            (width - 0.12, COUNTER_DEPTH - 0.12, 0.06),
            HOB,
            Surface.GLOSSY,
            0.02,
            hide=[DOWN, BEHIND],
        ),
    ]
    for bx, by in burners:
        ring = "6b5a66" if level > 1 else BURNER
        parts.append(
            torus((x + bx, y + by, top + 0.07), 0.2, 0.035, ring, segments=10, ring_segments=4)
        )
        if level > 1:
            parts.append(_cylinder((x + bx, y + by, top + 0.05), 0.12, 0.04, BURNER, segments=8))
    door_z = top * 0.42
    parts.append(
        pieces.tile(
            (x, front, door_z),
            (width - 0.22, top * 0.62),
            door,
            chamfer=0.06,
            surface=Surface.GLOSSY,
        )
    )
    glass = "ffb347" if level == 3 else HOB
    parts.append(
        pieces.tile(
            (x, front - 0.06, door_z - 0.05),
            (width - 0.6, top * 0.3),
            glass,
            chamfer=0.03,
            occlusion=0.2,
        )
    )
    if level > 1:
        bar = [
            (x - width * 0.33, front - 0.15, top * 0.72),
            (x + width * 0.33, front - 0.15, top * 0.72),
        ]
        parts.append(tube(bar, 0.04, knob, Surface.GLOSSY, segments=6, samples=2))
    count = 4 if level > 1 else 3
    for i in range(count):
        kx = x - width * 0.3 + i * width * 0.6 / (count - 1)
        parts.append(
            ellipsoid(
                (kx, front - 0.04, top * 0.88), (0.075, 0.06, 0.075), knob, Surface.GLOSSY, 7, 0.3
            )
        )
    if level >= 2:
        parts += pot(x - 0.37, y - 0.22, "9aa6b4" if level == 2 else "6fd0c0")
    if level == 3:
        parts += hood(x, width)
    return parts


def pot(x, y, color):
    z = COUNTER_TOP + 0.09
    return [
        _cylinder((x, y, z), 0.3, 0.38, color, Surface.GLOSSY, bevel=0.05, segments=12),
        ellipsoid((x, y, z + 0.38), (0.3, 0.3, 0.07), color, Surface.GLOSSY, segments=10),
        _knob((x, y, z + 0.47), CREAM, 0.06),
    ] + [
        ellipsoid((x + s * 0.33, y, z + 0.3), (0.08, 0.05, 0.04), color, Surface.GLOSSY, 6)
        for s in (-1, 1)
    ]


def tapered(part, z0, z1, shrink, anchor):
    """The part narrowed from full size at z0 to `shrink` (x, y shares) at z1, toward an
    anchor line (x, y): a hood's canopy from a box."""
    t = np.clip((part.vertices[:, 2] - z0) / (z1 - z0), 0, 1)[:, None]
    scale = 1 - t * (1 - np.asarray(shrink, dtype=float))
    narrowed = part.copy()
    anchor = np.asarray(anchor, dtype=float)
    narrowed.vertices[:, :2] = anchor + (part.vertices[:, :2] - anchor) * scale
    return narrowed.recompute_normals()


HOOD_LOW = 4.15


def hood(x, width):
    """A cream chimney hood over the stove, its canopy edged with a coral band, and between
    them a cream backguard with a coral rim and a rail of hanging spoons."""
    low, rise = HOOD_LOW, 0.85
    depth = 1.0
    canopy = rounded_box(
        (x, BACK - depth / 2, low + rise / 2),
        (width + 0.1, depth, rise),
        CREAM,
        Surface.GLOSSY,
        bevel=0.08,
        step=COARSE,
    )
    canopy = _without(tapered(canopy, low + 0.15, low + rise, (0.45, 0.55), (x, BACK)), BEHIND)
    band = _box(
        (x, BACK - depth / 2 - 0.02, low + 0.08),
        (width + 0.18, depth + 0.06, 0.16),
        CORAL,
        Surface.GLOSSY,
        0.06,
        hide=[BEHIND],
    )
    chimney = _box(
        (x, BACK - 0.28, low + rise + 0.8),
        (0.75, 0.56, 1.7),
        CREAM,
        Surface.GLOSSY,
        0.06,
        hide=[BEHIND, DOWN],
    )
    guard_height = low - COUNTER_TOP - 0.1
    middle = (x, BACK - 0.05, COUNTER_TOP + 0.05 + guard_height / 2)
    guard = [
        pieces.panel(middle, (width - 0.04, 0.1, guard_height), CORAL, bevel=0.05),
        pieces.tile(
            np.add(middle, (0, -0.05, 0)), (width - 0.3, guard_height - 0.3), CREAM, chamfer=0.05
        ),
    ]
    rail_z = middle[2] + guard_height * 0.22
    guard.append(_rod((x - 0.55, BACK - 0.2, rail_z), (x + 0.55, BACK - 0.2, rail_z), 0.03, GOLD))
    for dx, color in ((-0.3, WOOD), (0.0, CORAL), (0.3, "6fd0c0")):
        guard.append(
            _rod(
                (x + dx, BACK - 0.2, rail_z),
                (x + dx, BACK - 0.2, rail_z - 0.45),
                0.025,
                color,
                segments=4,
            )
        )
        guard.append(
            ellipsoid(
                (x + dx, BACK - 0.2, rail_z - 0.55), (0.09, 0.04, 0.12), color, Surface.GLOSSY, 6
            )
        )
    return [canopy, band, chimney] + guard


# ---------------------------------------------------------------------------------------------
# Item 4: the table and chairs.

TABLE_HEIGHT = 1.85


def table(level):
    """A small square pine table with a stool, then a round wooden table with two chairs, then
    the same dressed in a cloth with a vase of flowers and two painted chairs with cushions."""
    x, y = TABLE_AT
    height = TABLE_HEIGHT
    if level == 1:
        parts = [
            _box(
                (x, y, height - 0.06), (1.5, 1.3, 0.12), "e2c9a0", bevel=0.04, step=1.0, hide=[DOWN]
            )
        ]
        for sx in (-1, 1):
            for sy in (-1, 1):
                top, foot = (x + sx * 0.6, y + sy * 0.5, height - 0.1), (
                    x + sx * 0.62,
                    y + sy * 0.52,
                    0,
                )
                parts.append(_rod(top, foot, 0.06, "cdb08a"))
        return parts + stool((x + 0.15, y + 1.05), "cdb08a") + stool((x + 1.2, y - 0.1), "cdb08a")
    top_color = WOOD_LIGHT if level == 2 else "f7c98f"
    parts = [
        _cylinder((x, y, height - 0.12), 1.0, 0.12, top_color, bevel=0.05, segments=20),
        _rod((x, y, height - 0.1), (x, y, 0.1), 0.13, WOOD, segments=8),
        _cylinder((x, y, 0), 0.5, 0.12, WOOD, bevel=0.05, segments=12),
    ]
    chair_color = WOOD if level == 2 else "6fd0c0"
    parts += chair((x, y + 1.15), 180, chair_color, level)
    parts += chair((x + 1.25, y), 90, chair_color, level)
    if level == 3:
        parts += tablecloth(x, y, height) + vase(x + 0.1, y + 0.05, height)
    return parts


def stool(at, color):
    x, y = at
    parts = [_cylinder((x, y, 1.05), 0.36, 0.1, color, bevel=0.04, segments=10)]
    for a in (0.6, 2.7, 4.8):
        top = (x + 0.2 * np.cos(a), y + 0.2 * np.sin(a), 1.08)
        foot = (x + 0.32 * np.cos(a), y + 0.32 * np.sin(a), 0)
        parts.append(_rod(top, foot, 0.045, color, segments=5))
    return parts


def chair(at, turn, color, level):
    """A chair at `at` facing the table, its back `turn` degrees from facing the camera."""
    seat = 1.1
    parts = [_box((0, 0, seat), (0.85, 0.8, 0.12), color, bevel=0.05, hide=[DOWN])]
    for sx in (-1, 1):
        for sy in (-1, 1):
            parts.append(
                _rod(
                    (sx * 0.33, sy * 0.31, seat), (sx * 0.36, sy * 0.34, 0), 0.05, color, segments=5
                )
            )
        parts.append(
            _rod((sx * 0.33, 0.33, seat), (sx * 0.34, 0.36, seat + 1.25), 0.05, color, segments=5)
        )
    parts.append(_box((0, 0.35, seat + 1.05), (0.8, 0.08, 0.36), color, bevel=0.04))
    if level == 3:
        parts.append(_box((0, 0.35, seat + 0.62), (0.66, 0.07, 0.14), color, bevel=0.03))
        cushion = slab(star(4, 0.1, 4), 0.22, ROSE, Surface.MATTE, 0.5, DOMED)
        parts += move([cushion], (0, -0.02, seat + 0.12), (90, 0, 0), (0.4, 0.4, 0.3))
    x, y = at
    return _at(parts, (x, y, 0), turn)


def tablecloth(x, y, height):
    """A cloth over the table falling in a short skirt, cream with a coral hem."""
    hem = height - 0.32
    profile = [
        (0, height + 0.01),
        (1.06, height + 0.01),
        (1.12, height - 0.05),
        (1.14, hem + 0.01),
        (1.145, hem - 0.01),
        (1.15, height - 0.45),
        (1.1, height - 0.47),
    ]
    cloth = lathe(profile, CREAM, Surface.MATTE, segments=22, occlusion=0.7)
    cloth.tint("ff8580", cloth.vertices[:, 2] < hem)
    return _at([cloth], (x, y, 0))


def vase(x, y, height):
    body = lathe(
        [(0, 0), (0.14, 0), (0.2, 0.12), (0.16, 0.3), (0.1, 0.38), (0.12, 0.42), (0.08, 0.42)],
        SKY,
        Surface.GLOSSY,
        segments=9,
    )
    parts = [body]
    for dx, top, color in ((-0.14, 0.72, "ff5f6d"), (0.12, 0.8, GOLD), (0.0, 0.92, ROSE)):
        parts.append(_rod((0, 0, 0.3), (dx, 0, top), 0.018, "3fb55a", segments=4))
        parts.append(ellipsoid((dx, 0, top), (0.12, 0.08, 0.1), color, Surface.GLOSSY, 7, 0.4))
        parts.append(ellipsoid((dx, -0.07, top), 0.04, CREAM, Surface.GLOSSY, 4, 0))
    parts.append(_leaf((0, 0, 0.35), (0.22, -0.05, 0.6), 0.06, LEAF_GREENS[0]))
    return _at(parts, (x, y, height + 0.01))


# ---------------------------------------------------------------------------------------------
# Item 5: the shelves.

SHELF_DEPTH = 0.55


def shelves(level):
    """One grey board with two tins, then two wooden shelves with jars, mugs and a plant, then a
    white three-tier wall unit of bright jars, herbs, mugs, books and a trailing plant."""
    x, y = SHELF_X, BACK - 0.3
    if level == 1:
        parts = pieces.shelf((x, y, 3.9), 1.5, "c8c4bc")
        return parts + tin(x - 0.4, y, 3.96, "c0c6cc") + tin(x + 0.05, y, 3.96, "e8e0c8")
    width = 1.9
    boards = (3.8, 4.85) if level == 2 else (3.6, 4.55, 5.5)
    color = WOOD if level == 2 else WHITE
    parts = []
    for z in boards:
        parts.append(_box((x, y, z), (width, SHELF_DEPTH, 0.1), color, bevel=0.04, hide=[BEHIND]))
    top = [z + 0.05 for z in boards]
    if level == 2:
        for s in (-1, 1):
            for z in boards:
                parts.append(
                    pieces.panel((x + s * width * 0.35, y + 0.12, z - 0.2), (0.08, 0.3, 0.3), color)
                )
        parts += jar(x - 0.6, y, top[0], ROSE, 0.45) + jar(x - 0.15, y, top[0], GOLD, 0.32)
        parts += herb(x + 0.5, y, top[0], "fff1dc")
        return parts + mug(x - 0.3, y, top[1], CORAL) + mug(x + 0.15, y, top[1], SKY)
    for s in (-1, 1):
        parts.append(
            _box(
                (x + s * (width / 2 + 0.05), y, 4.5),
                (0.12, 0.6, 2.1),
                WHITE,
                bevel=0.05,
                hide=[BEHIND],
            )
        )
    heights = (0.45, 0.34, 0.4)
    for dx, color, tall in zip((-0.65, -0.22, 0.2), (ROSE, GOLD, SKY), heights):
        parts += jar(x + dx, y, top[0], color, tall)
    parts += herb(x + 0.62, y, top[0], "ff8f6b")
    parts += (
        mug(x - 0.5, y, top[1], CORAL)
        + mug(x - 0.1, y, top[1], GOLD)
        + jar(x + 0.4, y, top[1], LILAC, 0.3)
    )
    return parts + books(x - 0.55, y, top[2]) + trailing_plant(x + 0.45, y, top[2])


def jar(x, y, z, color, height):
    """A storage jar with a cream lid and a knob, standing on a shelf: one lathe, the lid
    a little wider than the jar."""
    r, h = 0.18, height
    profile = [
        (0, 0),
        (r - 0.04, 0),
        (r, 0.04),
        (r, h),
        (r + 0.015, h),
        (r + 0.015, h + 0.07),
        (r - 0.03, h + 0.1),
        (0.06, h + 0.1),
        (0.05, h + 0.16),
        (0, h + 0.17),
    ]
    body = lathe(profile, color, Surface.GLOSSY, segments=9)
    body.tint(CREAM, body.vertices[:, 2] > h + 1e-3)
    body.tint(
        CREAM, (body.vertices[:, 2] > h - 1e-3) & (np.hypot(*body.vertices[:, :2].T) > r + 1e-3)
    )
    return _at([body], (x, y, z))


def tin(x, y, z, color):
    return [
        _cylinder((x, y, z), 0.16, 0.34, color, Surface.GLOSSY, bevel=0.02, segments=9),
        _cylinder((x, y, z + 0.1), 0.165, 0.14, "d0b890", bevel=0.01, segments=9),
    ]


def herb(x, y, z, pot_color, leaves=4):
    """A little pot of herbs: a glossy pot, soil and pointed leaves fanning up."""
    pot = lathe(
        [(0, 0), (0.15, 0), (0.2, 0.3), (0.23, 0.32), (0.23, 0.38), (0.19, 0.38), (0, 0.33)],
        pot_color,
        Surface.GLOSSY,
        segments=9,
    )
    parts = [pot]
    for i in range(leaves):
        turn = i * 2.4
        out = np.array([np.cos(turn), np.sin(turn) * 0.5 - 0.3, 0])
        reach = 0.12 + 0.2 * (i % 3) / 2
        tip = out * reach + (0, 0, 0.65 + 0.12 * (i % 2))
        parts.append(_leaf((0, 0, 0.32), tip, 0.08, LEAF_GREENS[i % 3], up=(0.2 * out[0], -1, 0.4)))
    return _at(parts, (x, y, z))


def mug(x, y, z, color):
    return [
        _cylinder((x, y, z), 0.13, 0.26, color, Surface.GLOSSY, bevel=0.03, segments=9),
        move(
            [torus((0, 0, 0), 0.07, 0.025, color, Surface.GLOSSY, 7, 4)],
            (x + 0.14, y, z + 0.13),
            (90, 0, 0),
        )[0],
    ]


def books(x, y, z):
    parts = []
    for i, color in enumerate((CORAL, SKY, "9a7bea")):
        h = 0.55 - 0.06 * (i % 2)
        parts.append(
            _box(
                (x + i * 0.15, y, z + h / 2),
                (0.13, 0.42, h),
                color,
                bevel=0.02,
                hide=[BEHIND, DOWN],
            )
        )
    return parts


def trailing_plant(x, y, z):
    """A pot on the top shelf, a tuft of leaves on it and three leafy vines falling past the
    shelves below."""
    pot = lathe(
        [(0, 0), (0.15, 0), (0.22, 0.26), (0.24, 0.3), (0.2, 0.3), (0, 0.27)],
        "ff8f6b",
        Surface.GLOSSY,
        segments=9,
    )
    parts = [_at([pot], (x, y, z))[0]]
    for i, lean in enumerate((-0.2, 0.05, 0.25)):
        tip = (x + lean, y - 0.2, z + 0.55 - 0.08 * abs(i - 1))
        parts.append(_leaf((x, y - 0.05, z + 0.26), tip, 0.1, LEAF_GREENS[i], up=(0, -1, 0.3)))
    for i, (dx, drop) in enumerate(((-0.28, 0.75), (0.02, 1.2), (0.3, 0.9))):
        points = [
            (x + dx * 0.3, y - 0.1, z + 0.26),
            (x + dx, y - 0.32, z + 0.05),
            (x + dx * 1.2, y - 0.34, z - drop),
        ]
        parts.append(tube(points, 0.025, "2e9e5b", segments=3, samples=5, round_ends=False))
        for k in range(3):
            t = (k + 0.6) / 3
            at = np.array(points[1]) * (1 - t) + np.array(points[2]) * t
            tip = at + (0.15 * (1 if (i + k) % 2 else -1), -0.06, -0.05)
            parts.append(_leaf(at, tip, 0.09, LEAF_GREENS[(i + k) % 3], up=(0, -1, 0.2)))
    return parts


# ---------------------------------------------------------------------------------------------
# Item 6: the window.

WINDOW_SIZES = {1: (1.8, 1.6), 2: (2.0, 1.7), 3: (2.0, 1.7)}
# The curtains' folds: a little coarser than a close view would need.
CURTAIN_MESH = (5, 6)


def window(level):
    """A plain frame with a roller blind half down, then a cross-barred window with café
    curtains on a rod, then tie-back curtains under a scalloped pelmet with a box of flowers
    on the sill."""
    width, height = WINDOW_SIZES[level]
    if level == 3:
        parts = pieces.window(width, height, ROSE, curtain_mesh=CURTAIN_MESH)
        parts = (
            [pieces.facing(p, (0, -1, 0)) for p in parts]
            + pelmet(width)
            + flower_box(width, height)
        )
    else:
        parts = pieces.sky(width, height) + window_frame(
            width, height, WHITE if level == 1 else CREAM
        )
        if level == 1:
            parts += roller_blind(width, height)
        else:
            parts.append(
                _box(
                    (0, -0.16, -height / 2),
                    (width + 0.35, 0.34, 0.14),
                    CREAM,
                    Surface.GLOSSY,
                    0.05,
                    hide=[BEHIND],
                )
            )
            parts += cafe_curtains(width, height)
    return _at(parts, WINDOW_AT)


def window_frame(width, height, color):
    frame = dict(color=color, surface=Surface.GLOSSY, bevel=0.035, occlusion=0.4)
    parts = []
    for x, thick in ((-1, 0.14), (0, 0.07), (1, 0.14)):
        parts.append(pieces.panel((x * width / 2, -0.08, 0), (thick, 0.16, height + 0.1), **frame))
    for z, thick in ((1, 0.14), (0, 0.07), (-1, 0.14)):
        parts.append(pieces.panel((0, -0.08, z * height / 2), (width + 0.1, 0.16, thick), **frame))
    return parts


def roller_blind(width, height):
    blind = pieces.tile(
        (0, -0.18, height * 0.28),
        (width - 0.12, height * 0.42),
        "f0e6d0",
        chamfer=0.02,
        surface=Surface.MATTE,
        occlusion=0.3,
    )
    roll = _rod((-width / 2, -0.2, height * 0.5), (width / 2, -0.2, height * 0.5), 0.06, "e0d6c0")
    pull = _knob((0, -0.2, height * 0.05), "e0d6c0", 0.04)
    return [blind, roll, pull]


def drape(x_range, z_range, y, color, waves=3, flare=0.08, depth=0.06):
    """A gathered curtain panel: a sheet waving in and out across x, hanging from z_range's top
    and flaring a little toward its hem, seen from the front."""
    (x0, x1), (z0, z1) = x_range, z_range
    columns, rows = waves * 4 + 1, 4
    u = np.linspace(0, 1, columns)
    v = np.linspace(0, 1, rows)[:, None]
    spread = 1 + flare * v
    middle = (x0 + x1) / 2
    x = middle + (u - 0.5) * (x1 - x0) * spread
    wave = np.sin(u * waves * 2 * np.pi) * depth * (0.7 + 0.6 * v)
    z = np.broadcast_to(z1 + (z0 - z1) * v, x.shape)
    vertices = np.stack([x, y + wave, z], axis=-1).reshape(-1, 3)
    faces = grid_faces(rows, columns)
    sheet = Part(vertices, faces, color, Surface.MATTE, normals=(0, -1, 0), occlusion=0.6)
    corners = vertices[faces]
    normals = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    turned = normals[:, 1] > 0
    sheet.faces[turned] = sheet.faces[turned][:, ::-1]
    return sheet.recompute_normals()


def cafe_curtains(width, height):
    """Short gathered mint curtains, two panels on a rod across the window's middle."""
    rod_z = height * 0.08
    parts = [_rod((-width / 2 - 0.15, -0.25, rod_z), (width / 2 + 0.15, -0.25, rod_z), 0.035, WOOD)]
    for side in (-1, 1):
        panel_x = sorted((side * 0.05, side * (width / 2 + 0.08)))
        parts.append(drape(panel_x, (-height / 2 + 0.08, rod_z), -0.3, "b9f0e2"))
        # A frill along the hem.
        hem = [(x, -0.32, -height / 2 + 0.1) for x in panel_x]
        parts.append(_rod(*hem, 0.04, WHITE, segments=5))
    return parts


def pelmet(width):
    """A cream board over the curtains with a row of rose scallops."""
    parts = [
        _box(
            (0, -0.36, 1.06), (width + 1.0, 0.12, 0.26), CREAM, Surface.GLOSSY, 0.05, hide=[BEHIND]
        )
    ]
    count = 6
    for i in range(count):
        x = (i - (count - 1) / 2) * (width + 0.9) / count
        parts.append(_badge(circle(8), (x, -0.42, 0.94), (0.12, 1, 0.12), ROSE))
    return parts


def flower_box(width, height):
    """A teal box of flowers on the sill."""
    z = -height / 2 + 0.07
    parts = [
        _box(
            (0, -0.25, z + 0.15),
            (width * 0.7, 0.3, 0.3),
            "6fd0c0",
            Surface.GLOSSY,
            0.05,
            hide=[BEHIND],
        )
    ]
    for i, dx in enumerate(np.linspace(-width * 0.27, width * 0.27, 4)):
        color = ("ff5f6d", GOLD, ROSE)[i % 3]
        lean = 0.1 * (i % 2 * 2 - 1)
        parts.append(
            _leaf((dx, -0.25, z + 0.28), (dx + lean, -0.3, z + 0.6), 0.08, LEAF_GREENS[i % 3])
        )
        parts.append(
            ellipsoid((dx, -0.3, z + 0.55), (0.11, 0.06, 0.1), color, Surface.GLOSSY, 7, 0.3)
        )
    return parts


# ---------------------------------------------------------------------------------------------

ITEMS = (shell, counter, fridge, stove, table, shelves, window)

CAMERAS = [home_rooms.home_pose(HOME_EYE, HOME_TARGET), home_rooms.decor_pose()]
PREVIEW_FIGURES = {"AnchorGirl": ((1.0, 0.58, 0.05), (0.08, 0.27, 0.75))}


def build():
    home = home_rooms.home_pose(HOME_EYE, HOME_TARGET)
    root = home_rooms.room_root(ROOT_NAME, anchor_girl=ANCHOR_GIRL, home=home)
    root.add(Node("Bare", bare()))
    for item, make in enumerate(ITEMS):
        home_rooms.item_levels(root, item, [make(level) for level in home_rooms.LEVELS])
    return root
