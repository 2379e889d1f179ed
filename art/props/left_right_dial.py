"""The left-or-right dial of the needle-and-blender game: the same cream half-round board, stand
and needle as the yes-or-no dial, its left half blue with a white arrow pointing left and its
right half orange with one pointing right. The game turns the needle about the axis that points
out of the board's face: a turn of zero or more leans it right.

Nodes: LeftRightDial (the root, standing on the table) > Needle (its origin at the pivot, at the
foot of the half-round; at rest it points straight up)."""

import numpy as np

from kit.prop import Prop, View
from kit.shapes import rounded_box
from kit.surface import Surface
from props.yes_no_dial import MARK, THICK, _turn, dial

PROP = Prop(
    id="left_right_dial",
    name="Left or Right Dial",
    kind="tray",
    good=True,
    quality=100,
    juice="#4fa8f7",
    view=View(pitch=6),
)

LEFT, RIGHT = "4fa8f7", "ffa53c"
# An arrow on each half: a shaft and a head of two strokes meeting at its tip.
ARROW_AT = (0.24, 0.2)  # across from the pivot, and up
SHAFT, STROKE, BAR = 0.2, 0.11, 0.05


def arrow(side):
    """A white arrow on one half, pointing away from the middle: side is -1 (left) or 1."""
    across, up = ARROW_AT
    y = -THICK - 0.03
    middle = np.array([side * across, y, up])
    tip = middle + (side * SHAFT / 2, 0, 0)
    shaft = rounded_box((0, 0, 0), (SHAFT, 0.02, BAR), MARK, Surface.FLAT, bevel=0.01, step=0.2,
                        occlusion=0)
    stroke = rounded_box((0, 0, 0), (BAR, 0.02, STROKE), MARK, Surface.FLAT, bevel=0.01, step=0.2,
                         occlusion=0)
    back = STROKE / 2 * np.sqrt(0.5)
    strokes = [
        stroke.transformed(_turn(-45 * side * lean), tip + (-side * back, 0, lean * back))
        for lean in (1, -1)
    ]
    return [shaft.transformed(np.eye(3), middle)] + strokes


def build():
    # Orange right of the pivot, blue left of it.
    return dial("LeftRightDial", arrow(-1) + arrow(1), RIGHT, LEFT)
