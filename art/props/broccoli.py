"""A broccoli: pale stalks branching into bumpy green florets, fused into one smooth skin."""

import numpy as np

from kit.node import Node
from kit.part import centred, move
from kit.prop import Prop, View
from kit.shapes import ellipsoid, tube
from kit.surface import Surface

PROP = Prop(
    id="broccoli",
    name="Broccoli",
    kind="fruit",
    good=False,
    quality=35,
    juice="#5fae3f",
    view=View(pitch=8),
)

SIZE = 0.3
STALK, FLORET, TIP = "a9dc62", "38a83f", "5cc24a"
# Floret clusters: (centre, radius); each is a heap of little bumps.
CLUSTERS = [
    ((-0.27, 0, 0.12), 0.13),
    ((0.27, 0, 0.12), 0.13),
    ((0, 0, 0.3), 0.14),
    ((0, -0.15, 0.13), 0.12),
    ((0, 0.14, 0.14), 0.12),
]
BUMPS = 22
# A bump is this share of its cluster, set this far out: small enough that each floret stays
# knobbly after the union is smoothed.
BUMP_SIZE, BUMP_REACH = 0.5, 0.8
VOXEL = 0.014
TRIANGLES = 1200


def build():
    # Fusing needs Blender, which only building runs in: the catalogue reads this file without.
    from kit.blender import fuse

    rng = np.random.default_rng(7)
    stalks = [
        tube(
            [(0, 0, -0.42), (0, 0, -0.2), (s * 0.22, 0, 0.1)],
            [0.13, 0.11, 0.08],
            STALK,
            segments=8,
            samples=6,
        )
        for s in (-1, 0, 1)
    ]
    bumps = []
    for centre, radius in CLUSTERS:
        for direction in rng.normal(size=(BUMPS, 3)):
            direction /= np.linalg.norm(direction)
            bumps.append(
                ellipsoid(
                    np.asarray(centre) + direction * radius * BUMP_REACH,
                    radius * BUMP_SIZE,
                    FLORET,
                    segments=8,
                )
            )
        bumps.append(ellipsoid(centre, radius * 0.85, FLORET, segments=8))
    skin = fuse(stalks + bumps, VOXEL, 2, TRIANGLES, Surface.MATTE)
    skin.tint(TIP, (skin.vertices[:, 2] - 0.25) / 0.3)
    return Node("Broccoli", centred(move([skin], scale=SIZE)))
