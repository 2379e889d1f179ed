"""An old sock: a chunky striped cotton sock with a ribbed cuff, a coloured heel and toe, and a
grubby smudge on the sole."""

import numpy as np

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import cylinder, disc, tube
from kit.surface import Surface

PROP = Prop(
    id="sock",
    name="Old Sock",
    kind="fruit",
    good=False,
    quality=5,
    juice="#b8ad8a",
    effect="Smell",
    view=View(pitch=14),
)

SIZE = 0.3
COTTON, STRIPE, HEEL, GRIME, INSIDE = "f4efe2", "ff6b72", "4f8fe0", "9a8f5a", "8a6a5a"
# Down the leg, round the heel, out to the toe.
SPINE = [
    (-0.15, 0, 0.45),
    (-0.15, 0, 0.15),
    (-0.12, 0, -0.14),
    (0.08, 0, -0.3),
    (0.32, 0, -0.32),
    (0.46, 0, -0.29),
]
GIRTH = [0.2, 0.2, 0.2, 0.19, 0.19, 0.18]
FLATTEN = 0.75
HEEL_AT, HEEL_SIZE = np.array([-0.3, -0.32]), 0.2
STRIPE_HEIGHTS = (0.02, 0.17, 0.32)
STRIPE_WIDTH = 0.05
CUFF_LOW, CUFF_HEIGHT, CUFF_RADIUS = 0.4, 0.16, 0.21
RIBS = 14


def build():
    sock = tube(
        SPINE, GIRTH, COTTON, Surface.MATTE, flatten=FLATTEN, up=(0, -1, 0), segments=14, samples=22
    )
    x, z = sock.vertices[:, 0], sock.vertices[:, 2]
    for height in STRIPE_HEIGHTS:
        sock.tint(STRIPE, (np.abs(z - height) < STRIPE_WIDTH) & (x < 0.1))
    sock.tint(HEEL, np.hypot(x - HEEL_AT[0], z - HEEL_AT[1]) < HEEL_SIZE)
    sock.tint(HEEL, x > 0.5)
    sock.tint(GRIME, np.exp(-(((x - 0.2) / 0.12) ** 2 + ((z + 0.42) / 0.1) ** 2)) * 0.9)
    # The cuff is an open ribbed band: flat on top, the dark inside showing.
    cuff = cylinder((0, 0, 0), CUFF_RADIUS, CUFF_HEIGHT, COTTON, bevel=0.04, segments=RIBS * 2)
    around = np.arctan2(cuff.vertices[:, 1], cuff.vertices[:, 0])
    cuff.tint(STRIPE, (np.cos(RIBS * around) > 0) * 0.35)
    opening = disc(
        (0, 0, CUFF_HEIGHT + 0.001),
        (0, 0, 1),
        CUFF_RADIUS - 0.045,
        INSIDE,
        Surface.MATTE,
        segments=20,
    )
    band = move([cuff, opening], (-0.15, 0, CUFF_LOW), scale=(1, FLATTEN, 1))
    return Node("Sock", centred(move([sock] + band, rotation=(0, 12, 0), scale=SIZE)))
