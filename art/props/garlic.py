"""A garlic bulb: creamy cloves bulging round a pointed top, blushing violet at the seams,
with a stub of roots."""

import numpy as np

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import lathe, tube
from kit.surface import Surface

PROP = Prop(
    id="garlic",
    name="Garlic",
    kind="fruit",
    good=False,
    quality=20,
    juice="#efe6cf",
    effect="Smell",
    view=View(pitch=12),
)

SIZE = 0.3
SKIN, SEAM, ROOT = "f6efe2", "c9a0cc", "c8b08a"
PROFILE = [
    (0, -0.34),
    (0.2, -0.36),
    (0.4, -0.22),
    (0.45, 0),
    (0.36, 0.2),
    (0.18, 0.36),
    (0.06, 0.5),
    (0.03, 0.62),
    (0, 0.64),
]
CLOVES = 6
ROOTS = 7


def build():
    bulb = lathe(PROFILE, SKIN, Surface.GLOSSY, segments=30, smooth=14)
    v = bulb.vertices
    around = np.arctan2(v[:, 1], v[:, 0])
    bulge = np.abs(np.cos(CLOVES / 2 * around))
    # Cloves swell between seams; the seams sink in and carry the violet.
    dent = 1 - 0.12 * (1 - bulge) * (v[:, 2] < 0.45)
    bulb.vertices = v * np.c_[dent, dent, np.ones(len(v))]
    bulb.recompute_normals()
    bulb.tint(SEAM, (1 - bulge) ** 2 * (0.4 - v[:, 2]) * 1.6)
    roots = [
        tube(
            [
                (0.04 * np.cos(a), 0.04 * np.sin(a), -0.34),
                (0.09 * np.cos(a), 0.09 * np.sin(a), -0.42),
            ],
            [0.022, 0.012],
            ROOT,
            segments=5,
            samples=3,
        )
        for a in np.linspace(0, 2 * np.pi, ROOTS, endpoint=False)
    ]
    return Node("Garlic", centred(move([bulb] + roots, scale=SIZE)))
