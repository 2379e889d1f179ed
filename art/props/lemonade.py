"""A glass of cloudy lemonade with ice, a lemon wheel, mint and a straw."""

from kit.drinkware import citrus_wheel, glass_of, ice_cube, straw
from kit.part import move
from kit.prop import Prop, View
from kit.shapes import leaf
from kit.surface import Surface

PROP = Prop(
    id="lemonade",
    name="Lemonade",
    kind="drink",
    good=True,
    quality=85,
    juice="#fff07a",
    type="Juice",
    view=View(pitch=14),
)

GLASS = [(0.12, 0.0), (0.13, 0.012), (0.15, 0.42)]
LEVEL = 0.34
DRINK, RIND, FLESH, MINT = "ffe04a", "ffe72e", "fff39a", "3fb55a"
STRAW, STRIPE = "ffffff", "ffc93c"
ICE = [
    ((-0.05, -0.04, 0.35), (10, 20, 15)),
    ((0.05, 0.03, 0.35), (-15, 5, 40)),
    ((-0.02, 0.06, 0.37), (25, -10, 70)),
]


def build():
    root = glass_of("Lemonade", GLASS, LEVEL, DRINK)
    wheel = move(
        [citrus_wheel(0.085, 0.022, RIND, FLESH)], (-0.13, -0.04, 0.42), rotation=(90, 0, 20)
    )
    ice = [ice_cube(c, 0.075, r) for c, r in ICE]
    mint = [
        leaf((0.02, -0.02, 0.37), (0.1, -0.08, 0.44), 0.045, MINT, Surface.GLOSSY, up=(0, -0.4, 1)),
        leaf((0.02, -0.02, 0.37), (0.12, 0.0, 0.41), 0.04, MINT, Surface.GLOSSY, up=(0, 0, 1)),
    ]
    bent = straw(
        [(0.03, 0.03, 0.1), (0.05, 0.03, 0.49), (0.08, 0.02, 0.54), (0.15, 0, 0.56)],
        0.014,
        STRAW,
        STRIPE,
        stripes=9,
    )
    root.find("Glass").parts += wheel + [bent] + ice + mint
    return root
