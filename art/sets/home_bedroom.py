"""The bedroom of the home. It starts bare (cracked plaster with a patch of bricks, scuffed
boards, a bulb on its wire, moving boxes with her bunny peeking out, a rolled-up mat and her own
drawing taped to the wall) and is furnished item by item, each in three levels, into a sweet
pink room:

0. the walls and floor: fresh peach paint and pine boards, then peach stripes over a cream
   wainscot, then pink polka-dot paper, a lilac rail, bunting, two pictures and a cloud lamp;
1. the bed behind the girl: a low pine bed, a wooden bed with posts, a plump lilac bed with a
   scalloped headboard, a polka-dot duvet and a teddy;
2. the nightstand on the bed's right: a crate and a cheap lamp, a cream stand with a drawer,
   a pink stand with a mushroom lamp, an alarm clock and a cactus;
3. the wardrobe on the far left: flat-pack, painted mint, teal under an arched crown;
4. the rug under her feet: a plain mat, a striped rug and a floor cushion, a flower rug and a
   pouf;
5. the window over the bed's left: a roller blind, mint curtains, pink curtains under a valance
   with flowers on the sill;
6. the dresser on the right: a chest of drawers, a dresser with an oval mirror, a vanity with
   a round gold mirror, a bunny and perfume.

The frame (where the room stands, the girl's mark, the two camera poses, the node names) is the
one the home's rooms share (sets.home_rooms). Stage frame: x screen right, y into the room, z up;
the back wall stands at y = BACK and the girl on the shared mark, in front of the bed's foot. A
level's see-through parts (its contact shadow) hang on a child node of their own."""

import numpy as np

from kit.color import linear
from kit.curves import circle, heart, rounded_rectangle, star
from kit.node import Node
from kit.part import Part, move
from kit.prop import View
from kit.shapes import (
    DECAL_ROWS,
    cylinder,
    disc,
    ellipsoid,
    lathe,
    quad,
    rounded_box,
    slab,
    torus,
    tube,
)
from kit.surface import Surface
from sets import home_rooms, pieces
from sets.home_rooms import BACK, FRONT, HALF_WIDTH, HEIGHT, back_wall, side_walls
from sets.room_bake import bake_levels_apart

# Stage directions: the way the camera looks from (toward it), behind (into the back wall).
TOWARD_CAMERA = (0, -1, 0)
FROM_ABOVE = (0, -1, 0.6)

CREAM, WHITE = "fff1dc", "fffaf0"
PINK, ROSE, CORAL = "ffb3ba", "ff9aa2", "ff6b72"
LILAC, PURPLE = "b79ff7", "9a7bea"
MINT, TEAL = "a8e6d8", "6fd0c0"
YELLOW, GOLD = "ffd04a", "f5b83d"
PINE, WOOD, DARK_WOOD = "e8c598", "d9955a", "b9773f"
HONEY_FLOOR = ("f0b474", "e9a866", "f4bd80")
INK = "6b3550"

# Where the pieces stand (stage units). The bed is centred behind the girl with its head on
# the back wall; the others keep to the walls so that she stands free.
BED_LENGTH = 3.5
BED_Y = BACK - 0.05 - BED_LENGTH / 2
NIGHTSTAND_X = 2.55
WARDROBE_X = -5.3
DRESSER_X = 4.75
RUG_AT = (0.0, -1.15)
# The floor cushion and the pouf beside the rug, on the girl's right.
POUF_AT = (-2.35, -0.3)
WINDOW_AT = (-2.55, BACK, 4.55)
WINDOW_SIZE = (1.6, 2.0)
# The curtains' folds: segments round and samples along, coarse enough for a room view.
CURTAIN_MESH = (6, 7)

# The contact shadows under the pieces: their colour, how far in they keep their depth, and
# their lift off the floor (above the boards, below the rug).
SHADOW = "4a2a3f"
SHADOW_CORE = 0.72
SHADOW_LIFT = 0.012
# The name ending of the child node that holds a level's see-through parts.
SEE_THROUGH = "_SeeThrough"
# Each piece's shadow: (middle, half sizes) on the floor, by item.
SHADOWS = {
    1: ((0, BED_Y), (2.15, 2.25)),
    2: ((NIGHTSTAND_X, BACK - 0.45), (0.95, 0.9)),
    3: ((WARDROBE_X, BACK - 0.55), (1.5, 1.0)),
    6: ((DRESSER_X, BACK - 0.45), (1.45, 0.95)),
}

# The daylight pool of the baked light: about the window, this far.
WINDOW = WINDOW_AT
WINDOW_POOL = 4.5

CAMERAS = [home_rooms.home_pose(), home_rooms.decor_pose()]
# How the shop cards show an item, when not as the props are shown: the shells as a corner of
# a room, the rug from well above, the window nearly head on.
ICON_VIEWS = {
    0: View(yaw=-28, pitch=26),
    4: View(yaw=-12, pitch=50),
    5: View(pitch=6),
}
# The levels take turns on show, so their occlusion is baked apart.
bake_occlusion = bake_levels_apart
# The plain figure the preview stands on the girl's mark (shirt, trousers; linear).
PREVIEW_FIGURES = {"AnchorGirl": ((1.0, 0.58, 0.05), (0.08, 0.27, 0.75))}


def box(center, size, color, bevel=0.06, surface=Surface.MATTE, toward=None, occlusion=1.0):
    """A bevelled box; `toward` drops the faces that turn away from that side (a wall or the
    floor hides them)."""
    part = rounded_box(center, size, color, surface, bevel=bevel, step=2.5, occlusion=occlusion)
    return pieces.facing(part, toward) if toward is not None else part


def post(base, radius, height, color, surface=Surface.MATTE, top=None, segments=8):
    """A cheap turned leg or post: a few rings from `radius` at its foot to `top` at its head,
    with a rounded end."""
    top = radius if top is None else top
    profile = [(0, 0), (radius * 0.9, 0), (radius, 0.03), (top, height - 0.04), (top * 0.8, height)]
    profile.append((0, height))
    return move([lathe(profile, color, surface, segments)], base)[0]


def plate(center, size, color, surface=Surface.MATTE, chamfer=0.03, occlusion=0.6):
    """A raised flat plate on a front that faces the camera (a door, a drawer, a panel), its
    back at `center`: ten triangles where a bevelled box takes a hundred."""
    return pieces.tile(center, size, color, TOWARD_CAMERA, chamfer, surface, occlusion)


def shadow(middle, radii, strength=0.5, segments=16):
    """A soft contact shadow lying on the floor: unlit and see-through, darkest in the middle
    and gone at the rim. A piece carries its own, because the floor under it belongs to a shell
    that is baked without it."""
    turn = np.linspace(0, 2 * np.pi, segments, endpoint=False)
    # A squarish oval, to lie round boxy feet as well as round ones.
    c, s = np.cos(turn), np.sin(turn)
    ring = np.c_[np.sign(c) * np.abs(c) ** 0.6, np.sign(s) * np.abs(s) ** 0.6] * radii
    flat = np.r_[[(0, 0)], ring * SHADOW_CORE, ring] + middle
    vertices = np.c_[flat, np.full(len(flat), SHADOW_LIFT)]
    colors = np.tile(linear(SHADOW), (len(vertices), 1))
    colors[:, 3] = np.r_[strength, np.full(segments, strength * 0.8), np.zeros(segments)]
    inner = 1 + np.arange(segments)
    outer, after = inner + segments, 1 + (np.arange(segments) + 1) % segments
    faces = np.r_[
        np.c_[np.zeros(segments, int), inner, after],
        np.c_[inner, outer, after + segments],
        np.c_[inner, after + segments, after],
    ]
    return Part(vertices, faces, colors, Surface.FLAT, (0, 0, 1), occlusion=0)


