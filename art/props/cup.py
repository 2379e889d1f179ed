"""The cup the juice is poured into: a clear tumbler with a bent teal straw and a lemon wheel on
the rim. Its liquid is white, so the game tints it, and its height is its node's scale.

Nodes: Cup (the root, standing on the table) > Glass, Liquid (from the glass's floor up)."""

from kit.drinkware import citrus_wheel, glass_of, straw
from kit.part import move
from kit.prop import Prop, View

PROP = Prop(
    id="cup",
    name="Cup",
    kind="cup",
    good=True,
    quality=100,
    juice="#ff7fa0",
    view=View(pitch=12, tints={"Liquid": "#ff7fa0"}),
)

GLASS = [(0.14, 0.0), (0.148, 0.01), (0.185, 0.44)]
FLOOR, FULL = 0.03, 0.36
STRAW, RIND, FLESH = "22b5a8", "ffe72e", "fff39a"


def build():
    root = glass_of("Cup", GLASS, FULL, "ffffff", floor=FLOOR)
    bent = straw(
        [(0.02, 0.02, 0.08), (-0.05, 0.01, 0.52), (-0.09, 0.0, 0.58), (-0.2, 0, 0.61)], 0.02, STRAW
    )
    wheel = move(
        [citrus_wheel(0.085, 0.022, RIND, FLESH)], (0.17, -0.04, 0.44), rotation=(90, 0, -20)
    )
    root.find("Glass").parts += [bent] + wheel
    return root
