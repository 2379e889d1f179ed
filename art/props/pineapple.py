"""A pineapple: a golden body covered in staggered scales and a tall spiky green crown."""

import numpy as np

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import ellipsoid, leaf
from kit.surface import Surface

PROP = Prop(
    id="pineapple",
    name="Pineapple",
    kind="fruit",
    good=True,
    quality=80,
    juice="#ffd23f",
    view=View(pitch=8),
)

SIZE = 0.24
BODY, SCALE, EYE, LEAF, DARK_LEAF = "f2a92a", "ffc93c", "b8741c", "4cc24a", "2e9e5b"
RADII = (0.36, 0.36, 0.5)
SCALE_ROWS = 7
SCALES_PER_ROW = 9
# The crown: (lean from upright in degrees, length, turn about the top in degrees) of each leaf.
CROWN = [
    (6, 0.85, 0),
    (28, 0.72, 40),
    (28, 0.75, 160),
    (28, 0.72, 280),
    (52, 0.55, 100),
    (52, 0.58, 220),
    (52, 0.55, 340),
]


def scales():
    """Raised scales on a staggered lattice; each is lighter at its rim, dark at its eye."""
    found = []
    for row in range(SCALE_ROWS):
        polar = np.radians(38 + row * 104 / (SCALE_ROWS - 1))
        for k in range(SCALES_PER_ROW):
            a = (k + 0.5 * (row % 2)) * 2 * np.pi / SCALES_PER_ROW
            direction = np.array(
                [np.sin(polar) * np.cos(a), np.sin(polar) * np.sin(a), np.cos(polar)]
            )
            centre = direction * RADII * 0.97
            scale = ellipsoid(
                centre, (0.085, 0.085, 0.085), SCALE, Surface.GLOSSY, segments=4, occlusion=0.6
            )
            # The scale's outermost point is its dark eye.
            toward = (scale.vertices - centre) @ direction / 0.085
            scale.tint(EYE, (toward - 0.6) / 0.4)
            found.append(scale)
    return found


def crown():
    top = np.array([0, 0, RADII[2] * 0.92])
    leaves = []
    for i, (lean, length, turn) in enumerate(CROWN):
        lean, turn = np.radians(lean), np.radians(turn)
        out = np.array([np.sin(lean) * np.cos(turn), np.sin(lean) * np.sin(turn), np.cos(lean)])
        leaves.append(
            leaf(
                top,
                top + out * length,
                0.12,
                LEAF if i % 2 else DARK_LEAF,
                Surface.GLOSSY,
                bend=out * 0.05 + (0, 0, 0.02),
                up=(np.cos(turn + np.pi / 2), np.sin(turn + np.pi / 2), 0.3),
            )
        )
    return leaves


def build():
    body = ellipsoid((0, 0, 0), RADII, BODY, Surface.GLOSSY, segments=12)
    return Node("Pineapple", centred(move([body] + scales() + crown(), scale=SIZE)))