def knob(center, radius, color=GOLD):
    return ellipsoid(center, radius, color, Surface.GLOSSY, segments=6, occlusion=0.3)


def puffy(outline, center, size, color, rotation=(0, 0, 0), depth=0.3, surface=Surface.MATTE):
    """A plump cushion-like slab cut from an outline, `size` across (one number or x, y, z)."""
    pillow = slab(outline, depth, color, surface, occlusion=0.6)
    return move([pillow], center, rotation, size)[0]


def scalloped(width, height, bumps, dip, corner, per_bump=6):
    """An outline for a headboard, a crown or a valance: a rectangle with round lower corners
    whose top edge is a row of `bumps` round bumps, `dip` deep where they meet."""
    half_w, half_h = width / 2, height / 2
    turn = np.linspace(0, np.pi / 2, 4)
    right = np.c_[half_w - corner + corner * np.sin(turn), -half_h + corner - corner * np.cos(turn)]
    left = np.c_[-half_w + corner - corner * np.cos(turn), -half_h + corner - corner * np.sin(turn)]
    x = np.linspace(half_w, -half_w, bumps * per_bump + 1)
    share = (half_w - x) / width * bumps
    # Each bump rises steeply from where it meets the next, so the row reads round.
    rise = np.abs(np.sin(np.pi * share)) ** 0.5
    top = np.c_[x, half_h - dip * (1 - rise)]
    return np.r_[right, top[1:-1], left]


# ---------------------------------------------------------------------------------------------
# The shell: walls, floor, ceiling.


def skirting(color, height=0.36):
    """A skirting board along the back and both side walls."""
    parts = [
        pieces.panel((0, BACK - 0.05, height / 2), (2 * HALF_WIDTH, 0.1, height), color, bevel=0.04)
    ]
    for side in (-1, 1):
        parts.append(
            pieces.panel(
                (side * (HALF_WIDTH - 0.05), (FRONT + BACK) / 2, height / 2),
                (0.1, BACK - FRONT, height),
                color,
                toward=(-side, 0, 0),
                bevel=0.04,
            )
        )
    return parts


def shell(wall, floor, gap, ceiling, cornice, plank=0.7):
    parts = pieces.planks((-HALF_WIDTH, HALF_WIDTH), (FRONT, BACK), plank, floor, gap, rows=10)
    parts += [back_wall(wall)] + side_walls(wall, (10, 5))
    parts += pieces.ceiling((-HALF_WIDTH, HALF_WIDTH), (FRONT, BACK), HEIGHT, ceiling, cornice)
    return parts


# Bare: plaster and boards nobody has touched yet.
PLASTER = "e6d7c3"
PLASTER_PATCHES = ("dccab3", "efe3d2")
CRACK = "977f69"
BRICK, BRICK_GAP = "d98c6c", "c4ad95"
BARE_BOARDS = ("c9b194", "bea68a", "d2bc9f")
BARE_GAP = "927a63"
SCUFF = "ad957a"
# Scuff marks on the boards: (x, y, length, turn about z).
SCUFFS = (
    (-1.3, -2.6, 0.55, 12),
    (-1.0, -2.8, 0.35, -8),
    (2.1, -0.4, 0.45, 30),
    (-3.8, -1.0, 0.5, -20),
    (0.9, -4.2, 0.6, 5),
)
CARDBOARD, CARDBOARD_DARK, TAPE = "dcab6e", "c99a5e", "f2d9a2"
# Cracks in the plaster: lines across the back wall (x, z).
CRACKS = (
    ((-3.5, 7.0), (-3.2, 6.6), (-3.32, 6.3), (-3.0, 5.9), (-3.08, 5.6), (-2.85, 5.3)),
    ((-3.2, 6.6), (-3.55, 6.35), (-3.62, 6.1)),
    ((1.6, 8.4), (1.85, 7.95), (1.72, 7.6), (2.05, 7.2), (1.98, 6.85), (2.2, 6.5)),
    ((2.05, 7.2), (2.4, 7.05), (2.5, 6.8)),
    ((4.0, 2.7), (3.75, 2.4), (3.82, 2.15), (3.6, 1.9)),
    ((-1.25, 3.05), (-1.0, 3.3), (-1.08, 3.5), (-0.85, 3.8)),
)
# How wide a crack opens where it starts, and where it ends.
CRACK_WIDTH = (0.05, 0.012)
# Paler and darker patches of filler (x, z, width, height).
PATCHES = (
    (-4.2, 4.5, 1.1, 0.7, 0),
    (2.9, 3.6, 0.9, 0.6, 1),
    (0.6, 6.2, 1.3, 0.8, 1),
    (-1.8, 1.4, 0.8, 0.5, 0),
    (5.1, 5.8, 1.0, 0.7, 0),
)
# Where the plaster has fallen off and shows the bricks behind (x, z).
BRICK_HOLE = (-1.9, 5.1)
BULB_AT = (1.0, 0.6, 5.45)
BED_ROLL_AT = (2.75, 0.55)
DRAWING_AT = (1.7, 3.4)
# Moving boxes: (centre x, y, size, turn about z, open flaps).
BOXES = (
    ((-3.0, 1.9), (1.3, 1.1, 1.0), 8, False),
    ((-2.95, 1.95), (0.95, 0.85, 0.75), -12, True),
    ((3.3, 1.7), (1.2, 1.0, 0.9), -6, False),
)


def crack(points):
    """A jagged crack in the plaster: a flat strip along the points, narrowing as it runs."""
    points = np.asarray(points, dtype=float)
    along = np.gradient(points, axis=0)
    across = np.c_[-along[:, 1], along[:, 0]] / np.linalg.norm(along, axis=1)[:, None]
    half = np.linspace(*CRACK_WIDTH, len(points))[:, None] / 2
    edges = np.stack([points - across * half, points + across * half], axis=1).reshape(-1, 2)
    vertices = np.c_[edges[:, 0], np.full(len(edges), BACK - 0.008), edges[:, 1]]
    faces = []
    for i in range(len(points) - 1):
        a, b, c, d = 2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 3
        faces += [(a, b, d), (a, d, c)]
    part = Part(vertices, faces, CRACK, Surface.MATTE, TOWARD_CAMERA, occlusion=0)
    # Wind every triangle to face the room.
    corners = part.vertices[part.faces]
    normal = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    turned = normal @ np.asarray(TOWARD_CAMERA, dtype=float) < 0
    part.faces[turned] = part.faces[turned][:, ::-1]
    return part


def patch(x, z, width, height, shade):
    outline = disc((0, 0, 0), TOWARD_CAMERA, 1.0, PLASTER_PATCHES[shade], Surface.MATTE, 9)
    return move([outline], (x, BACK - 0.005, z), scale=(width / 2, 1, height / 2))[0]


def brick_hole():
    x, z = BRICK_HOLE
    parts = [patch(x, z, 1.2, 0.75, 0)]
    hole = disc((0, 0, 0), TOWARD_CAMERA, 1.0, BRICK_GAP, Surface.MATTE, 10)
    parts += move([hole], (x, BACK - 0.01, z), scale=(0.5, 1, 0.3))
    for row, offset in ((-1, 0.0), (0, 0.2), (1, 0.0)):
        for column in (-1, 0, 1):
            bx = x + column * 0.36 + offset - 0.1
            if abs(bx - x) > 0.42 - abs(row) * 0.12:
                continue
            parts.append(
                pieces.tile(
                    (bx, BACK - 0.015, z + row * 0.17),
                    (0.32, 0.14),
                    BRICK,
                    chamfer=0.025,
                    surface=Surface.MATTE,
                    occlusion=0.5,
                )
            )
    return parts


