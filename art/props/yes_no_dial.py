"""The yes-or-no dial of the blindfolded drink: a cream half-round board on a short stand, its
right half green with a white tick for yes, its left half red with a white cross for no, and a
dark needle that swings between them. The game turns the needle about the axis that points out
of the board's face: a turn of zero or more leans it right, onto yes.

Nodes: YesNoDial (the root, standing on the table) > Needle (its origin at the pivot, at the
foot of the half-round; at rest it points straight up)."""

import numpy as np

from kit.node import Node
from kit.prop import Prop, View
from kit.shapes import cylinder, ellipsoid, rounded_box, slab
from kit.surface import Surface

PROP = Prop(
    id="yes_no_dial",
    name="Yes or No Dial",
    kind="tray",
    good=True,
    quality=100,
    juice="#5fd068",
    view=View(pitch=6),
)

RADIUS, THICK = 0.52, 0.05
PIVOT = 0.42  # the pivot's height above the table
CREAM, YES, NO, MARK, NEEDLE, STAND = "fffaf0", "5fd068", "ff5f6d", "ffffff", "3b2a4a", "9a7bea"


def half_round(radius, depth, color, surface):
    """A puffy half-disc in the x-z plane, flat side down at z = 0, `depth` thick about y = 0."""
    arc = [(radius * np.cos(a), radius * np.sin(a)) for a in np.linspace(0, np.pi, 25)]
    # The outline must be star-shaped about the origin, so it is lifted a little into the shape.
    lift = radius * 0.3
    outline = [(x, z - lift) for x, z in arc] + [(-radius * 0.6, -lift), (radius * 0.6, -lift)]
    part = slab(outline, depth, color, surface)
    part.vertices[:, 2] += lift
    return part


def face(right, left):
    """The coloured face on the board's front: `right` right of the pivot, `left` left of it."""
    part = half_round(RADIUS - 0.05, 0.012, right, Surface.FLAT)
    part.vertices[:, 1] -= THICK + 0.005
    part.occlusion = 0.0
    return part.tint(left, part.vertices[:, 0] < 0)


def tick():
    """A white tick, a short bar and a long one, on the yes side."""
    at = np.array([0.24, -THICK - 0.03, 0.2])
    short = rounded_box((0, 0, 0.05), (0.05, 0.02, 0.1), MARK, Surface.FLAT, bevel=0.01, step=0.2,
                        occlusion=0)
    long = rounded_box((0, 0, 0.1), (0.05, 0.02, 0.2), MARK, Surface.FLAT, bevel=0.01, step=0.2,
                       occlusion=0)
    foot = at + (0, 0, -0.07)
    return [short.transformed(_turn(-40), foot), long.transformed(_turn(35), foot)]


def cross():
    """A white cross, as two bars, on the no side."""
    at = (-0.24, -THICK - 0.03, 0.2)
    bar = rounded_box((0, 0, 0), (0.05, 0.02, 0.2), MARK, Surface.FLAT, bevel=0.01, step=0.2,
                      occlusion=0)
    return [bar.transformed(_turn(angle), at) for angle in (45, -45)]


def _turn(degrees):
    a = np.radians(degrees)
    return np.array([[np.cos(a), 0, np.sin(a)], [0, 1, 0], [-np.sin(a), 0, np.cos(a)]])


def needle():
    pointer = rounded_box((0, 0, 0.2), (0.045, 0.03, 0.4), NEEDLE, Surface.GLOSSY, bevel=0.015,
                          step=0.2, occlusion=0)
    cap = ellipsoid((0, 0, 0), (0.07, 0.04, 0.07), NEEDLE, Surface.GLOSSY, occlusion=0)
    return Node("Needle", [pointer, cap], location=(0, -THICK - 0.05, PIVOT))


def dial(name, marks, right, left):
    """A dial of this make: the board on its stand, its face coloured `right` and `left` of the
    pivot, the white marks (made about the pivot) on it, and the needle."""
    board = half_round(RADIUS, THICK, CREAM, Surface.GLOSSY)
    board.vertices[:, 2] += PIVOT
    marks = [m.transformed(np.eye(3), (0, 0, PIVOT)) for m in marks]
    colours = face(right, left)
    colours.vertices[:, 2] += PIVOT
    stand = rounded_box((0, 0.02, PIVOT / 2), (0.5, 0.16, PIVOT), STAND, Surface.GLOSSY,
                        bevel=0.04, step=0.2)
    base = cylinder((0, 0.02, 0), 0.3, 0.06, STAND, Surface.GLOSSY, bevel=0.02, segments=20)
    root = Node(name, [board, colours, stand, base] + marks)
    root.add(needle())
    return root


def build():
    return dial("YesNoDial", tick() + cross(), YES, NO)
