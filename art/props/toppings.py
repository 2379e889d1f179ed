"""Toppings: small pieces that garnish a drink or float in the juice, each its own node centred
on its origin (a game copies the one it needs): Cherry, LemonWheel, KiwiWheel, Strawberry,
BananaSlice, Mint, Ice and Cream. Here they lie in two rows, for their card."""

import numpy as np

from catalogue import placed_parts
from kit.drinkware import cherry, citrus_wheel, ice_cube, rosette
from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import cylinder, leaf
from kit.surface import Surface

PROP = Prop(
    id="toppings",
    name="Toppings",
    kind="topping",
    good=True,
    quality=100,
    juice="#ffffff",
    view=View(pitch=20),
)

SPACING = 0.16
LEMON, LEMON_FLESH = "ffe72e", "fff39a"
KIWI_SKIN, KIWI_FLESH, KIWI_HEART = "9c6b3c", "8fd14f", "f4f7d0"
BANANA, BANANA_PEEL, BANANA_HEART, MINT = "fff0a0", "ffd52e", "e8c860", "3fb55a"


def banana_slice():
    disc = cylinder((0, 0, -0.012), 0.05, 0.024, BANANA, Surface.GLOSSY, bevel=0.008, segments=16)
    r = np.hypot(disc.vertices[:, 0], disc.vertices[:, 1])
    disc.tint(BANANA_PEEL, r > 0.047)
    return [disc.tint(BANANA_HEART, (r < 0.015) * 0.8)]


def mint():
    """A sprig: three broad leaves fanning from one point."""
    return [
        leaf(
            (0, 0, 0),
            (0.1 * np.sin(a), -0.01 * abs(a), 0.1 * np.cos(a)),
            0.038,
            MINT,
            Surface.GLOSSY,
            bend=(0, -0.012, 0),
            up=(0, -1, 0),
        )
        for a in (-1.1, 0, 1.1)
    ]


# Each piece: (node name, its parts, turned to show its face on the card).
def pieces():
    return [
        ("Cherry", cherry((0, 0, 0), 0.045), (0, 0, 0)),
        ("LemonWheel", [citrus_wheel(0.06, 0.016, LEMON, LEMON_FLESH)], (70, 0, 0)),
        (
            "KiwiWheel",
            [citrus_wheel(0.058, 0.016, KIWI_SKIN, KIWI_FLESH, KIWI_HEART, segments=10)],
            (70, 0, 0),
        ),
        ("Strawberry", move(placed_parts("strawberry"), scale=0.35), (0, 0, 0)),
        ("BananaSlice", banana_slice(), (70, 0, 0)),
        ("Mint", mint(), (0, 0, 0)),
        ("Ice", [ice_cube((0, 0, 0), 0.075, (10, 20, 15))], (0, 0, 0)),
        ("Cream", [rosette((0, 0, 0), 0.055, 0.08)], (0, 0, 0)),
    ]


def build():
    root = Node("Toppings")
    for i, (name, parts, turn) in enumerate(pieces()):
        column, row = i % 4, i // 4
        place = ((column - 1.5) * SPACING, 0, -row * SPACING)
        root.add(Node(name, centred(move(parts, rotation=turn)), location=place))
    return root
