"""The cup the juice is poured into: a clear tumbler with a bent teal straw and a lemon wheel on
the rim. Its liquid is white, so the game tints it, and its height is its node's scale.

Nodes: Cup (the root, standing on the table) > Glass, Liquid (from the glass's floor up).

Clips: "Idle" (empty), "TakeJuice" (filling as the stream pours in), "Full" and "DropJuice" (the
level going down in gulps as it is drunk, to nothing)."""

import numpy as np

from kit.clips import Clip, ramp, still
from kit.drinkware import citrus_wheel, filled, glass_of, straw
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
FLOOR, FULL, WALL = 0.03, 0.36, 0.012
STRAW, RIND, FLESH = "22b5a8", "ffe72e", "fff39a"


# Filling, in seconds: the stream lands as the clip starts and the level rises with it, bobbing
# a little over full when the stream stops.
FILL_LENGTH, FILL = 1.5, (0.03, 1.3)
SETTLE, SETTLE_BOB = (1.2, 1.5), 0.035
# Drinking, in seconds: three gulps, each taking a third of the drink.
DRINK_LENGTH = 2.0
GULPS = [(0.15, 0.6), (0.8, 1.25), (1.45, 1.9)]


def liquid_at(level):
    return filled(GLASS, WALL, FLOOR, FULL, level)


def filling(t):
    rise = ramp(t, *FILL) ** 0.8
    bob = SETTLE_BOB * np.sin(np.pi * np.clip((t - SETTLE[0]) / (SETTLE[1] - SETTLE[0]), 0, 1))
    return {"Liquid": liquid_at(rise + bob)}


def drinking(t):
    drunk = sum(ramp(t, start, end) for start, end in GULPS) / len(GULPS)
    return {"Liquid": liquid_at(1 - drunk)}


def clips():
    return [
        still("Full", Liquid=liquid_at(1)),
        still("Idle", Liquid=liquid_at(0)),
        Clip("TakeJuice", FILL_LENGTH, filling),
        Clip("DropJuice", DRINK_LENGTH, drinking),
    ]


def build():
    root = glass_of("Cup", GLASS, FULL, "ffffff", floor=FLOOR, thickness=WALL)
    bent = straw(
        [(0.02, 0.02, 0.08), (-0.05, 0.01, 0.52), (-0.09, 0.0, 0.58), (-0.2, 0, 0.61)], 0.02, STRAW
    )
    wheel = move(
        [citrus_wheel(0.085, 0.022, RIND, FLESH)], (0.17, -0.04, 0.44), rotation=(90, 0, -20)
    )
    root.find("Glass").parts += [bent] + wheel
    root.clips = clips()
    return root
