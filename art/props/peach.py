"""A peach: a round fruit with a crease down one side, blushing from gold to rose, with a leaf."""

import numpy as np

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import ellipsoid, leaf, tube
from kit.surface import Surface

PROP = Prop(
    id="peach",
    name="Peach",
    kind="fruit",
    good=True,
    quality=80,
    juice="#ffb37a",
    view=View(yaw=-25, pitch=10),
)

SIZE = 0.32
GOLD, ROSE, CREASE, STALK, LEAF = "ffc27a", "ff7a6a", "e8554f", "8a5a2a", "3da53f"
CREASE_WIDTH, CREASE_DEPTH = 0.06, 0.07


def build():
    body = ellipsoid((0, 0, 0), (0.45, 0.44, 0.44), GOLD, Surface.GLOSSY, segments=20)
    v = body.vertices
    # The crease runs from top to bottom over the front: a soft groove where x is near 0.
    groove = np.exp(-((v[:, 0] / CREASE_WIDTH) ** 2)) * (v[:, 1] < 0.1) * CREASE_DEPTH
    body.vertices = v - v / np.linalg.norm(v, axis=1, keepdims=True) * groove[:, None]
    body.recompute_normals()
    body.tint(ROSE, (v[:, 0] + 0.2) / 0.6 + v[:, 2] * 0.4)
    body.tint(CREASE, groove / CREASE_DEPTH * 0.5)
    stalk = tube([(0, 0, 0.4), (0.01, 0, 0.5)], 0.03, STALK, segments=6, samples=2)
    blade = leaf((0, 0, 0.46), (-0.4, -0.1, 0.56), 0.12, LEAF, Surface.GLOSSY)
    return Node("Peach", centred(move([body, stalk, blade], scale=SIZE)))
