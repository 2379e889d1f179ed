"""A gift: a round purple hat box scattered with yellow stars, a mint ribbon over its lid and a
bow on top."""

import numpy as np

from kit.curves import star
from kit.node import Node
from kit.part import move, standing
from kit.prop import Prop, View
from kit.shapes import DECAL_ROWS, bow, cylinder, rounded_box, slab, wrapped
from kit.surface import Surface

PROP = Prop(
    id="gift_round",
    name="Purple Gift",
    kind="gift",
    good=True,
    quality=80,
    juice="#9a6bf2",
    view=View(pitch=20),
)

RADIUS, HEIGHT, LID_HEIGHT = 0.21, 0.26, 0.08
PAPER, LID, STAR, RIBBON = "9a6bf2", "b08af7", "ffe04a", "6fd0c0"
# Stars round the side: (angle from the front in degrees, height, size).
STARS = [
    (-40, 0.08, 0.045),
    (0, 0.17, 0.05),
    (35, 0.07, 0.04),
    (70, 0.16, 0.045),
    (-75, 0.17, 0.04),
    (140, 0.12, 0.05),
    (-140, 0.1, 0.045),
]


def stars():
    found = []
    for degrees, height, size in STARS:
        flat = move(
            [slab(star(5, 0.35, 4), 0.03, STAR, Surface.FLAT, occlusion=0, rows=DECAL_ROWS)],
            (np.radians(degrees) * RADIUS, -0.001, height),
            scale=size,
        )[0]
        found.append(wrapped(flat, RADIUS))
    return found


def build():
    box = cylinder((0, 0, 0), RADIUS, HEIGHT, PAPER, bevel=0.02, segments=28)
    lid = cylinder((0, 0, HEIGHT - 0.03), RADIUS + 0.02, LID_HEIGHT, LID, bevel=0.02, segments=28)
    band = rounded_box(
        (0, 0, HEIGHT - 0.03 + LID_HEIGHT / 2),
        (0.07, 2 * RADIUS + 0.048, LID_HEIGHT + 0.008),
        RIBBON,
        Surface.GLOSSY,
        bevel=0.012,
        step=0.1,
        occlusion=0.4,
    )
    top = HEIGHT - 0.03 + LID_HEIGHT
    return Node(
        "GiftRound", standing([box, lid, band] + stars() + bow((0, 0, top + 0.02), 0.28, RIBBON))
    )
