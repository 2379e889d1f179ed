"""A pear: a yellow-green fruit with a narrow neck, a pink flush, a curved stalk and a leaf."""

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import lathe, leaf, tube
from kit.surface import Surface

PROP = Prop(
    id="pear", name="Pear", kind="fruit", good=True, quality=75, juice="#d9e26a", view=View(pitch=8)
)

SIZE = 0.3
SKIN, FLUSH, STALK, LEAF = "cfe04a", "f5a24a", "8a5a2a", "3da53f"
PROFILE = [
    (0, -0.5),
    (0.2, -0.48),
    (0.38, -0.32),
    (0.42, -0.12),
    (0.33, 0.08),
    (0.22, 0.24),
    (0.17, 0.4),
    (0.1, 0.5),
    (0, 0.52),
]


def build():
    body = lathe(PROFILE, SKIN, Surface.GLOSSY, segments=18, smooth=18)
    body.tint(FLUSH, (-body.vertices[:, 0] * 0.8 - body.vertices[:, 1] - 0.1) * 0.7)
    stalk = tube(
        [(0, 0, 0.48), (0.02, 0, 0.62), (0.1, 0, 0.7)], 0.032, STALK, segments=6, samples=5
    )
    blade = leaf((0.02, -0.02, 0.58), (-0.32, -0.12, 0.66), 0.1, LEAF, Surface.GLOSSY)
    return Node("Pear", centred(move([body, stalk, blade], scale=SIZE)))