def naked_bulb():
    x, y, z = BULB_AT
    return [
        tube([(x, y, HEIGHT), (x, y, z + 0.35)], 0.025, INK, segments=5, samples=2),
        post((x, y, z + 0.12), 0.09, 0.26, "6d5a63", top=0.07),
        ellipsoid((x, y, z), (0.17, 0.17, 0.2), "fff4c4", Surface.FLAT, segments=10, occlusion=0),
    ]


def moving_box(center, size, turn, open_flaps):
    (x, y), (w, d, h) = center, size
    z = 0.0
    if open_flaps:
        # The smaller box stands on the first one.
        z = BOXES[0][1][2]
    parts = [box((0, 0, h / 2), size, CARDBOARD, bevel=0.04)]
    if open_flaps:
        for side in (-1, 1):
            flap = box((0, 0, 0), (w * 0.96, 0.03, d * 0.45), CARDBOARD_DARK, bevel=0.012)
            parts += move([flap], (0, side * (d / 2 + 0.08), h + 0.12), (side * 30, 0, 0))
    else:
        parts.append(box((0, 0, h + 0.005), (0.26, d + 0.02, 0.03), TAPE, bevel=0.012))
    label = quad((-0.2, -d / 2 - 0.01, h * 0.45), (0.4, 0, 0), (0, 0, 0.25), CREAM)
    arrow = tube(
        [
            (-0.08, -d / 2 - 0.02, h * 0.5),
            (0.0, -d / 2 - 0.02, h * 0.62),
            (0.08, -d / 2 - 0.02, h * 0.5),
        ],
        0.018,
        INK,
        Surface.INK,
        segments=4,
        samples=5,
        occlusion=0,
    )
    return move(parts + [label, arrow], (x, y, z), (0, 0, turn))


def bare():
    """The room as the girl finds it: plain plaster with cracks and patches, grey-brown boards,
    a bulb on its wire and a few moving boxes."""
    parts = shell(PLASTER, BARE_BOARDS, BARE_GAP, "efe6d8", "dccab3", plank=0.62)
    parts += [crack(points) for points in CRACKS]
    parts += [patch(*spot) for spot in PATCHES]
    parts += brick_hole()
    for x, y, length, turn in SCUFFS:
        scuff = disc((0, 0, 0), (0, 0, 1), 1.0, SCUFF, Surface.MATTE, 8, occlusion=0)
        parts += move([scuff], (x, y, 0.004), (0, 0, turn), (length / 2, 0.035, 1))
    parts += naked_bulb()
    for center, size, turn, open_flaps in BOXES:
        parts += moving_box(center, size, turn, open_flaps)
    # Her bunny peeks out of the open box, and her bedding waits rolled up on the floor.
    (x, y), _, turn, _ = BOXES[1]
    parts += bunny((x, y - 0.05, BOXES[0][1][2] + 0.68), 0.55, turn=turn)
    return parts + bed_roll() + drawing()


def drawing():
    """Her own drawing taped to the bare wall: a sun, a green hill and a red heart."""
    x, z = DRAWING_AT
    front = BACK - 0.02
    parts = [quad((-0.38, 0, -0.3), (0.76, 0, 0), (0, 0, 0.6), WHITE, Surface.MATTE, occlusion=0.3)]
    marks = ((-0.18, 0.12, 0.1, YELLOW), (0.12, -0.02, 0.09, CORAL))
    for dx, dz, r, color in marks:
        parts.append(disc((dx, -0.005, dz), TOWARD_CAMERA, r, color, segments=10))
    hill = disc((0, -0.004, -0.3), TOWARD_CAMERA, 1.0, "8fd46a", segments=12)
    parts += move([hill], scale=(0.36, 1, 0.16))
    sun = np.array([-0.18, -0.006, 0.12])
    for a in np.linspace(0, 2 * np.pi, 7, endpoint=False):
        ray, side = np.array([np.cos(a), 0, np.sin(a)]), np.array([-np.sin(a), 0, np.cos(a)])
        start = sun + ray * 0.13 - side * 0.012
        parts.append(quad(start, ray * 0.07, side * 0.024, YELLOW))
    for corner in ((-0.36, 0.26), (0.3, 0.26)):
        parts.append(quad((corner[0], -0.007, corner[1]), (0.1, 0, 0), (0, 0, 0.06), TAPE))
    return move(parts, (x, front, z), (0, 6, 0))


def bed_roll():
    """A rolled-up sleeping mat tied with two straps."""
    x, y = BED_ROLL_AT
    radius = 0.3
    parts = [
        tube([(-0.75, 0, 0), (0.75, 0, 0)], radius, "9cc4e8", segments=12, samples=2, up=(0, 0, 1)),
        disc((0.76 + radius * 0.35, 0, 0), (1, 0, 0), radius * 0.7, "c9e0f5", Surface.MATTE, 10),
    ]
    for dx in (-0.4, 0.4):
        strap = torus((0, 0, 0), radius + 0.015, 0.035, DARK_WOOD, segments=10, ring_segments=4)
        parts += move([strap], (dx, 0, 0), (0, 90, 0))
    return move(parts, (x, y, radius), (0, 0, -18))


def pendant(level):
    """The ceiling light that replaces the bare bulb: a white cone, then a glowing drum, then
    a cloud of paper lanterns."""
    x, y, z = BULB_AT
    cord = tube([(x, y, HEIGHT), (x, y, z + 0.5)], 0.025, WHITE, segments=5, samples=2)
    if level == 1:
        shade = lathe(
            [(0, 0.45), (0.12, 0.45), (0.42, 0.0), (0.4, -0.03), (0, 0.3)], WHITE, Surface.MATTE, 12
        )
        glow = ellipsoid((0, 0, 0.05), 0.13, "fff4c4", Surface.FLAT, segments=8, occlusion=0)
        return [cord] + move([shade, glow], (x, y, z + 0.05))
    if level == 2:
        shade = lathe(
            [(0, 0.5), (0.42, 0.5), (0.45, 0.46), (0.45, 0.0), (0.4, -0.03), (0, 0.0)],
            "ffe9a0",
            Surface.FLAT,
            14,
            occlusion=0,
        )
        rim = torus((0, 0, 0.0), 0.45, 0.03, MINT, segments=14, ring_segments=5)
        return [cord] + move([shade, rim], (x, y, z))
    lanterns = [
        ellipsoid(at, radii, "fff6dc", Surface.FLAT, segments=8, occlusion=0)
        for at, radii in (
            ((-0.14, 0, 0.12), (0.36, 0.3, 0.3)),
            ((0.26, 0.02, 0.0), (0.28, 0.25, 0.24)),
        )
    ]
    star_charm = puffy(
        star(5, 0.3, 2), (0.05, -0.05, -0.45), 0.13, YELLOW, depth=0.3, surface=Surface.GLOSSY
    )
    string = tube([(0.05, -0.05, -0.1), (0.05, -0.05, -0.33)], 0.01, CREAM, segments=4, samples=2)
    return [cord] + move(lanterns + [star_charm, string], (x, y, z + 0.1))


# Item 0, level 1: fresh paint and plain pine boards.
def shell_painted():
    parts = shell("ffe9d6", ("e8c598", "e2bd8d", "edcca2"), "c49a6c", WHITE, "fff3e6")
    return parts + skirting(WHITE) + pendant(1)


