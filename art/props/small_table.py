"""The girl's little drink table: a pink cabinet under a butcher-block top, just wide enough for
both players to stand behind, with a purple screen board that the game raises out of it to hide
the drink she makes, and sinks back into it to show the drink.

Nodes: SmallTable (the root, standing on the floor, its top at TOP) > Screen (the board, its
origin at its foot in the middle, hidden inside the cabinet until the game lifts it; the game
moves it by its world height). The front faces -y, toward the camera."""

from kit.node import Node
from kit.prop import Prop, View
from kit.shapes import ellipsoid, rounded_box
from kit.surface import Surface

PROP = Prop(
    id="small_table",
    name="Small Table",
    kind="tray",
    good=True,
    quality=100,
    juice="#ffffff",
    view=View(pitch=14),
)

# The top stands at the height of the kitchen's big table, so a drink set on it is where the
# players' hands reach for a cup.
TOP = 2.0
TOP_THICK = 0.12
WIDTH, DEPTH = 3.0, 1.2
BODY_INSET = 0.16
BODY, PANEL, KNOB = "ff9c9c", "ffb3ad", "ffd04a"
TOP_WOODS = ("f7c98f", "f4c084", "f9d29c")
BOARDS = 5
# The screen: wide and tall enough to hide the drink and her hands from the game's camera, set
# between the drink and the front.
SCREEN = (2.6, 0.08, 1.1)
SCREEN_AT = -0.4
BOARD, BOARD_MARK = "9a7bea", "fff1dc"


def cabinet():
    height = TOP - TOP_THICK
    body = rounded_box(
        (0, 0, height / 2),
        (WIDTH - 2 * BODY_INSET, DEPTH - 2 * BODY_INSET, height),
        BODY,
        bevel=0.08,
        step=0.8,
    )
    parts = [body]
    front = -(DEPTH / 2 - BODY_INSET)
    for x in (-0.66, 0.66):
        parts.append(
            rounded_box((x, front - 0.03, height * 0.5), (1.1, 0.06, 1.1), PANEL, bevel=0.04)
        )
        parts.append(
            ellipsoid((x, front - 0.08, height * 0.78), (0.13, 0.045, 0.045), KNOB,
                      Surface.GLOSSY, segments=6, occlusion=0.3)
        )
    board = WIDTH / BOARDS
    for i in range(BOARDS):
        parts.append(
            rounded_box(
                (-WIDTH / 2 + board * (i + 0.5), 0, TOP - TOP_THICK / 2),
                (board - 0.01, DEPTH, TOP_THICK),
                TOP_WOODS[i % len(TOP_WOODS)],
                bevel=0.03,
                step=0.6,
            )
        )
    return parts


def screen():
    width, thick, height = SCREEN
    board = rounded_box((0, 0, height / 2), SCREEN, BOARD, Surface.GLOSSY, bevel=0.04, step=0.8)
    # Three cream dots on its face: a question that keeps the drink a secret.
    marks = [
        ellipsoid((x, -thick / 2 - 0.005, height * 0.6), (0.11, 0.02, 0.11), BOARD_MARK,
                  Surface.FLAT, segments=8, occlusion=0)
        for x in (-0.45, 0, 0.45)
    ]
    return Node("Screen", [board] + marks, location=(0, SCREEN_AT, TOP - height - 0.2))


def build():
    root = Node("SmallTable", cabinet())
    root.add(screen())
    return root
