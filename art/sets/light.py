"""The still light of a set, baked into its vertex colours on top of the occlusion: a soft wrap
light from the window side (upper left, in front), warming what faces it and cooling what turns
away toward plum, and a pool of daylight on the wall round the window. The game lights the set
again at run time; this is the part that does not move, so it is kept gentle."""

import numpy as np

from kit.color import OCCLUSION_TINT
from kit.part import unit
from kit.surface import Surface

# Toward the light in the stage frame: from the upper left and from in front.
KEY = unit([-0.55, -0.45, 0.7])
SUN_WARMTH = np.array([1.0, 0.96, 0.88])
# How much the wrap light may lift or lower a colour.
KEY_STRENGTH = 0.16
POOL_STRENGTH = 0.12
# Unlit skies and printed marks keep their colours.
UNLIT = (Surface.FLAT, Surface.GLASS)


def wrap(normals, toward):
    """Light that wraps past the terminator: 1 facing the light, 0 only on the far side."""
    return np.clip((normals @ toward + 0.5) / 1.5, 0, 1)


def bake_light(root, window, pool_radius):
    """Bakes the key light and a daylight pool about `window` (a stage point) into every
    lit part of the tree. Parts are shaded where they stand in the stage, so nodes are
    assumed unrotated under the stage root."""
    inverse_root = np.linalg.inv(root.matrix())
    for part, placed in root.world_parts():
        if part.surface in UNLIT:
            continue
        stage = placed.vertices @ inverse_root[:3, :3].T + inverse_root[:3, 3]
        normals = placed.normals @ inverse_root[:3, :3].T
        key = wrap(normals, KEY)[:, None]
        shade = 1 + KEY_STRENGTH * (key - 0.55)
        lit = part.colors[:, :3] * shade
        # The far side cools toward plum rather than grey.
        cool = np.clip(0.55 - key, 0, 1) * 0.25
        lit = lit * (1 - cool * (1 - OCCLUSION_TINT))
        reach = np.linalg.norm(stage - np.asarray(window, dtype=float), axis=1) / pool_radius
        pool = POOL_STRENGTH * np.clip(1 - reach, 0, 1)[:, None] ** 2
        lit = lit * (1 + pool * SUN_WARMTH)
        lit = lit + (lit * SUN_WARMTH - lit) * np.clip(key - 0.5, 0, 1) * 0.3
        part.colors[:, :3] = np.clip(lit, 0, 1)