# Level 2: peach stripes over a cream wainscot, warm boards.
WAINSCOT = 1.8


def wainscot(panel_color, rail_color, panel_width=1.3):
    width = 2 * HALF_WIDTH
    parts = [
        pieces.panel(
            (0, BACK - 0.05, WAINSCOT / 2), (width, 0.1, WAINSCOT), panel_color, bevel=0.04
        )
    ]
    for x in np.arange(-HALF_WIDTH + 0.65, HALF_WIDTH - 0.5, panel_width):
        parts.append(
            plate(
                (x + 0.45, BACK - 0.1, WAINSCOT / 2 + 0.05),
                (panel_width - 0.35, WAINSCOT - 0.75),
                rail_color,
            )
        )
    parts.append(pieces.panel((0, BACK - 0.1, WAINSCOT + 0.02), (width, 0.2, 0.14), rail_color))
    return parts


def stripes(color, within=(-HALF_WIDTH, HALF_WIDTH), pitch=0.8, width=0.34):
    parts = []
    for x in np.arange(within[0] + 0.2, within[1], pitch):
        parts.append(
            pieces.wall(
                (x, BACK - 0.01, WAINSCOT),
                (width, 0, 0),
                (0, 0, HEIGHT - WAINSCOT),
                color,
                (1, 6),
                occlusion=0.7,
            )
        )
    return parts


def shell_striped():
    parts = shell("ffd6cc", HONEY_FLOOR, DARK_WOOD, WHITE, CREAM)
    parts += stripes("ffe4dc")
    return parts + wainscot(CREAM, WHITE) + skirting(WHITE) + pendant(2)


# Level 3: pink polka-dot paper, lilac rail, bunting and pictures: a room to show a friend.
DOT_ROWS = 8
BUNTING = (ROSE, YELLOW, MINT, LILAC, "7fc8f8")


def polka_dots(color, pitch=1.2):
    parts = []
    for row in range(DOT_ROWS):
        z = WAINSCOT + 0.55 + row * 0.85
        shift = pitch / 2 * (row % 2)
        for x in np.arange(-HALF_WIDTH + 0.3 + shift, HALF_WIDTH - 0.2, pitch):
            parts.append(disc((x, BACK - 0.006, z), TOWARD_CAMERA, 0.1, color, Surface.MATTE, 8))
    return parts


def bunting(span=(-4.2, 4.2), sag=0.45, z=7.5):
    """A string of little flags swagged across the back wall."""
    x0, x1 = span
    xs = np.linspace(x0, x1, 15)
    sway = z - sag * np.sin(np.pi * (xs - x0) / (x1 - x0))
    parts = [
        tube(
            [(x, BACK - 0.06, s) for x, s in zip(xs[::3], sway[::3])],
            0.022,
            CREAM,
            segments=4,
            samples=16,
            occlusion=0.3,
        )
    ]
    flag = np.array([(-0.2, 0.0), (0.0, -0.42), (0.2, 0.0)])
    for i, (x, s) in enumerate(zip(xs[1:-1], sway[1:-1])):
        pennant = slab(
            flag - (0, -0.14),
            0.03,
            BUNTING[i % len(BUNTING)],
            Surface.MATTE,
            occlusion=0.3,
            rows=DECAL_ROWS,
        )
        parts += move([pennant], (x, BACK - 0.07, s - 0.14))
    return parts


def shell_lovely():
    parts = shell("ffc9d2", HONEY_FLOOR, DARK_WOOD, WHITE, LILAC)
    parts += polka_dots("fff3f5")
    parts += wainscot(CREAM, WHITE) + skirting(LILAC)
    parts.append(
        pieces.panel((0, BACK - 0.12, WAINSCOT + 0.02), (2 * HALF_WIDTH, 0.22, 0.16), LILAC)
    )
    parts += bunting() + pendant(3)
    parts += pieces.picture((2.7, BACK, 5.55), (0.8, 0.9), CREAM, heart(16), CORAL)
    parts += pieces.picture((3.7, BACK, 4.75), (0.62, 0.62), "7fc8f8", star(5, 0.22, 4), YELLOW)
    return parts


# ---------------------------------------------------------------------------------------------
# Item 1: the bed, head on the back wall behind the girl.


def bed_plain():
    """A low pine frame, a thin mattress, a plain blue blanket and one flat pillow."""
    half = BED_LENGTH / 2
    parts = [
        box((0, 0, 0.36), (2.9, BED_LENGTH, 0.26), PINE, toward=FROM_ABOVE),
        box((0, half - 0.08, 1.05), (2.9, 0.14, 1.3), PINE, toward=TOWARD_CAMERA),
        box((0, -0.05, 0.66), (2.74, BED_LENGTH - 0.25, 0.34), "f4efe6", bevel=0.12),
        box((0, -0.45, 0.74), (2.84, BED_LENGTH - 1.0, 0.28), "9cb8dc", bevel=0.1),
        box((0, half - 0.55, 0.92), (1.3, 0.55, 0.18), WHITE, bevel=0.08),
    ]
    for x in (-1.3, 1.3):
        parts.append(post((x, -half + 0.15, 0), 0.08, 0.24, DARK_WOOD))
    return move(parts, (0, BED_Y, 0))


def bed_wooden():
    """A wooden bed with posts, knobs and a panelled headboard, a mint duvet and two pillows."""
    half = BED_LENGTH / 2
    parts = [
        box((0, 0, 0.42), (3.1, BED_LENGTH, 0.34), WOOD, toward=FROM_ABOVE),
        box((0, half - 0.1, 1.45), (2.8, 0.14, 1.5), WOOD, toward=TOWARD_CAMERA),
        plate((0, half - 0.17, 1.5), (2.3, 1.05), "f0b474"),
        box((0, -half + 0.08, 0.75), (2.8, 0.14, 0.6), WOOD),
        box((0, 0.0, 0.8), (2.9, BED_LENGTH - 0.3, 0.36), CREAM, bevel=0.14),
        box((0, -0.35, 0.92), (3.0, BED_LENGTH - 1.05, 0.4), MINT, bevel=0.16),
        tube([(-1.45, 0.85, 1.12), (1.45, 0.85, 1.12)], 0.11, WHITE, segments=8, samples=3),
    ]
    for x in (-1.5, 1.5):
        parts.append(post((x, half - 0.1, 0), 0.12, 2.35, WOOD, top=0.1))
        parts.append(knob((x, half - 0.1, 2.45), 0.15, DARK_WOOD))
        parts.append(post((x, -half + 0.08, 0), 0.1, 1.15, WOOD))
        parts.append(knob((x, -half + 0.08, 1.22), 0.12, DARK_WOOD))
    for x in (-0.68, 0.68):
        parts.append(
            puffy(
                rounded_rectangle(2.0, 1.0, 0.4, 3),
                (x, half - 0.55, 1.22),
                (0.62, 0.5, 0.5),
                WHITE,
                (-25, 0, 0),
                depth=0.55,
            )
        )
    parts.append(puffy(circle(16), (0.55, 0.95, 1.35), 0.32, YELLOW, (-30, 0, -10), depth=0.45))
    return move(parts, (0, BED_Y, 0))


