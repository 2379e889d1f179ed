"""A jar of pickle juice: cloudy yellow-green brine with pickles floating in it, a gold lid and
a label with a pickle on it."""

import numpy as np

from kit.drinkware import glass_of
from kit.node import Node
from kit.part import move
from kit.prop import Prop, View
from kit.shapes import DECAL_ROWS, cylinder, lathe, slab, tube, wrapped
from kit.surface import Surface

PROP = Prop(
    id="pickle_juice",
    name="Pickle Juice",
    kind="drink",
    good=False,
    quality=20,
    juice="#b8c23a",
    type="Juice",
    effect="Sour",
    view=View(pitch=12),
)

JAR = [(0.13, 0.0), (0.145, 0.014), (0.15, 0.04), (0.15, 0.27), (0.125, 0.31), (0.115, 0.34)]
FLOOR, LEVEL = 0.03, 0.3
BRINE, PICKLE, WART, LID, LABEL = "c8cc4a70", "3f7a22", "7fb83a", "e0a83c", "fff1dc"
LABEL_RADIUS, LABEL_LOW, LABEL_HIGH = 0.154, 0.07, 0.15
# Pickles: (bottom end, top end, radius).
PICKLES = [
    ((-0.06, 0.0, 0.05), (-0.05, -0.03, 0.26), 0.042),
    ((0.06, 0.02, 0.05), (0.07, -0.03, 0.25), 0.045),
    ((0.0, 0.06, 0.06), (0.01, 0.05, 0.24), 0.04),
]


def pickle(bottom, top, radius, seed):
    middle = np.add(bottom, top) / 2 + (0.012, 0, 0)
    part = tube(
        [bottom, middle, top], radius, PICKLE, Surface.GLOSSY, segments=8, samples=6, occlusion=0
    )
    warts = np.random.default_rng(seed).random(len(part.vertices)) > 0.7
    return part.tint(WART, warts * 0.8)


def label_pickle():
    """A little pickle drawn on the label: a bumpy green lozenge."""
    a = np.linspace(0, 2 * np.pi, 24, endpoint=False)
    outline = np.c_[np.cos(a) * 0.045, np.sin(a) * 0.016 * (1 + 0.15 * np.cos(5 * a))]
    mark = slab(outline, 0.002, PICKLE, Surface.FLAT, occlusion=0, rows=DECAL_ROWS)
    return wrapped(
        move([mark], (0, -0.003, (LABEL_LOW + LABEL_HIGH) / 2), (0, -20, 0))[0], LABEL_RADIUS
    )


def build():
    root = glass_of("PickleJuice", JAR, LEVEL, BRINE, floor=FLOOR, liquid_surface=Surface.GLASS)
    lid = cylinder((0, 0, 0.325), 0.125, 0.05, LID, Surface.GLOSSY, bevel=0.014, segments=24)
    label = lathe(
        [
            (LABEL_RADIUS - 0.005, LABEL_LOW),
            (LABEL_RADIUS, LABEL_LOW + 0.005),
            (LABEL_RADIUS, LABEL_HIGH - 0.005),
            (LABEL_RADIUS - 0.005, LABEL_HIGH),
            (LABEL_RADIUS - 0.005, LABEL_LOW),
        ],
        LABEL,
        Surface.FLAT,
        segments=24,
        occlusion=0.4,
    )
    pickles = [pickle(*p, seed=i) for i, p in enumerate(PICKLES)]
    root.add(Node("Lid", [lid]))
    root.find("Glass").parts += [label, label_pickle()] + pickles
    return root
