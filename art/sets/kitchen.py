"""The kitchen of the table games: a warm room with a plank floor, a tiled wall behind a long
counter of cabinets, a window with curtains on a painted sky, shelves with jars and a plant, and
wall cabinets; in front, the table the two players stand behind.

Stage frame: x screen right, y into the room, z up; the table's centre is the stage origin and
its top is at TABLE_TOP. The root, "Kitchen", stands at WORLD_ORIGIN, turned so the game's
cameras look along -x at it.

Named nodes: AnchorGirl and AnchorBoy (on the floor where the two stand, facing the camera),
BlenderSpot, CupSpot, TrayLeft, TrayRight and CardTable (on the table top: where the blender,
the cup, the two trays and the fruit stand), and Plane, the screen board that rises out of the
table to hide a drink (at rest sunk inside the table; the game raises it PLANE_RISE, 1.6, up
the world's +y)."""

import numpy as np

from kit.node import Node
from kit.part import move
from kit.shapes import cylinder, ellipsoid, lathe, leaf, rounded_box, tube
from kit.surface import Surface
from sets import pieces
from sets.stage import STAGE_TURN, Pose, to_blender

WORLD_ORIGIN = (-8.0, 0.0, 0.0)
TABLE_TOP = 2.0
# The back wall and the room's reach: wide and deep enough that no game camera sees past them.
BACK = 4.35
HALF_WIDTH = 9.0
FRONT = -16.0
HEIGHT = 12.0
COUNTER_TOP = 2.0
COUNTER_DEPTH = 1.2

WALL = "ffe6c2"
TILES = ("a6e8d8", "b9f0e2", "97e0d0")
GROUT = "fffaf0"
CABINET = "6fd0c0"
DOOR = "8fe2d2"
KNOB = "ffd04a"
KETTLE, CREAM, BOWL = "ff6b72", "fffaf0", "ffd04a"
# The fruit heaped in the bowl: (centre, radii, colour) in the bowl's own space.
BOWL_FRUIT = (
    ((-0.12, 0.02, 0.3), 0.17, "ff8f17"),
    ((0.14, 0.04, 0.28), 0.16, "8fdc35"),
    ((0.0, -0.1, 0.33), (0.18, 0.12, 0.12), "ffe72e"),
)
WORKTOP = "ffe8cc"
FLOOR = ("f0b474", "e9a866", "f4bd80")
TABLE_BODY, TABLE_PANEL, TABLE_WOOD = "ff9c9c", "ffb3ad", "e9b072"
TOP_WOODS = ("f7c98f", "f4c084", "f9d29c")
TOP_BOARDS = 7
CURTAIN = "ff8f9c"
BOARD, BOARD_MARK = "9a7bea", "fff1dc"

# What the table camera (and a wider screen than the phone's) can see of the back of the room:
# doors, tiles and shelves beyond this reach are left out, the carcasses and walls run on.
SEEN = (-4.2, 4.2)
# The curtains' folds, a little coarser than a close view would need.
CURTAIN_MESH = (6, 7)

WINDOW_AT = 4.55
# The daylight pool of the baked light: about the window, this far.
WINDOW = (0, BACK, WINDOW_AT)
WINDOW_POOL = 4.5
# Jars on the left shelves: (x, colour, height).
JARS = (
    (-2.8, "ff8f9c", 0.5),
    (-2.35, "ffd04a", 0.38),
)

# Stage directions of the faces the camera never meets.
BEHIND, UP, DOWN = (0, 1, 0), (0, 0, 1), (0, 0, -1)
# A face is flat (not part of a bevel) when it turns this close to a side.
FLAT_ONLY = 0.9

PLANE_SIZE = (3.2, 0.09, 1.3)
# At rest the board hides inside the table body, below the top; raised, it stands on the top.
PLANE_SUNK = 0.3
PLANE_RISE = PLANE_SIZE[2] + PLANE_SUNK
# The screen rises between the things on the table and the players, just inside the body.
PLANE_DEPTH = 0.62

