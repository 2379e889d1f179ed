"""A bunch of grapes: purple glossy berries stacked into a point, a woody stalk and a leaf."""

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import ellipsoid, leaf, tube
from kit.surface import Surface

PROP = Prop(
    id="grapes",
    name="Grapes",
    kind="fruit",
    good=True,
    quality=80,
    juice="#8e3fd6",
    view=View(pitch=8),
)

SIZE = 0.34
PURPLE, LIGHT, STALK, LEAF = "9a4be0", "b57af0", "8a5a2a", "4cc24a"
BERRY = 0.155
# Rows of berries from the top: (height, depth, x of each berry in berry-widths).
ROWS = [
    (0.22, 0.0, (-1.2, 0.0, 1.2)),
    (0.08, -0.16, (-0.55, 0.55)),
    (-0.04, 0.0, (-1.1, 1.1)),
    (-0.15, -0.15, (0.0,)),
    (-0.25, 0.0, (-0.6, 0.6)),
    (-0.42, -0.05, (0.0,)),
    (0.1, 0.16, (-0.6, 0.6)),
]


def build():
    berries = []
    for z, y, xs in ROWS:
        for x in xs:
            berry = ellipsoid((x * 0.25, y, z), BERRY, PURPLE, Surface.GLOSSY, segments=9)
            # Each berry catches a lighter bloom on its upper side.
            berry.tint(LIGHT, (berry.vertices[:, 2] - z) / BERRY * 0.35)
            berries.append(berry)
    stalk = tube(
        [(0, 0, 0.3), (-0.02, 0, 0.45), (-0.1, 0, 0.55)], 0.035, STALK, segments=6, samples=5
    )
    blade = leaf((0, -0.1, 0.38), (0.42, -0.15, 0.48), 0.13, LEAF, Surface.GLOSSY)
    return Node("Grapes", centred(move(berries + [stalk, blade], scale=SIZE)))
