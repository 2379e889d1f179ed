"""A murky smoothie: a glass of thick swampy green with lumps and bubbles, a fish bone poking
out of it and a fly buzzing over it."""

import numpy as np

from kit.curves import circle
from kit.drinkware import glass_of
from kit.part import move, unit
from kit.prop import Prop, View
from kit.shapes import ellipsoid, slab, tube
from kit.surface import Surface

PROP = Prop(
    id="swamp_smoothie",
    name="Swamp Smoothie",
    kind="drink",
    good=False,
    quality=5,
    juice="#6b7a2a",
    type="Juice",
    effect="Smell",
    view=View(pitch=12),
)

GLASS = [(0.12, 0.0), (0.13, 0.012), (0.15, 0.42)]
FLOOR, LEVEL = 0.035, 0.37
SLUDGE, LUMP, BUBBLE, BONE, FLY, WING = "5e6b1f", "7a7a2a", "8a9a3a", "fbf6ea", "2a2230", "dcecf4e0"
LUMPS = [
    ((-0.06, -0.04), 0.04),
    ((0.05, 0.05), 0.05),
    ((0.08, -0.06), 0.03),
    ((-0.04, 0.08), 0.035),
]
BUBBLES = [((-0.02, -0.09), 0.022), ((0.1, 0.0), 0.016)]
# The bone leans out of the drink: its spine from the tail (in the drink) to the head.
TAIL_END, HEAD_END = np.array([-0.04, 0.0, 0.3]), np.array([0.09, -0.02, 0.6])
RIBS = 4
RIB_LENGTH, SKULL = 0.075, 0.06


def fish_bone():
    """A cartoon fish skeleton: a spine with curved ribs and a big skull with an empty eye."""
    along = unit(HEAD_END - TAIL_END)
    across = unit(np.cross(along, (0, -1, 0)))
    parts = [tube([TAIL_END, HEAD_END], 0.013, BONE, segments=6, samples=3)]
    for t in np.linspace(0.35, 0.8, RIBS):
        root = TAIL_END + (HEAD_END - TAIL_END) * t
        length = RIB_LENGTH * (1.2 - abs(t - 0.55))
        for side in (-1, 1):
            tip = root + across * side * length - along * 0.03
            bow = (root + tip) / 2 + along * 0.012
            parts.append(tube([root, bow, tip], 0.009, BONE, segments=5, samples=4))
    # The skull: an egg shape, blunt end forward, turned to lie along the spine.
    outline = circle(16)
    outline = np.c_[outline[:, 0] * (1 + 0.3 * outline[:, 0]), outline[:, 1] * 0.8]
    skull = slab(outline, 0.3, BONE, Surface.GLOSSY)
    turn = -np.degrees(np.arctan2(along[2], along[0]))
    centre = HEAD_END + along * SKULL * 0.8
    skull = move([skull], centre, rotation=(0, turn, 0), scale=SKULL)[0]
    eye = ellipsoid(
        centre + along * SKULL * 0.3 + (0, -SKULL * 0.28, 0),
        SKULL * 0.22,
        FLY,
        segments=8,
        occlusion=0,
    )
    return parts + [skull, eye]


def fly(centre):
    centre = np.asarray(centre, dtype=float)
    body = ellipsoid(centre, (0.026, 0.018, 0.018), FLY, Surface.GLOSSY, segments=8)
    wings = [
        move(
            [
                ellipsoid(
                    (0, 0, 0), (0.014, 0.004, 0.032), WING, Surface.GLASS, segments=8, occlusion=0
                )
            ],
            centre + (side * 0.016, 0.004, 0.026),
            rotation=(0, side * 30, 0),
        )[0]
        for side in (-1, 1)
    ]
    return [body] + wings


def build():
    root = glass_of("SwampSmoothie", GLASS, LEVEL, SLUDGE, floor=FLOOR)
    top = LEVEL - FLOOR
    lumps = [ellipsoid((x, y, top), r, LUMP, Surface.GLOSSY, segments=8) for (x, y), r in LUMPS]
    bubbles = [
        ellipsoid((x, y, top + r * 0.3), r, BUBBLE, Surface.GLOSSY, segments=8)
        for (x, y), r in BUBBLES
    ]
    root.find("Liquid").parts += lumps + bubbles
    root.find("Glass").parts += fish_bone() + fly((-0.12, -0.04, 0.58))
    return root
