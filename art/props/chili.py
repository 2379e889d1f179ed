"""A chili: a glossy red pod curling to a point, under a green cap and a bent stalk."""

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import ellipsoid, tube
from kit.surface import Surface

PROP = Prop(
    id="chili",
    name="Chili",
    kind="fruit",
    good=False,
    quality=15,
    juice="#e8321c",
    effect="Spicy",
    view=View(pitch=6),
)

SIZE = 0.34
RED, GREEN = "f0261c", "46b842"
SPINE = [(0.13, 0, 0.28), (0.13, 0, 0.05), (0.02, 0, -0.25), (-0.2, 0, -0.44), (-0.42, 0, -0.44)]
GIRTH = [0.17, 0.19, 0.15, 0.085, 0.02]


def build():
    pod = tube(SPINE, GIRTH, RED, Surface.GLOSSY, segments=12, samples=14)
    cap = ellipsoid((0.13, 0, 0.37), (0.18, 0.18, 0.11), GREEN, Surface.GLOSSY, segments=12)
    stalk = tube(
        [(0.13, 0, 0.42), (0.16, 0, 0.57), (0.3, 0, 0.63)],
        [0.055, 0.04, 0.04],
        GREEN,
        segments=6,
        samples=6,
    )
    return Node("Chili", centred(move([pod, cap, stalk], scale=SIZE)))
