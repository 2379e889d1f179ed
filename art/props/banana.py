"""A banana: a plump yellow crescent, faceted a little, green toward the stalk, with brown ends."""

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import ellipsoid, tube
from kit.surface import Surface

PROP = Prop(
    id="banana",
    name="Banana",
    kind="fruit",
    good=True,
    quality=85,
    juice="#ffe066",
    view=View(pitch=10),
)

SIZE = 0.36
YELLOW, GREENISH, STALK, TIP = "ffd52e", "c9d63a", "8a6a2a", "6e4a22"
SPINE = [(-0.5, 0, -0.2), (-0.25, 0, -0.3), (0.1, 0, -0.24), (0.34, 0, 0.05), (0.38, 0, 0.36)]
GIRTH = [0.05, 0.16, 0.2, 0.165, 0.05]


def build():
    body = tube(SPINE, GIRTH, YELLOW, Surface.GLOSSY, segments=7, samples=16)
    # Ripening runs from the stalk end: a green cast fades out along the top third.
    body.tint(GREENISH, (body.vertices[:, 2] - 0.1) / 0.35 * 0.6)
    stalk = tube([(0.38, 0, 0.36), (0.37, 0, 0.52)], 0.055, STALK, segments=6, samples=2)
    tip = ellipsoid((-0.54, 0, -0.18), 0.045, TIP, segments=6)
    return Node("Banana", centred(move([body, stalk, tip], scale=SIZE)))
