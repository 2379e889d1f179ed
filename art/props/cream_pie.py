"""A cream pie, the one that lands in a face: a golden crust with a crimped rim, heaped with
whipped cream and topped with a cherry."""

import numpy as np

from kit.drinkware import cherry, rosette
from kit.node import Node
from kit.part import standing
from kit.prop import Prop, View
from kit.shapes import ellipsoid, lathe
from kit.surface import Surface

PROP = Prop(
    id="cream_pie",
    name="Cream Pie",
    kind="cake",
    good=False,
    quality=15,
    juice="#fff1dc",
    view=View(pitch=24),
)

RADIUS = 0.26
CRUST, BAKED, CREAM = "f0b474", "c9803e", "fffaf2"
TIN = [
    (0, 0),
    (RADIUS - 0.05, 0),
    (RADIUS - 0.02, 0.01),
    (RADIUS, 0.07),
    (RADIUS + 0.01, 0.085),
    (RADIUS - 0.015, 0.09),
    (RADIUS - 0.04, 0.07),
    (0, 0.07),
]
CRIMPS = 16
MOUND_AT, MOUND_RADIUS, MOUND_HEIGHT = 0.06, RADIUS - 0.03, 0.1
DOLLOPS, RING = 9, 0.16


def crust():
    tin = lathe(TIN, CRUST, Surface.GLOSSY, segments=32)
    # The rim is crimped: bumps all round, browner on top where it baked most.
    v = tin.vertices
    around = np.arctan2(v[:, 1], v[:, 0])
    rim = np.hypot(v[:, 0], v[:, 1]) > RADIUS - 0.03
    bump = 1 + 0.025 * np.cos(CRIMPS * around) * rim
    tin.vertices = v * np.c_[bump, bump, np.ones(len(v))]
    tin.recompute_normals()
    tin.tint(BAKED, rim * (v[:, 2] > 0.075) * 0.5)
    return tin


def build():
    mound = ellipsoid(
        (0, 0, MOUND_AT),
        (MOUND_RADIUS, MOUND_RADIUS, MOUND_HEIGHT),
        CREAM,
        Surface.GLOSSY,
        segments=20,
        occlusion=0.5,
    )
    # Rosettes sit on the mound's surface, sunk a little into it.
    ring_height = MOUND_AT + MOUND_HEIGHT * np.sqrt(1 - (RING / MOUND_RADIUS) ** 2) - 0.02
    dollops = [
        rosette((RING * np.cos(a), RING * np.sin(a), ring_height), 0.05, 0.075, CREAM)
        for a in np.linspace(0, 2 * np.pi, DOLLOPS, endpoint=False)
    ]
    top = MOUND_AT + MOUND_HEIGHT - 0.02
    peak = rosette((0, 0, top), 0.09, 0.12, CREAM, ridges=10)
    return Node(
        "CreamPie", standing([crust(), mound, peak] + dollops + cherry((0, 0, top + 0.14), 0.035))
    )
