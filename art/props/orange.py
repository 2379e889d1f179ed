"""An orange: a round glossy fruit with a green nub and one leaf."""

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import ellipsoid, leaf
from kit.surface import Surface

PROP = Prop(
    id="orange",
    name="Orange",
    kind="fruit",
    good=True,
    quality=85,
    juice="#ff9a1f",
    view=View(pitch=14),
)

SIZE = 0.33
ORANGE, DEEP, LEAF = "ff8f17", "f2700e", "3da53f"


def build():
    body = ellipsoid((0, 0, -0.04), (0.46, 0.46, 0.43), ORANGE, Surface.GLOSSY, segments=20)
    # A deeper orange toward the bottom gives the peel some weight.
    body.tint(DEEP, (-body.vertices[:, 2] - 0.1) / 0.4)
    nub = ellipsoid((0, -0.05, 0.39), 0.045, LEAF, segments=6)
    blade = leaf((0, -0.05, 0.4), (0.42, -0.15, 0.5), 0.12, LEAF, Surface.GLOSSY)
    return Node("Orange", centred(move([body, nub, blade], scale=SIZE)))
