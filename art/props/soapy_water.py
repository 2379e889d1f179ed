"""A glass of soapy water: pale blue, its foam heaped over the rim, bubbles drifting up."""

import numpy as np

from kit.drinkware import glass_of
from kit.part import move
from kit.prop import Prop, View
from kit.shapes import ellipsoid
from kit.surface import Surface

PROP = Prop(
    id="soapy_water",
    name="Soapy Water",
    kind="drink",
    good=False,
    quality=5,
    juice="#a8dcf0",
    type="Juice",
    view=View(pitch=12),
)

GLASS = [(0.12, 0.0), (0.13, 0.012), (0.15, 0.4)]
FLOOR, LEVEL = 0.035, 0.37
WATER, FOAM, BUBBLE = "8fd0ee", "ffffff", "eefcff90"
FOAM_PUFFS = 16
BUBBLES = [
    ((0.12, -0.04, 0.58), 0.035),
    ((-0.08, 0.0, 0.64), 0.045),
    ((0.02, -0.05, 0.72), 0.03),
    ((0.16, 0.02, 0.7), 0.025),
]


def foam(rng):
    """Puffs in a heap over the liquid, spilling a little past the rim."""
    puffs = []
    for k in range(FOAM_PUFFS):
        a = k * 2.4
        reach = 0.15 * np.sqrt((k + 0.5) / FOAM_PUFFS)
        centre = (
            reach * np.cos(a),
            reach * np.sin(a),
            LEVEL + 0.05 - reach * 0.3 + rng.uniform(0, 0.03),
        )
        puffs.append(
            ellipsoid(
                centre, 0.05 + rng.uniform(0, 0.02), FOAM, Surface.GLOSSY, segments=9, occlusion=0.8
            )
        )
    return puffs


def build():
    root = glass_of("SoapyWater", GLASS, LEVEL, WATER, floor=FLOOR)
    rng = np.random.default_rng(11)
    root.find("Liquid").parts += move(foam(rng), (0, 0, -FLOOR))
    bubbles = [ellipsoid(c, r, BUBBLE, Surface.GLASS, segments=12, occlusion=0) for c, r in BUBBLES]
    root.find("Glass").parts += bubbles
    return root
