"""A tall glass of cola with a foamy top, ice and a red-striped straw."""

import numpy as np

from kit.drinkware import glass_of, ice_cube, straw
from kit.part import move
from kit.prop import Prop, View
from kit.shapes import ellipsoid, lathe
from kit.surface import Surface

PROP = Prop(
    id="cola",
    name="Cola",
    kind="drink",
    good=True,
    quality=70,
    juice="#5a2a1a",
    type="Juice",
    view=View(pitch=14),
)

GLASS = [(0.11, 0.0), (0.12, 0.012), (0.135, 0.46)]
FLOOR, LEVEL = 0.035, 0.38
COLA, FOAM, BUBBLE, STRAW, STRIPE = "3c1208", "e8c9a0", "fff6ea", "ffffff", "ff4f5e"
ICE = [((-0.04, -0.03, 0.39), (10, 20, 15)), ((0.045, 0.02, 0.395), (-15, 5, 40))]


def build():
    root = glass_of("Cola", GLASS, LEVEL, COLA, floor=FLOOR)
    foam_radius = np.interp(LEVEL, [0.012, 0.46], [0.12, 0.135]) - 0.02
    foam = lathe(
        [
            (0, LEVEL - 0.01),
            (foam_radius, LEVEL - 0.01),
            (foam_radius + 0.004, LEVEL + 0.008),
            (foam_radius - 0.02, LEVEL + 0.022),
            (0, LEVEL + 0.024),
        ],
        FOAM,
        Surface.GLOSSY,
        segments=24,
        occlusion=0.4,
    )
    rng = np.random.default_rng(3)
    bubbles = [
        ellipsoid(
            (r * np.cos(a), r * np.sin(a), LEVEL + 0.02),
            0.008 + 0.006 * rng.random(),
            BUBBLE,
            Surface.GLOSSY,
            segments=6,
            occlusion=0,
        )
        for r, a in zip(rng.uniform(0.03, 0.09, 10), rng.uniform(0, 2 * np.pi, 10))
    ]
    ice = [ice_cube(c, 0.07, r) for c, r in ICE]
    bent = straw(
        [(-0.02, 0.03, 0.1), (-0.03, 0.03, 0.52), (-0.06, 0.02, 0.57), (-0.13, 0, 0.59)],
        0.014,
        STRAW,
        STRIPE,
        stripes=10,
    )
    # The foam and its bubbles ride on the liquid, in the liquid's own space.
    root.find("Liquid").parts += move([foam] + bubbles, (0, 0, -FLOOR))
    root.find("Glass").parts += [bent] + ice
    return root
