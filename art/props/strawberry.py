"""A strawberry: a glossy red berry, wide at the shoulders, dotted with yellow seeds, under a
crown of leaves and a short stalk."""

import numpy as np

from kit.curves import catmull_rom
from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import ellipsoid, lathe, leaf, tube
from kit.surface import Surface

PROP = Prop(
    id="strawberry",
    name="Strawberry",
    kind="fruit",
    good=True,
    quality=90,
    juice="#f5293f",
    view=View(pitch=14),
)

# The berry is drawn about one unit tall and scaled to a fruit's size.
SIZE = 0.34
RED, SEED, LEAF, STALK = "f5293f", "ffe98a", "3da53f", "3da53f"
PROFILE = [(0, -0.5), (0.15, -0.44), (0.34, -0.16), (0.44, 0.14), (0.33, 0.35), (0, 0.38)]
SEED_ROWS = range(2, 9)
SEEDS_PER_ROW = 7
LEAVES = 6


def seeds():
    """Small seeds in staggered rings, standing just proud of the skin."""
    ring = catmull_rom(PROFILE, 12)
    found = []
    for row in SEED_ROWS:
        radius, height = ring[row]
        for a in (
            np.linspace(0, 2 * np.pi, SEEDS_PER_ROW, endpoint=False) + row * np.pi / SEEDS_PER_ROW
        ):
            centre = (0.97 * radius * np.cos(a), 0.97 * radius * np.sin(a), height)
            found.append(
                ellipsoid(
                    centre, (0.024, 0.024, 0.038), SEED, Surface.GLOSSY, segments=4, occlusion=0
                )
            )
    return found


def crown():
    top = (0, 0, 0.4)
    leaves = [
        leaf(
            top,
            (0.42 * np.cos(a), 0.42 * np.sin(a), 0.33),
            0.11,
            LEAF,
            bend=(0, 0, 0.07),
            up=(0, 0, 1),
            occlusion=0.3,
        )
        for a in np.linspace(0.5, 0.5 + 2 * np.pi, LEAVES, endpoint=False)
    ]
    stalk = tube(
        [(0, 0, 0.38), (0.01, 0, 0.5), (0.06, 0, 0.58)], 0.04, STALK, segments=6, samples=4
    )
    return leaves + [stalk]


def build():
    berry = lathe(PROFILE, RED, Surface.GLOSSY, segments=18, smooth=14)
    return Node("Strawberry", centred(move([berry] + seeds() + crown(), scale=SIZE)))
