"""A bottle of hot sauce: fiery red sauce filling a glass bottle, a green cap and a cream label with
a flame."""

import numpy as np

from kit.drinkware import glass_of
from kit.part import move
from kit.prop import Prop, View
from kit.shapes import DECAL_ROWS, cylinder, lathe, slab, wrapped
from kit.surface import Surface

PROP = Prop(
    id="hot_sauce",
    name="Hot Sauce",
    kind="drink",
    good=False,
    quality=10,
    juice="#d81e1e",
    type="Juice",
    effect="Spicy",
    view=View(pitch=10),
)

BOTTLE = [
    (0.1, 0.0),
    (0.11, 0.014),
    (0.112, 0.03),
    (0.112, 0.21),
    (0.098, 0.26),
    (0.052, 0.3),
    (0.042, 0.34),
    (0.043, 0.355),
]
FLOOR, LEVEL = 0.02, 0.33
# The bottle glass is tinted by the sauce, so its rim reads red, not white.
BOTTLE_GLASS = "ff8a7a30"
SAUCE, CAP, LABEL, FLAME, CORE = "d81e1e", "2e8b3a", "fff1dc", "ff7a1a", "ffd23a"
LABEL_RADIUS = 0.116
LABEL_LOW, LABEL_HIGH = 0.06, 0.19


def flame(size):
    """Three licking tongues over a round base."""
    a = np.linspace(0, 2 * np.pi, 40, endpoint=False)
    tongues = 1 + 0.55 * np.maximum(0, np.cos(3 * (a - np.pi / 2))) ** 3 * (np.sin(a) > 0)
    r = (0.55 + 0.45 * np.sin(a) ** 2 * (np.sin(a) > 0)) * tongues
    return np.c_[np.cos(a) * 0.75, np.sin(a) * r - 0.2][::-1] * size


def label():
    band = lathe(
        [
            (LABEL_RADIUS - 0.004, LABEL_LOW),
            (LABEL_RADIUS, LABEL_LOW + 0.004),
            (LABEL_RADIUS, LABEL_HIGH - 0.004),
            (LABEL_RADIUS - 0.004, LABEL_HIGH),
            (LABEL_RADIUS - 0.004, LABEL_LOW),
        ],
        LABEL,
        Surface.FLAT,
        segments=22,
        occlusion=0.5,
    )
    middle = (LABEL_LOW + LABEL_HIGH) / 2
    outer = move(
        [slab(flame(0.05), 0.002, FLAME, Surface.FLAT, occlusion=0, rows=DECAL_ROWS)],
        (0, -0.004, middle),
    )
    inner = move(
        [slab(flame(0.028), 0.002, CORE, Surface.FLAT, occlusion=0, rows=DECAL_ROWS)],
        (0, -0.007, middle - 0.008),
    )
    return [band] + [wrapped(part, LABEL_RADIUS) for part in outer + inner]


def build():
    root = glass_of(
        "HotSauce",
        BOTTLE,
        LEVEL,
        SAUCE,
        thickness=0.008,
        floor=FLOOR,
        glass=BOTTLE_GLASS,
        segments=22,
    )
    cap = cylinder((0, 0, 0.34), 0.052, 0.065, CAP, Surface.GLOSSY, bevel=0.014, segments=16)
    root.find("Glass").parts += [cap] + label()
    return root