def teddy(center, size, color="e0a070", turn=0.0):
    """A sitting teddy bear with a cream muzzle and tummy, facing the camera."""
    muzzle, dark = "fff1dc", "5a3040"
    parts = [
        ellipsoid((0, 0, 0.42), (0.36, 0.3, 0.4), color, segments=8),
        ellipsoid((0, -0.22, 0.4), (0.2, 0.1, 0.22), muzzle, segments=6),
        ellipsoid((0, 0, 1.0), (0.32, 0.28, 0.29), color, segments=10),
        ellipsoid((0, -0.25, 0.94), (0.14, 0.09, 0.1), muzzle, segments=6),
        ellipsoid((0, -0.34, 0.98), (0.05, 0.03, 0.035), dark, Surface.GLOSSY, segments=6),
    ]
    for side in (-1, 1):
        parts += [
            ellipsoid((side * 0.24, 0, 1.26), (0.11, 0.07, 0.11), color, segments=6),
            ellipsoid((side * 0.12, -0.25, 1.08), 0.035, dark, Surface.GLOSSY, segments=6),
            ellipsoid((side * 0.34, -0.08, 0.5), (0.1, 0.1, 0.2), color, segments=6),
            ellipsoid((side * 0.2, -0.28, 0.08), (0.12, 0.18, 0.1), color, segments=6),
        ]
    return move(parts, center, (0, 0, turn), size)


def bed_lovely():
    """A plump lilac bed with a scalloped tufted headboard, a pink polka-dot duvet with a cream
    turn-down, fat pillows, a heart cushion, a teddy and a yellow throw at the foot."""
    half = BED_LENGTH / 2
    headboard = puffy(
        scalloped(3.7, 2.5, 3, 0.35, 0.3), (0, half - 0.08, 1.75), 1.0, LILAC, depth=0.16
    )
    parts = [
        box((0, 0, 0.45), (3.3, BED_LENGTH - 0.1, 0.6), LILAC, bevel=0.2, toward=FROM_ABOVE),
        headboard,
        box((0, -0.05, 0.86), (3.1, BED_LENGTH - 0.35, 0.36), WHITE, bevel=0.09),
        box((0, -0.47, 0.95), (3.4, BED_LENGTH - 0.97, 0.76), ROSE, bevel=0.24),
        tube([(-1.6, 0.88, 1.22), (1.6, 0.88, 1.22)], 0.16, CREAM, segments=9, samples=3),
        box((0, -half + 0.42, 1.04), (3.5, 0.72, 0.62), MINT, bevel=0.09),
    ]
    for x, z in ((-0.9, 2.0), (0.0, 2.2), (0.9, 2.0)):
        parts.append(knob((x, half - 0.27, z), 0.06, PURPLE))
    for x in np.linspace(-1.3, 1.1, 5):
        for j, y in enumerate(np.linspace(-0.75, 0.55, 3)):
            at = (x + 0.3 * (j % 2), y, 1.336)
            parts.append(disc(at, (0, 0, 1), 0.09, WHITE, Surface.MATTE, 8, occlusion=0.4))
    for x in (-0.72, 0.72):
        parts.append(
            puffy(
                rounded_rectangle(2.0, 1.1, 0.45, 3),
                (x, half - 0.55, 1.4),
                (0.7, 0.62, 0.6),
                WHITE,
                (-22, 0, 0),
                depth=0.6,
            )
        )
    parts.append(puffy(heart(22), (-0.2, 0.95, 1.55), 0.42, CORAL, (-25, 0, 8), depth=0.4))
    parts += teddy((1.05, 0.95, 1.16), 0.62, turn=-15)
    for x in (-1.45, 1.45):
        parts.append(post((x, -half + 0.3, 0), 0.1, 0.2, GOLD, Surface.GLOSSY))
    return move(parts, (0, BED_Y, 0))


# ---------------------------------------------------------------------------------------------
# Item 2: the nightstand and its lamp, right of the bed.


def lamp_shade(base, bottom, top, height, color, segments=14):
    profile = [
        (0, 0),
        (bottom, 0),
        (bottom * 1.02, 0.04),
        (top, height),
        (top * 0.85, height + 0.02),
    ]
    profile.append((0, height + 0.02))
    return move([lathe(profile, color, Surface.FLAT, segments, occlusion=0)], base)[0]


def nightstand_plain():
    """An upturned crate for a table and a cheap white lamp."""
    x, y = NIGHTSTAND_X, BACK - 0.45
    parts = [
        box((x, y, 0.5), (0.9, 0.8, 1.0), PINE, toward=TOWARD_CAMERA),
        plate((x, y - 0.4, 0.5), (0.7, 0.08), DARK_WOOD, chamfer=0.015),
        cylinder((x, y, 1.0), 0.17, 0.06, WHITE, segments=10),
        tube([(x, y, 1.05), (x, y, 1.6)], 0.025, WHITE, segments=5, samples=2),
        lamp_shade((x, y, 1.5), 0.3, 0.18, 0.4, "fff6e0"),
    ]
    return parts


def book(center, size, color, turn=0.0):
    cover = box((0, 0, 0), size, color, bevel=0.02)
    pages = box((0.02, 0, 0), (size[0] - 0.02, size[1] + 0.015, size[2] - 0.04), WHITE, bevel=0.01)
    return move([cover, pages], center, (0, 0, turn))


def nightstand_wooden():
    """A cream nightstand with a mint drawer on four legs, a mint lamp and two books."""
    x, y = NIGHTSTAND_X, BACK - 0.45
    parts = [
        box((x, y, 0.78), (1.0, 0.82, 0.74), CREAM, bevel=0.08, toward=TOWARD_CAMERA),
        plate((x, y - 0.41, 0.84), (0.84, 0.4), MINT),
        knob((x, y - 0.47, 0.84), 0.06, WOOD),
        cylinder((x + 0.15, y, 1.15), 0.17, 0.28, TEAL, Surface.GLOSSY, bevel=0.07, segments=12),
        tube([(x + 0.15, y, 1.4), (x + 0.15, y, 1.65)], 0.025, WHITE, segments=5, samples=2),
        lamp_shade((x + 0.15, y, 1.55), 0.32, 0.24, 0.42, "ffe9a0"),
    ]
    parts += book((x - 0.24, y - 0.05, 1.19), (0.34, 0.45, 0.08), CORAL, 8)
    parts += book((x - 0.22, y - 0.05, 1.27), (0.3, 0.4, 0.07), YELLOW, -6)
    for dx in (-0.4, 0.4):
        for dy in (-0.3, 0.3):
            parts.append(post((x + dx, y + dy, 0), 0.05, 0.45, WOOD, top=0.06))
    return parts


def alarm_clock(center):
    face = cylinder((0, 0, 0), 0.17, 0.12, "7fc8f8", Surface.GLOSSY, bevel=0.04, segments=12)
    parts = move([face], (0, 0.06, 0), (90, 0, 0))
    parts.append(disc((0, -0.075, 0), TOWARD_CAMERA, 0.13, WHITE, segments=12))
    parts.append(
        tube(
            [(0, -0.08, 0), (0, -0.08, 0.08)],
            0.012,
            INK,
            Surface.INK,
            segments=4,
            samples=2,
            occlusion=0,
        )
    )
    parts.append(
        tube(
            [(0, -0.08, 0), (0.06, -0.08, 0)],
            0.012,
            INK,
            Surface.INK,
            segments=4,
            samples=2,
            occlusion=0,
        )
    )
    for side in (-1, 1):
        parts.append(
            ellipsoid((side * 0.12, 0, 0.17), (0.07, 0.05, 0.05), GOLD, Surface.GLOSSY, segments=6)
        )
        parts.append(post((side * 0.1, 0, -0.2), 0.025, 0.06, GOLD, Surface.GLOSSY, segments=5))
    return move(parts, center, (0, 0, -12))


