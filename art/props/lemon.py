"""A lemon: a bright yellow oval pointed at both ends, lying tilted, with a leaf."""

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import lathe, leaf
from kit.surface import Surface

PROP = Prop(
    id="lemon",
    name="Lemon",
    kind="fruit",
    good=False,
    quality=30,
    juice="#ffe83a",
    effect="Sour",
    view=View(pitch=10),
)

SIZE = 0.3
YELLOW, LEAF = "ffe72e", "3da53f"
PROFILE = [
    (0, -0.55),
    (0.08, -0.5),
    (0.15, -0.41),
    (0.32, -0.23),
    (0.37, 0),
    (0.32, 0.23),
    (0.15, 0.41),
    (0.08, 0.5),
    (0, 0.55),
]


def build():
    body = move(
        [lathe(PROFILE, YELLOW, Surface.GLOSSY, segments=18, smooth=18)], rotation=(0, 55, 0)
    )
    blade = leaf((0.36, 0, 0.3), (0, -0.1, 0.55), 0.11, LEAF, Surface.GLOSSY)
    return Node("Lemon", centred(move(body + [blade], scale=SIZE)))
