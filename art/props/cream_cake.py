"""A cream cake: two sponge layers with cream between, pink icing dripping over the edge, a ring
of cream rosettes and strawberries on top."""

import numpy as np

from catalogue import placed_parts
from kit.drinkware import rosette
from kit.node import Node
from kit.part import move, standing
from kit.prop import Prop, View
from kit.shapes import cylinder, lathe
from kit.surface import Surface

PROP = Prop(
    id="cream_cake",
    name="Cream Cake",
    kind="cake",
    good=False,
    quality=25,
    juice="#ffd6e0",
    view=View(pitch=22),
)

RADIUS, LAYER, FILLING = 0.22, 0.1, 0.03
SPONGE, CREAM, ICING, PLATE = "f7c98f", "fffaf2", "ff9ab8", "ffffff"
DRIPS = 11
ROSETTES = 7


def icing():
    """The icing cap: a flat top whose edge hangs down in rounded drips."""
    top = 2 * LAYER + FILLING
    profile = [
        (0, top + 0.02),
        (RADIUS - 0.02, top + 0.02),
        (RADIUS + 0.006, top + 0.005),
        (RADIUS + 0.008, top - 0.03),
        (RADIUS + 0.006, top - 0.1),
        (RADIUS - 0.01, top - 0.1),
        (0, top - 0.1),
    ]
    cap = lathe(profile[::-1], ICING, Surface.GLOSSY, segments=33)
    v = cap.vertices
    around = np.arctan2(v[:, 1], v[:, 0])
    # Lower rows pull up between drips, so the edge hangs in scallops.
    drip = 0.5 + 0.5 * np.cos(DRIPS * around + 0.7 * np.sin(3 * around))
    hang = np.clip((top - 0.01 - v[:, 2]) / 0.09, 0, 1)
    v[:, 2] += hang * (1 - drip) ** 0.7 * 0.075
    cap.recompute_normals()
    return cap


def build():
    plate = cylinder(
        (0, 0, -0.02), RADIUS + 0.06, 0.02, PLATE, Surface.GLOSSY, bevel=0.01, segments=24
    )
    lower = cylinder((0, 0, 0), RADIUS, LAYER, SPONGE, bevel=0.012, segments=24)
    filling = cylinder(
        (0, 0, LAYER - 0.005),
        RADIUS + 0.004,
        FILLING + 0.01,
        CREAM,
        Surface.GLOSSY,
        bevel=0.012,
        segments=24,
    )
    upper = cylinder((0, 0, LAYER + FILLING), RADIUS, LAYER, SPONGE, bevel=0.012, segments=24)
    top = 2 * LAYER + FILLING + 0.02
    rosettes = [
        rosette((0.165 * np.cos(a), 0.165 * np.sin(a), top - 0.005), 0.038, 0.055, CREAM)
        for a in np.linspace(0, 2 * np.pi, ROSETTES, endpoint=False)
    ]
    berries = []
    for a, turn in ((0.6, 10), (3.7, -15)):
        berries += move(
            placed_parts("strawberry"),
            (0.06 * np.cos(a), 0.06 * np.sin(a), top + 0.05),
            (0, turn, np.degrees(a)),
            0.36,
        )
    return Node("CreamCake", standing([plate, lower, filling, upper, icing()] + rosettes + berries))