def nightstand_lovely():
    """A round-cornered pink nightstand with two cream drawers and gold knobs on turned legs, a
    glowing mushroom lamp, a blue alarm clock and a little plant."""
    x, y = NIGHTSTAND_X, BACK - 0.47
    parts = [
        box((x, y, 0.84), (1.1, 0.86, 0.96), PINK, bevel=0.14, toward=TOWARD_CAMERA),
        box((x, y, 1.34), (1.2, 0.94, 0.1), WHITE, bevel=0.045),
    ]
    for z in (0.6, 1.05):
        parts.append(plate((x, y - 0.42, z), (0.88, 0.36), CREAM, chamfer=0.04))
        parts.append(knob((x, y - 0.49, z), 0.065))
    for dx in (-0.42, 0.42):
        for dy in (-0.3, 0.3):
            parts.append(post((x + dx, y + dy, 0), 0.045, 0.38, GOLD, Surface.GLOSSY, top=0.07))
    lamp = [
        lathe(
            [(0, 0), (0.2, 0), (0.22, 0.05), (0.1, 0.12), (0.08, 0.45), (0, 0.45)],
            WHITE,
            Surface.GLOSSY,
            12,
        ),
        lathe(
            [(0, 0.4), (0.36, 0.4), (0.38, 0.45), (0.3, 0.62), (0.16, 0.72), (0, 0.75)],
            "ffe6a8",
            Surface.FLAT,
            14,
            occlusion=0,
        ),
    ]
    parts += move(lamp, (x + 0.2, y + 0.05, 1.39))
    for a, r in ((4.2, 0.06), (5.0, 0.05), (5.7, 0.055), (3.4, 0.045), (1.0, 0.05)):
        at = (x + 0.2 + 0.345 * np.cos(a), y + 0.05 + 0.345 * np.sin(a), 1.39 + 0.56)
        parts.append(disc(at, (np.cos(a), np.sin(a), 0.5), r, CORAL, Surface.FLAT, 8))
    parts += alarm_clock((x - 0.22, y - 0.18, 1.6))
    return parts + cactus((x - 0.4, y + 0.22, 1.39))


def cactus(base):
    """A little round cactus in a mint pot with a pink flower on top."""
    pot = lathe([(0, 0), (0.11, 0), (0.14, 0.16), (0.15, 0.2), (0, 0.2)], MINT, Surface.GLOSSY, 10)
    parts = [
        pot,
        ellipsoid((0, 0, 0.33), (0.12, 0.12, 0.17), "62cf62", segments=8),
        ellipsoid((0.13, 0, 0.34), (0.05, 0.05, 0.08), "62cf62", segments=6),
        ellipsoid((0, -0.02, 0.5), (0.05, 0.05, 0.03), PINK, segments=6),
    ]
    return move(parts, base)


# ---------------------------------------------------------------------------------------------
# Item 3: the wardrobe on the far left.


def wardrobe_plain():
    """A flat-pack wardrobe: a pale box, two flat doors and thin grey bar handles."""
    x, y = WARDROBE_X, BACK - 0.55
    parts = [box((x, y, 2.3), (2.1, 1.1, 4.6), "ece6dc", bevel=0.05, toward=TOWARD_CAMERA)]
    for side in (-1, 1):
        parts.append(plate((x + side * 0.51, y - 0.55, 2.35), (0.98, 4.3), "f6f1ea", chamfer=0.02))
        parts.append(box((x + side * 0.1, y - 0.62, 2.5), (0.05, 0.05, 0.7), "b8b0c0", bevel=0.02))
    return parts


def wardrobe_wooden():
    """A mint painted wardrobe with panelled doors, round knobs, a drawer at its foot and a
    wooden cornice."""
    x, y = WARDROBE_X, BACK - 0.55
    parts = [
        box((x, y, 2.35), (2.2, 1.1, 4.4), MINT, bevel=0.08, toward=TOWARD_CAMERA),
        box((x, y - 0.05, 4.65), (2.4, 1.25, 0.22), WOOD, bevel=0.07, toward=TOWARD_CAMERA),
        box((x, y - 0.05, 0.12), (2.3, 1.2, 0.24), WOOD, bevel=0.05, toward=TOWARD_CAMERA),
        plate((x, y - 0.55, 0.62), (1.95, 0.56), "c2f2e4"),
        knob((x, y - 0.62, 0.62), 0.07, WOOD),
    ]
    for side in (-1, 1):
        door_x = x + side * 0.5
        parts.append(plate((door_x, y - 0.55, 2.7), (0.94, 3.3), "c2f2e4"))
        parts.append(plate((door_x, y - 0.585, 3.3), (0.66, 1.5), MINT, chamfer=0.02))
        parts.append(plate((door_x, y - 0.585, 1.75), (0.66, 1.0), MINT, chamfer=0.02))
        parts.append(knob((x + side * 0.12, y - 0.63, 2.5), 0.07, WOOD))
    return parts


def wardrobe_lovely():
    """A teal wardrobe under an arched crown with a heart, heart-panelled doors, a drawer,
    gold knobs and white bun feet."""
    x, y = WARDROBE_X, BACK - 0.55
    crown = puffy(
        scalloped(2.2, 0.95, 1, 0.45, 0.05, per_bump=14), (x, y - 0.4, 5.2), 1.0, TEAL, depth=0.1
    )
    parts = [
        box((x, y, 2.5), (2.2, 1.1, 4.4), TEAL, bevel=0.14, toward=TOWARD_CAMERA),
        crown,
        box((x, y - 0.05, 0.4), (2.36, 1.2, 0.2), WHITE, bevel=0.07, toward=TOWARD_CAMERA),
        box((x, y - 0.05, 4.68), (2.36, 1.2, 0.18), WHITE, bevel=0.07, toward=TOWARD_CAMERA),
        plate((x, y - 0.55, 0.9), (1.95, 0.56), MINT, chamfer=0.04),
        knob((x - 0.45, y - 0.62, 0.9), 0.065),
        knob((x + 0.45, y - 0.62, 0.9), 0.065),
        puffy(heart(14), (x, y - 0.5, 5.2), 0.2, ROSE, depth=0.3),
    ]
    for side in (-1, 1):
        door_x = x + side * 0.5
        parts.append(plate((door_x, y - 0.55, 2.85), (0.94, 3.2), MINT, chamfer=0.04))
        parts.append(plate((door_x, y - 0.59, 2.85), (0.7, 2.8), "c2f2e4"))
        parts.append(puffy(heart(12), (door_x, y - 0.63, 3.5), 0.2, ROSE, depth=0.2))
        parts.append(knob((x + side * 0.12, y - 0.64, 2.6), 0.075))
        for dy in (-0.4, 0.35):
            parts.append(post((x + side * 0.92, y + dy, 0), 0.11, 0.32, WHITE, top=0.13))
    return parts


# ---------------------------------------------------------------------------------------------
# Item 4: the rug under the girl's feet.


def rug_ring(inner, outer, top, color, petals=0, bump=0.0, segments=40, stretch=0.72):
    """A flat ring of pile lying on the floor, oval (`stretch` deep for 1 across), its rim
    wavy with `petals` bumps."""
    profile = [(outer + 0.02, 0), (outer - 0.02, top), (inner, top)]
    ring = lathe(profile, color, Surface.MATTE, segments, occlusion=0.8)
    angle = np.arctan2(ring.vertices[:, 1], ring.vertices[:, 0])
    wave = 1 + bump * np.cos(petals * angle)
    ring.vertices[:, :2] *= wave[:, None]
    ring.vertices[:, 1] *= stretch
    ring.normals[:] = (0, 0, 1)
    return ring