# The table's places. The blender stands a little behind the middle, where the close look at
# the food finds it; the fruit board to its right, nearer the front. The cup stands left of the
# blender where the girl's drink reaches for it: 0.95 in front of her and 0.3 to her right (her
# right is the screen's left), just clear of the rising screen behind it. The two covered trays
# (plates 1.06 across) stand near the front edge, one before each player, where the camera sees
# them whole above the card bar: the left one clear of the cup before it and the blender, the
# right one resting on the fruit board.
FRUIT_BOARD = (0.9, 0.62, 0.07)
FRUIT_BOARD_TOP = TABLE_TOP + 0.065
SPOTS = {
    "AnchorGirl": (-0.9, 1.35, 0.0),
    "AnchorBoy": (0.85, 1.4, 0.0),
    "BlenderSpot": (0.0, 0.2, TABLE_TOP),
    "CupSpot": (-1.2, 0.38, TABLE_TOP),
    "CardTable": (1.2, -0.35, TABLE_TOP + 0.06),
    "TrayLeft": (-1.1, -0.4, TABLE_TOP),
    "TrayRight": (1.1, -0.4, FRUIT_BOARD_TOP),
}

# The table games' camera, then the game's fixed camera moves, and a wider view of both
# players behind the table.
TABLE_CAMERA = Pose("table", (4.2, 6.2, 0), (15.5, -90, 0), 29)
CAMERAS = [
    TABLE_CAMERA,
    Pose("look_food", (-6.81, 3.35, 0), (25.36, -90, 0), 60),
    Pose("end_drink", (-6.056, 5.48, 0), (58.587, -90, 0), 60),
    Pose("end_game", (-6.0, 6.0, 0), (65, -90, 0), 60),
    Pose("look_food_narrow", (-6.81, 3.35, 0), (25.36, -90, 0), 40),
    Pose("game", (-3.2, 4.5, 0), (12, -90, 0), 50),
]

# What the pictures that check the set put on its spots: props, and plain figures of the
# players' size (shirt and trousers colours, linear).
PREVIEW_PROPS = {
    "BlenderSpot": "blender",
    "CupSpot": "lemonade",
    "CardTable": "orange",
    "TrayLeft": "tray",
    "TrayRight": "tray",
}
PREVIEW_FIGURES = {
    "AnchorGirl": ((1.0, 0.58, 0.05), (0.08, 0.27, 0.75)),
    "AnchorBoy": ((0.08, 0.27, 0.86), (0.05, 0.1, 0.3)),
}


def room():
    """Floor, back wall, side walls and a wainscot along them."""
    width = 2 * HALF_WIDTH
    # The floor hides behind the table; its rows only carry the table's contact shade.
    parts = pieces.planks((-HALF_WIDTH, HALF_WIDTH), (FRONT, BACK), 0.7, FLOOR, rows=6)
    parts.append(pieces.wall((-HALF_WIDTH, BACK, 0), (width, 0, 0), (0, 0, HEIGHT), WALL, (12, 10)))
    for side in (-1, 1):
        # Each side wall runs so that its face turns into the room.
        start, run = (FRONT, BACK - FRONT) if side < 0 else (BACK, FRONT - BACK)
        x = side * HALF_WIDTH
        parts.append(pieces.wall((x, start, 0), (0, run, 0), (0, 0, HEIGHT), WALL, (8, 4)))
        parts.append(
            pieces.panel(
                (x - side * 0.05, (FRONT + BACK) / 2, 0.6),
                (0.12, BACK - FRONT, 1.2),
                DOOR,
                toward=(-side, 0, 0),
            )
        )
    # A painted rail high on the back wall, above the wall cabinets.
    parts.append(pieces.panel((0, BACK - 0.04, 7.45), (width, 0.08, 0.22), DOOR))
    parts += pieces.ceiling((-HALF_WIDTH, HALF_WIDTH), (FRONT, BACK), HEIGHT, GROUT, CREAM)
    return parts


