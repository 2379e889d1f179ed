"""A red onion: a striped purple bulb narrowing to a dry twisted tip, with a tuft of roots."""

import numpy as np

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import lathe, tube
from kit.surface import Surface

PROP = Prop(
    id="onion",
    name="Onion",
    kind="fruit",
    good=False,
    quality=20,
    juice="#c98bb0",
    effect="Smell",
    view=View(pitch=10),
)

SIZE = 0.32
SKIN, STRIPE, TIP, ROOT = "a8407a", "d98ab8", "c9a27a", "e8d8b0"
PROFILE = [
    (0, -0.42),
    (0.18, -0.4),
    (0.38, -0.25),
    (0.45, 0),
    (0.38, 0.2),
    (0.2, 0.36),
    (0.08, 0.46),
    (0.035, 0.56),
    (0, 0.6),
]
STRIPES = 8
ROOTS = 6


def build():
    bulb = lathe(PROFILE, SKIN, Surface.GLOSSY, segments=24, smooth=16)
    v = bulb.vertices
    around = np.arctan2(v[:, 1], v[:, 0])
    bulb.tint(STRIPE, (np.cos(STRIPES * around) > 0.7) * 0.7)
    bulb.tint(TIP, (v[:, 2] - 0.42) / 0.12)
    roots = [
        tube(
            [
                (0.02 * np.cos(a), 0.02 * np.sin(a), -0.4),
                (0.1 * np.cos(a), 0.1 * np.sin(a), -0.5),
                (0.14 * np.cos(a + 0.3), 0.14 * np.sin(a + 0.3), -0.58),
            ],
            [0.02, 0.014, 0.008],
            ROOT,
            segments=5,
            samples=5,
        )
        for a in np.linspace(0, 2 * np.pi, ROOTS, endpoint=False)
    ]
    return Node("Onion", centred(move([bulb] + roots, scale=SIZE)))
