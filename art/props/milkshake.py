"""A strawberry milkshake in a flared glass, crowned with whipped cream and a strawberry."""

from catalogue import placed_parts
from kit.drinkware import cream_swirl, glass_of, straw
from kit.part import move
from kit.prop import Prop, View

PROP = Prop(
    id="milkshake",
    name="Strawberry Milkshake",
    kind="drink",
    good=True,
    quality=95,
    juice="#ff9ab8",
    type="Juice",
    view=View(pitch=12),
)

GLASS = [
    (0.1, 0.0),
    (0.105, 0.012),
    (0.1, 0.025),
    (0.05, 0.05),
    (0.045, 0.11),
    (0.09, 0.16),
    (0.14, 0.3),
    (0.155, 0.4),
]
FLOOR, LEVEL = 0.12, 0.39
SHAKE, CREAM, STRAW, STRIPE = "ff7aa8", "fff8ee", "ffffff", "ff5c8a"


def build():
    root = glass_of("Milkshake", GLASS, LEVEL, SHAKE, floor=FLOOR)
    cream = cream_swirl((0, 0, LEVEL - 0.01), 0.12, 0.13, CREAM)
    berry = move(
        placed_parts("strawberry"), (0.01, -0.01, LEVEL + 0.15), rotation=(0, -20, 0), scale=0.42
    )
    bent = straw(
        [(0.04, 0.03, 0.2), (0.06, 0.02, 0.52), (0.09, 0.01, 0.57), (0.16, 0, 0.58)],
        0.014,
        STRAW,
        STRIPE,
        stripes=9,
    )
    root.find("Glass").parts += [cream, bent] + berry
    return root
