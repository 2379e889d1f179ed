"""A bar of soap: a rounded lilac-blue bar with a pale oval pressed in its top and a few
bubbles clinging to it."""

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import ellipsoid, rounded_box
from kit.surface import Surface

PROP = Prop(
    id="soap",
    name="Soap",
    kind="fruit",
    good=False,
    quality=10,
    juice="#bfe6f5",
    view=View(pitch=24),
)

SIZE = 0.34
BAR, PRESSED, BUBBLE = "8fd0f0", "c9ecfb", "f4fdffa0"
BUBBLES = [
    ((0.22, 0.05, 0.2), 0.1),
    ((0.34, -0.06, 0.16), 0.07),
    ((-0.05, 0.1, 0.18), 0.06),
    ((0.1, -0.1, 0.16), 0.045),
]


def build():
    bar = rounded_box((0, 0, 0), (0.8, 0.48, 0.26), BAR, Surface.GLOSSY, bevel=0.11, step=0.1)
    v = bar.vertices
    oval = ((v[:, 0] / 0.28) ** 2 + (v[:, 1] / 0.15) ** 2 < 1) & (v[:, 2] > 0.12)
    bar.tint(PRESSED, oval.astype(float))
    bar.vertices[oval, 2] -= 0.02
    bubbles = [ellipsoid(c, r, BUBBLE, Surface.GLASS, segments=12, occlusion=0) for c, r in BUBBLES]
    return Node("Soap", centred(move([bar] + bubbles, scale=SIZE)))
