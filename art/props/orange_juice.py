"""A glass of orange juice with a striped straw and an orange wheel on the rim."""

from kit.drinkware import citrus_wheel, glass_of, straw
from kit.part import move
from kit.prop import Prop, View

PROP = Prop(
    id="orange_juice",
    name="Orange Juice",
    kind="drink",
    good=True,
    quality=90,
    juice="#ffa01f",
    type="Juice",
    view=View(pitch=12),
)

GLASS = [(0.12, 0.0), (0.13, 0.012), (0.155, 0.42)]
LEVEL = 0.36
JUICE, RIND, FLESH = "ff8a00", "ff8f17", "ffb347"
STRAW, STRIPE = "ffffff", "ff6b72"


def build():
    root = glass_of("OrangeJuice", GLASS, LEVEL, JUICE)
    wheel = move(
        [citrus_wheel(0.085, 0.022, RIND, FLESH)], (0.14, -0.03, 0.42), rotation=(90, 0, -15)
    )
    bent = straw(
        [(-0.03, 0.02, 0.1), (-0.05, 0.01, 0.48), (-0.08, 0.0, 0.53), (-0.16, 0, 0.55)],
        0.014,
        STRAW,
        STRIPE,
        stripes=9,
    )
    root.find("Glass").parts += wheel + [bent]
    return root
