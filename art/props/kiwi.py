"""A kiwi: a fuzzy brown fruit with a cut slice leaning on it, green with a pale heart and a
ring of black seeds."""

import numpy as np

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import ellipsoid, lathe
from kit.surface import Surface

PROP = Prop(
    id="kiwi", name="Kiwi", kind="fruit", good=True, quality=75, juice="#8fd14f", view=View(pitch=6)
)

SIZE = 0.3
SKIN, FLESH, RAY, HEART, SEED = "9c6b3c", "8fd14f", "b6e66e", "f4f7d0", "2a1a16"
SEEDS = 14


def slice_face():
    """The slice as a short bevelled drum whose front face carries the flesh's rings."""
    radius, depth = 0.34, 0.09
    radii = [0, 0.07, 0.1, 0.2, 0.29, 0.31, radius - 0.02, radius]
    profile = [(r, depth) for r in radii] + [(radius, 0.02), (radius - 0.02, 0), (0, 0)]
    drum = lathe(profile[::-1], SKIN, Surface.GLOSSY, segments=24)
    r = np.hypot(drum.vertices[:, 0], drum.vertices[:, 1])
    front = drum.vertices[:, 2] > depth - 0.005
    drum.tint(FLESH, front & (r < 0.315))
    drum.tint(HEART, front & (r < 0.085))
    drum.tint(RAY, front & (r > 0.09) & (r < 0.11))
    seeds = []
    for a in np.linspace(0, 2 * np.pi, SEEDS, endpoint=False):
        centre = (0.15 * np.cos(a), 0.15 * np.sin(a), depth)
        seeds.append(
            ellipsoid(centre, (0.018, 0.018, 0.012), SEED, Surface.GLOSSY, segments=5, occlusion=0)
        )
    # Stand the slice up facing the front, leaning back on the whole fruit.
    return move([drum] + seeds, (0.12, -0.32, -0.08), rotation=(75, 0, 0))


def build():
    whole = ellipsoid((-0.12, 0.12, 0.0), (0.42, 0.34, 0.34), SKIN, Surface.MATTE, segments=16)
    return Node("Kiwi", centred(move([whole] + slice_face(), scale=SIZE)))
