"""A green apple: a glossy round fruit dimpled at the top, with a stalk and a leaf."""

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import lathe, leaf, tube
from kit.surface import Surface

PROP = Prop(
    id="apple",
    name="Green Apple",
    kind="fruit",
    good=True,
    quality=80,
    juice="#b5e35a",
    view=View(pitch=12),
)

SIZE = 0.33
GREEN, BLUSH, STALK, LEAF = "8fdc35", "c8e34a", "8a5a2a", "2fa74a"
PROFILE = [
    (0, -0.36),
    (0.15, -0.43),
    (0.34, -0.3),
    (0.46, 0.03),
    (0.39, 0.29),
    (0.2, 0.37),
    (0, 0.27),
]


def build():
    body = lathe(PROFILE, GREEN, Surface.GLOSSY, segments=20, smooth=18)
    # A warm yellow flush on the sunny side.
    body.tint(BLUSH, (-body.vertices[:, 0] - body.vertices[:, 1]) * 0.6)
    stalk = tube(
        [(0, 0, 0.28), (-0.02, 0, 0.44), (-0.08, 0, 0.56)], 0.035, STALK, segments=6, samples=5
    )
    blade = leaf((0, -0.03, 0.4), (0.38, -0.1, 0.54), 0.11, LEAF, Surface.GLOSSY)
    return Node("Apple", centred(move([body, stalk, blade], scale=SIZE)))