def counter():
    """The back counter: cabinets under a worktop, tiles above it up to the window's height."""
    parts = pieces.cabinet_row(
        (-HALF_WIDTH, HALF_WIDTH),
        1.2,
        0,
        COUNTER_TOP - 0.1,
        COUNTER_DEPTH,
        BACK,
        CABINET,
        DOOR,
        KNOB,
        doors_within=SEEN,
    )
    worktop = rounded_box(
        (0, BACK - COUNTER_DEPTH / 2 - 0.05, COUNTER_TOP),
        (2 * HALF_WIDTH + 0.2, COUNTER_DEPTH + 0.2, 0.18),
        WORKTOP,
        Surface.GLOSSY,
        bevel=0.07,
        step=1.2,
    )
    # Its back meets the wall and its underside is never seen from above.
    parts.append(pieces.facing(worktop, (0, -1, 1)))
    parts.append(
        pieces.wall(
            (-HALF_WIDTH, BACK - 0.02, COUNTER_TOP),
            (2 * HALF_WIDTH, 0, 0),
            (0, 0, 1.8),
            GROUT,
            (12, 2),
            occlusion=0.5,
        )
    )
    parts += pieces.tiles(
        (-HALF_WIDTH, HALF_WIDTH),
        COUNTER_TOP + 0.1,
        4,
        (0.62, 0.4),
        TILES,
        BACK - 0.02,
        within=SEEN,
    )
    return parts


def wall_furniture():
    """The window between two wall cabinets, and shelves under them with jars and a plant. The
    camera sees only the inner ends of the cabinets and shelves, so they stop soon after."""
    window = pieces.window(2.1, 1.6, CURTAIN, curtain_mesh=CURTAIN_MESH)
    # The curtains' and the rod's backs turn to the wall.
    parts = [_at(pieces.facing(p, (0, -1, 0)), (0, BACK, WINDOW_AT)) for p in window]
    for side in (-1, 1):
        parts += pieces.cabinet_row(
            (2.0, 4.4) if side > 0 else (-4.4, -2.0),
            1.2,
            5.3,
            1.7,
            0.7,
            BACK,
            CABINET,
            DOOR,
            KNOB,
            handle_at=0.2,
        )
        parts += pieces.shelf((side * 2.9, BACK - 0.3, 3.9), 1.7)
    for x, color, height in JARS:
        parts += pieces.jar((x, BACK - 0.3, 3.96), color, height)
    parts += [
        _at(p, (2.7, BACK - 0.3, 3.96), 0.5) for p in pieces.plant("ff8f6b", 7, 1.1, segments=10)
    ]
    return parts


def kettle(x):
    """A round coral kettle with a cream lid, a spout and an arched handle."""
    y, z = BACK - COUNTER_DEPTH / 2, COUNTER_TOP + 0.09
    body = lathe(
        [(0, 0), (0.22, 0), (0.3, 0.08), (0.31, 0.22), (0.24, 0.4), (0.12, 0.46), (0, 0.46)],
        KETTLE,
        Surface.GLOSSY,
        segments=14,
        smooth=8,
    )
    lid = ellipsoid((0, 0, 0.46), (0.13, 0.13, 0.05), CREAM, Surface.GLOSSY, segments=9)
    knob = ellipsoid((0, 0, 0.53), 0.045, CREAM, Surface.GLOSSY, segments=6)
    spout = tube(
        [(-0.25, 0, 0.15), (-0.4, 0, 0.3), (-0.46, 0, 0.38)],
        [0.07, 0.05, 0.04],
        KETTLE,
        Surface.GLOSSY,
        segments=7,
        samples=5,
    )
    handle = tube(
        [(0.17, 0, 0.38), (0.16, 0, 0.66), (-0.12, 0, 0.66), (-0.14, 0, 0.4)],
        0.035,
        CREAM,
        Surface.GLOSSY,
        segments=5,
        samples=8,
    )
    return move([body, lid, knob, spout, handle], (x, y, z), (0, 0, -20))


def fruit_bowl(x):
    """A yellow bowl heaped with an orange, an apple and a lemon."""
    y, z = BACK - COUNTER_DEPTH / 2, COUNTER_TOP + 0.09
    bowl = lathe(
        [
            (0, 0),
            (0.18, 0),
            (0.3, 0.08),
            (0.4, 0.22),
            (0.42, 0.25),
            (0.38, 0.24),
            (0.28, 0.12),
            (0, 0.1),
        ],
        BOWL,
        Surface.GLOSSY,
        segments=14,
    )
    fruit = [
        ellipsoid(at, radii, color, Surface.GLOSSY, segments=10, occlusion=0.8)
        for at, radii, color in BOWL_FRUIT
    ]
    leaf_part = leaf((-0.1, 0.02, 0.46), (0.08, -0.05, 0.55), 0.07, "3fb55a")
    return move([bowl, leaf_part] + fruit, (x, y, z))