def rug_plain():
    """A small plain grey-blue mat."""
    x, y = RUG_AT
    return [box((x, y, 0.02), (2.6, 1.7, 0.04), "c8d4e8", bevel=0.015, toward=(0, 0, 1))]


def rug_striped():
    """A cream rug with mint and yellow stripes and a tasselled fringe."""
    x, y = RUG_AT
    parts = [box((x, y, 0.025), (3.5, 2.3, 0.05), CREAM, bevel=0.02, toward=(0, 0, 1))]
    for i, dy in enumerate(np.linspace(-0.8, 0.8, 5)):
        color = (TEAL, YELLOW)[i % 2]
        parts.append(
            quad(
                (x - 1.6, y + dy - 0.1, 0.052),
                (3.2, 0, 0),
                (0, 0.2, 0),
                color,
                Surface.MATTE,
                (4, 1),
                occlusion=0.5,
            )
        )
    for side in (-1, 1):
        for dy in np.linspace(-1.0, 1.0, 9):
            tassel = (x + side * 1.75, y + dy - 0.03, 0.012)
            parts.append(quad(tassel, (side * 0.2, 0, 0), (0, 0.06, 0), CREAM, Surface.MATTE))
    return parts + floor_cushion()


# The lovely rug's rings from the middle out: (inner, outer, colour).
RUG_RINGS = ((0, 1.05, CREAM), (1.05, 1.35, YELLOW), (1.35, 1.8, CREAM), (1.8, 2.2, ROSE))


def rug_lovely():
    """A big oval flower rug: cream, yellow and cream rings in a scalloped pink rim."""
    x, y = RUG_AT
    parts = []
    for step, (inner, outer, color) in enumerate(RUG_RINGS):
        top = 0.045 + 0.004 * (len(RUG_RINGS) - step)
        petals = 10 if step == len(RUG_RINGS) - 1 else 0
        parts.append(rug_ring(inner, outer, top, color, petals, 0.05 if petals else 0.0))
    return move(parts, (x, y, 0)) + pouf()


def floor_cushion():
    """A round mint floor cushion with a button, beside the rug."""
    x, y = POUF_AT
    return [
        shadow((x, y), (0.85, 0.8)),
        ellipsoid((x, y, 0.2), (0.55, 0.5, 0.22), MINT, segments=12),
        ellipsoid((x, y - 0.02, 0.41), (0.07, 0.07, 0.03), WHITE, segments=6),
    ]


def pouf():
    """A plump yellow pouf with a pink star cushion leaning on it."""
    x, y = POUF_AT
    profile = [(0, 0), (0.5, 0), (0.6, 0.12), (0.6, 0.34), (0.46, 0.5), (0, 0.52)]
    body = lathe(profile, YELLOW, Surface.MATTE, 14, smooth=8)
    button = ellipsoid((0, 0, 0.52), (0.08, 0.08, 0.03), WHITE, segments=6)
    cushion = puffy(star(5, 0.22, 4), (0.25, -0.55, 0.36), 0.34, ROSE, (-12, 0, -14), depth=0.4)
    return move([body, button, cushion], (x, y, 0)) + [shadow((x, y), (0.9, 0.85))]


# ---------------------------------------------------------------------------------------------
# Item 5: the window over the bed's left.


def window_frame(width, height, color, thick=0.14, surface=Surface.GLOSSY):
    parts = []
    frame = dict(color=color, surface=surface, bevel=0.035, occlusion=0.4)
    for x, t in ((-1, thick), (0, 0.07), (1, thick)):
        parts.append(pieces.panel((x * width / 2, -0.08, 0), (t, 0.16, height + 0.1), **frame))
    for z, t in ((1, thick), (0, 0.07)):
        parts.append(pieces.panel((0, -0.08, z * height / 2), (width + 0.1, 0.16, t), **frame))
    return parts


def placed_window(parts):
    return [p.transformed(np.eye(3), WINDOW_AT) for p in parts]


def window_plain():
    """A plain white window with a cream roller blind pulled half down."""
    width, height = WINDOW_SIZE
    parts = pieces.sky(width, height) + window_frame(width, height, WHITE, surface=Surface.MATTE)
    parts.append(box((0, -0.1, -height / 2), (width + 0.2, 0.24, 0.1), WHITE, bevel=0.035))
    parts.append(
        box((0, -0.2, height / 2 - 0.38), (width - 0.05, 0.04, 0.75), "f3ead8", bevel=0.02)
    )
    parts.append(
        tube(
            [(-width / 2, -0.22, height / 2), (width / 2, -0.22, height / 2)],
            0.07,
            WHITE,
            segments=8,
            samples=2,
        )
    )
    parts.append(
        tube(
            [(0, -0.23, height / 2 - 0.76), (0, -0.23, height / 2 - 1.05)],
            0.012,
            "c9bfae",
            segments=4,
            samples=2,
        )
    )
    return placed_window(parts)


def window_curtained():
    """The window with mint curtains on a wooden rod and a wide sill."""
    return placed_window(pieces.window(*WINDOW_SIZE, MINT, curtain_mesh=CURTAIN_MESH))


# The flowers in the pot on the sill: (across, up, colour).
SILL_FLOWERS = ((-0.1, 0.02, CORAL), (0.1, 0.07, WHITE), (0.0, 0.17, PINK))


def window_lovely():
    """The window with pink curtains under a scalloped valance, and a flower pot on the sill."""
    width, height = WINDOW_SIZE
    parts = pieces.window(width, height, ROSE, curtain_mesh=CURTAIN_MESH)
    # The valance's bumps hang down: its outline turned upside down.
    valance = puffy(
        scalloped(width + 1.1, 0.55, 5, 0.2, 0.05, per_bump=5),
        (0, -0.42, height / 2 + 0.32),
        (1, 1, -1),
        PINK,
        depth=0.08,
    )
    parts.append(valance)
    for i, x in enumerate(np.linspace(-width / 2 - 0.3, width / 2 + 0.3, 5)):
        parts.append(knob((x, -0.56, height / 2 + 0.12), 0.05, (YELLOW, WHITE)[i % 2]))
    flower_pot = pieces.pot(CORAL, 0.16, 0.26, segments=10)
    flowers, stems = [], []
    for dx, dz, color in SILL_FLOWERS:
        flowers.append(ellipsoid((dx, 0, 0.45 + dz), (0.1, 0.05, 0.1), color, segments=8))
        flowers.append(ellipsoid((dx, -0.05, 0.45 + dz), 0.035, GOLD, segments=6))
        stems.append(
            tube([(0, 0, 0.22), (dx, 0, 0.45 + dz)], 0.02, "3fb55a", segments=4, samples=3)
        )
    parts += move(flower_pot + stems + flowers, (0.35, -0.2, -height / 2 + 0.07))
    return placed_window(parts)


# ---------------------------------------------------------------------------------------------
# Item 6: the dresser with its mirror on the right.


def mirror_glass(center, size, outline=None):
    """A pale blue mirror pane with two bright streaks across it."""
    x, y, z = center
    width, height = size
    shape = outline if outline is not None else rounded_rectangle(width, height, 0.05, 2)
    pane = puffy(shape, (x, y, z), 1.0, "cfeaf6", depth=0.02, surface=Surface.GLOSSY)
    pane.occlusion = 0.2
    streaks = [
        quad(
            (x + dx - 0.04, y - 0.03, z - 0.3 * height * 0.4),
            (0.08 * w, 0, 0),
            (0.2 * height, 0, 0.5 * height),
            WHITE,
            occlusion=0,
        )
        for dx, w in ((-0.1 * width, 1.0), (0.05 * width, 0.5))
    ]
    return [pane] + streaks


