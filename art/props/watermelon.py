"""A slice of watermelon, point up: green rind, a pale band, red flesh and dark seeds."""

import numpy as np

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import ellipsoid, slab
from kit.surface import Surface

PROP = Prop(
    id="watermelon",
    name="Watermelon",
    kind="fruit",
    good=True,
    quality=85,
    juice="#ff4d63",
    view=View(pitch=6),
)

SIZE = 0.3
# Each layer: (radius of its arc, half its depth, colour); the rind is largest and thinnest.
LAYERS = [(0.72, 0.1, "2fa74a"), (0.65, 0.125, "e4f7c0"), (0.59, 0.15, "ff4d63")]
SEEDS = [(-0.19, -0.02), (0.0, -0.08), (0.19, -0.02), (-0.08, 0.16), (0.08, 0.16)]
SEED = "3b1f24"
ARC = np.linspace(-0.72, 0.72, 12)


def outline(radius):
    """The wedge: an arc at the bottom (the rind side) and a rounded point at the top."""
    bottom = np.c_[(radius + 0.25) * np.sin(ARC), 0.58 - (radius + 0.25) * np.cos(ARC)]
    top = [(0.3, 0.2), (0.04, 0.5), (-0.04, 0.5), (-0.3, 0.2)]
    return np.r_[bottom, top] * (0.85, 1)


def build():
    layers = [
        slab(outline(r), depth, color, Surface.GLOSSY, occlusion=0.3) for r, depth, color in LAYERS
    ]
    seeds = [
        ellipsoid(
            (x, -0.145, z), (0.026, 0.02, 0.045), SEED, Surface.GLOSSY, segments=8, occlusion=0
        )
        for x, z in SEEDS
    ]
    back = [
        ellipsoid(
            (x, 0.145, z), (0.026, 0.02, 0.045), SEED, Surface.GLOSSY, segments=6, occlusion=0
        )
        for x, z in SEEDS[::2]
    ]
    return Node("Watermelon", centred(move(layers + seeds + back, scale=SIZE)))