def table():
    """The game table: a pink body with three panels under a thick wooden top. Its back faces
    the players and the camera only ever sees its front, ends and top."""
    body = rounded_box(
        (0, 0, (TABLE_TOP - 0.2) / 2),
        (5.4, 1.5, TABLE_TOP - 0.2),
        TABLE_BODY,
        bevel=0.1,
        step=1.8,
    )
    under = rounded_box(
        (0, 0, TABLE_TOP - 0.16), (5.8, 1.95, 0.12), TABLE_WOOD, bevel=0.05, step=1.2
    )
    parts = [_without(body, BEHIND, UP, DOWN), _without(under, BEHIND, UP, DOWN)]
    # The top is a row of butcher-block boards running front to back.
    board = 5.8 / TOP_BOARDS
    for i in range(TOP_BOARDS):
        shade = TOP_WOODS[i % len(TOP_WOODS)]
        top = rounded_box(
            (-2.9 + board * (i + 0.5), 0, TABLE_TOP - 0.06),
            (board - 0.01, 1.95, 0.12),
            shade,
            bevel=0.03,
            step=0.7,
        )
        parts.append(_without(top, BEHIND, DOWN))
    for x in (-1.75, 0, 1.75):
        parts.append(pieces.panel((x, -0.78, 0.9), (1.5, 0.1, 1.2), TABLE_PANEL, bevel=0.05))
        parts.append(
            ellipsoid(
                (x, -0.86, 1.38),
                (0.16, 0.05, 0.05),
                KNOB,
                Surface.GLOSSY,
                segments=6,
                occlusion=0.3,
            )
        )
    return parts


def cutting_board():
    """The board the waiting fruit lies on."""
    x, y, _ = SPOTS["CardTable"]
    at = (x, y, FRUIT_BOARD_TOP - FRUIT_BOARD[2] / 2)
    board = rounded_box(at, FRUIT_BOARD, "ffe2bd", bevel=0.03, step=0.45)
    return [_without(board, DOWN)]


def screen_board():
    """The rising screen: a purple board with a cream question dot, its origin at its foot."""
    width, thick, height = PLANE_SIZE
    board = rounded_box((0, 0, height / 2), PLANE_SIZE, BOARD, Surface.GLOSSY, bevel=0.04, step=1.0)
    # Raised, it shows the camera its face and the players its back.
    board = _without(board, BEHIND, DOWN)
    mark = [
        ellipsoid(
            (x, -thick / 2 - 0.005, height * 0.62),
            (0.12, 0.02, 0.12),
            BOARD_MARK,
            Surface.FLAT,
            segments=8,
            occlusion=0,
        )
        for x in (-0.5, 0, 0.5)
    ]
    rest = (0, PLANE_DEPTH, TABLE_TOP - PLANE_RISE)
    return Node("Plane", [board] + mark, location=rest)


def _without(part, *sides):
    """The part without its flat faces that turn toward any of `sides` (stage directions). The
    bevels round them stay, so the edges the camera meets keep their round."""
    for side in sides:
        part = pieces.facing(part, -np.asarray(side, dtype=float), lean=FLAT_ONLY)
    return part


def _at(part, offset, scale=1.0):
    return part.transformed(np.eye(3) * scale, offset)


def build():
    root = Node("Kitchen", location=to_blender(WORLD_ORIGIN), rotation=(0, 0, STAGE_TURN))
    root.add(Node("Room", room() + counter()))
    root.add(Node("WallFurniture", wall_furniture() + kettle(-2.7) + fruit_bowl(2.35)))
    root.add(Node("Table", table() + cutting_board()))
    root.add(screen_board())
    for name, place in SPOTS.items():
        root.add(Node(name, location=place))
    return root