def dresser_plain():
    """A pale chest of three drawers with bar handles, and a small square mirror."""
    x, y = DRESSER_X, BACK - 0.45
    parts = [box((x, y, 0.85), (1.8, 0.85, 1.6), "ece6dc", bevel=0.05, toward=TOWARD_CAMERA)]
    for z in (0.35, 0.85, 1.35):
        parts.append(plate((x, y - 0.425, z), (1.66, 0.42), "f6f1ea", chamfer=0.02))
        parts.append(box((x, y - 0.48, z + 0.05), (0.5, 0.04, 0.05), "b8b0c0", bevel=0.02))
    parts.append(pieces.panel((x, BACK - 0.04, 2.75), (0.9, 0.08, 0.9), "d8d2ca", bevel=0.03))
    parts += mirror_glass((x, BACK - 0.09, 2.75), (0.76, 0.76))
    return parts


def dresser_wooden():
    """A cream dresser with mint drawers, wooden knobs and legs, an oval wooden mirror and a
    little vase."""
    x, y = DRESSER_X, BACK - 0.45
    parts = [
        box((x, y, 1.05), (2.0, 0.85, 1.4), CREAM, bevel=0.08, toward=TOWARD_CAMERA),
        box((x, y - 0.02, 1.8), (2.12, 0.94, 0.1), WOOD, bevel=0.04),
    ]
    for z in (0.62, 1.06, 1.5):
        for side in (-1, 1):
            parts.append(plate((x + side * 0.47, y - 0.425, z), (0.86, 0.36), MINT))
            parts.append(knob((x + side * 0.47, y - 0.48, z), 0.055, WOOD))
    for dx in (-0.88, 0.88):
        for dy in (-0.3, 0.3):
            parts.append(post((x + dx, y + dy, 0), 0.06, 0.38, WOOD, top=0.07))
    oval = circle(20) * (0.55, 0.7)
    parts.append(puffy(oval * 1.15, (x, BACK - 0.06, 3.0), 1.0, WOOD, depth=0.06))
    parts += mirror_glass((x, BACK - 0.12, 3.0), (1.1, 1.4), outline=oval)
    vase = lathe(
        [(0, 0), (0.1, 0), (0.14, 0.12), (0.06, 0.3), (0.08, 0.36), (0, 0.36)],
        TEAL,
        Surface.GLOSSY,
        10,
    )
    parts += move([vase], (x + 0.65, y - 0.1, 1.85))
    parts.append(ellipsoid((x + 0.65, y - 0.1, 2.3), 0.09, CORAL, segments=8))
    return parts


def bunny(center, size, color=WHITE, turn=0.0):
    """A little plush bunny sitting up, with long pink-lined ears."""
    parts = [
        ellipsoid((0, 0, 0.35), (0.3, 0.26, 0.34), color, segments=8),
        ellipsoid((0, 0, 0.86), (0.26, 0.23, 0.24), color, segments=9),
        ellipsoid((0, -0.22, 0.82), (0.05, 0.03, 0.035), CORAL, Surface.GLOSSY, segments=6),
    ]
    for side in (-1, 1):
        parts += [
            ellipsoid((side * 0.12, 0, 1.28), (0.08, 0.06, 0.26), color, segments=6),
            ellipsoid((side * 0.12, -0.05, 1.28), (0.045, 0.02, 0.18), PINK, segments=6),
            ellipsoid((side * 0.1, -0.2, 0.9), 0.03, "5a3040", Surface.GLOSSY, segments=6),
            ellipsoid((side * 0.16, -0.22, 0.06), (0.1, 0.15, 0.08), color, segments=6),
        ]
    return move(parts, center, (0, 0, turn), size)


def dresser_lovely():
    """A pink vanity on curved gold legs with cream drawers, a big round mirror in a scalloped
    gold frame with a heart on top, a plush bunny and two perfume bottles."""
    x, y = DRESSER_X, BACK - 0.47
    parts = [
        box((x, y, 1.1), (2.1, 0.88, 1.3), PINK, bevel=0.15, toward=TOWARD_CAMERA),
        box((x, y - 0.02, 1.8), (2.22, 0.98, 0.12), WHITE, bevel=0.05),
    ]
    for z in (0.75, 1.35):
        for side in (-1, 1):
            parts.append(plate((x + side * 0.5, y - 0.43, z), (0.88, 0.46), CREAM, chamfer=0.045))
            parts.append(knob((x + side * 0.5, y - 0.5, z), 0.065))
    for dx in (-0.9, 0.9):
        for dy in (-0.3, 0.3):
            leg = tube(
                [
                    (x + dx, y + dy, 0.5),
                    (x + dx * 1.04, y + dy, 0.25),
                    (x + dx * 1.08, y + dy, 0.02),
                ],
                [0.07, 0.05, 0.06],
                GOLD,
                Surface.GLOSSY,
                segments=6,
                samples=4,
            )
            parts.append(leg)
    rim = puffy(
        star(10, 0.05, 3), (x, BACK - 0.06, 3.05), 0.78, GOLD, depth=0.07, surface=Surface.GLOSSY
    )
    parts.append(rim)
    parts += mirror_glass((x, BACK - 0.13, 3.05), (1.2, 1.2), outline=circle(18, 0.62))
    parts.append(
        puffy(heart(20), (x, BACK - 0.12, 3.95), 0.22, CORAL, depth=0.3, surface=Surface.GLOSSY)
    )
    parts += bunny((x - 0.55, y - 0.05, 1.86), 0.55, turn=10)
    # Perfume in glossy pastel bottles: opaque, so the cards show them with the vanity.
    for dx, color, h in ((0.45, "ffc2dd", 0.34), (0.72, "d4c6ff", 0.26)):
        bottle = lathe(
            [(0, 0), (0.1, 0), (0.11, h * 0.8), (0.04, h), (0, h)],
            color,
            Surface.GLOSSY,
            10,
            occlusion=0.5,
        )
        parts += move([bottle], (x + dx, y - 0.05, 1.86))
        parts.append(
            ellipsoid((x + dx, y - 0.05, 1.86 + h + 0.04), 0.05, GOLD, Surface.GLOSSY, segments=6)
        )
    return parts


# ---------------------------------------------------------------------------------------------

FURNISHINGS = (
    (shell_painted, shell_striped, shell_lovely),
    (bed_plain, bed_wooden, bed_lovely),
    (nightstand_plain, nightstand_wooden, nightstand_lovely),
    (wardrobe_plain, wardrobe_wooden, wardrobe_lovely),
    (rug_plain, rug_striped, rug_lovely),
    (window_plain, window_curtained, window_lovely),
    (dresser_plain, dresser_wooden, dresser_lovely),
)


def build():
    root = home_rooms.room_root("HomeBedroom")
    root.add(Node("Bare", bare()))
    for item, makers in enumerate(FURNISHINGS):
        levels = [make() for make in makers]
        if item in SHADOWS:
            levels = [parts + [shadow(*SHADOWS[item])] for parts in levels]
        home_rooms.item_levels(root, item, levels)
    for node in root.children:
        split_see_through(node)
    return root


def split_see_through(node):
    """Moves the parts one sees through (contact shadows) into a child node of their
    own: the game draws all of a node's meshes as one, and one clear part would draw the whole
    node as see-through, out of depth order."""
    clear = [part for part in node.parts if part.colors[:, 3].min() < 1]
    if clear:
        node.parts = [part for part in node.parts if part.colors[:, 3].min() >= 1]
        node.add(Node(f"{node.name}{SEE_THROUGH}", clear))
