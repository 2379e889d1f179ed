"""A fish: a plump blue body with a pale belly, a forked tail, fins and one round dazed eye."""

import numpy as np

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import ellipsoid, slab, tube
from kit.surface import Surface

PROP = Prop(
    id="fish",
    name="Fish",
    kind="fruit",
    good=False,
    quality=10,
    juice="#9fb7a8",
    effect="Smell",
    view=View(pitch=4),
)

SIZE = 0.32
BACK, BELLY, FIN, EYE, PUPIL, MOUTH = "4f8fe0", "d9eef5", "3f6fc8", "ffffff", "1c1016", "2c4f9a"
TAIL = np.array(
    [
        (0.0, 0.0),
        (0.22, 0.2),
        (0.3, 0.24),
        (0.26, 0.08),
        (0.2, 0.0),
        (0.26, -0.08),
        (0.3, -0.24),
        (0.22, -0.2),
    ]
)


def build():
    body = ellipsoid((0, 0, 0), (0.48, 0.19, 0.29), BACK, Surface.GLOSSY, segments=20)
    body.tint(BELLY, (0.05 - body.vertices[:, 2]) / 0.2)
    tail = move([slab(TAIL, 0.05, FIN, Surface.GLOSSY)], (0.38, 0, 0))
    dorsal = move(
        [
            slab(
                np.array([(-0.2, 0), (0.0, 0.16), (0.15, 0.1), (0.18, 0)]),
                0.03,
                FIN,
                Surface.GLOSSY,
            )
        ],
        (0.0, 0, 0.2),
    )
    flipper = move(
        [slab(np.array([(0, 0), (0.16, 0.06), (0.18, -0.05)]) * 0.9, 0.025, FIN, Surface.GLOSSY)],
        (-0.08, -0.17, -0.06),
        rotation=(0, 20, 0),
    )
    eye = ellipsoid((-0.27, -0.12, 0.07), (0.085, 0.06, 0.085), EYE, Surface.GLOSSY, segments=12)
    pupil = ellipsoid(
        (-0.29, -0.175, 0.065), (0.04, 0.015, 0.04), PUPIL, Surface.GLOSSY, segments=10, occlusion=0
    )
    mouth = tube(
        [(-0.47, -0.05, -0.03), (-0.45, -0.1, -0.06), (-0.41, -0.13, -0.07)],
        0.016,
        MOUTH,
        segments=5,
        samples=4,
        occlusion=0,
    )
    return Node(
        "Fish", centred(move([body, eye, pupil, mouth] + tail + dorsal + flipper, scale=SIZE))
    )
