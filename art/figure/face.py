"""The face: thin coloured strips laid on the head's skin (eye whites, irises, pupils and
their glints, lids and lashes, brows, the mouth with lips, teeth and tongue, tears, dimples,
and a skin-toned flush that only the disgusted look pushes out). Every look is made of the
same strips with the same vertices, so each feeling is a morph target of one mesh.

A look is a FaceShape: numbers for the lids, the gaze, the brows and the mouth. The strips are
grids in the head's x-z plane, projected forward onto the skin and lifted off it by a small
offset each, so the later ones lie on top."""

from dataclasses import dataclass, field, replace

import numpy as np

from kit.curves import catmull_rom, smoothstep
from kit.part import Part, unit
from kit.shapes import grid_faces
from kit.surface import Surface
from figure.head import distance, hit

DARK = "3b1f24"
TEAR = "8fdcff"
GUM = "6b1a2c"
TONGUE = "ff7b88"
TONGUE_TIP = "ff7b8c"
TONGUE_DEEP = "d9465f"
DISGUST_GREEN = "9fd06a"
BLUSH = "ff7078"
# How far the flush hides under the skin when it is not shown, and how far it stands off it.
FLUSH_HIDDEN, FLUSH_SHOWN = -0.02, 0.004
# Every strip above the flush stands this much further off the skin.
LIFT = 0.004
# Strips are cast forward from inside the head, so every ray leaves through the face.
RAY_START = 0.2


@dataclass(frozen=True)
class EyeShape:
    """One eye and its brow. Heights are head-local z from the eye's middle line."""

    top: float = 0.112  # the upper lid's height at the middle
    bottom: float = 0.097  # the lower lid's depth at the middle
    lid: float = 1.0  # a flat cap on the upper lid (droop), 1 is none
    lid_tilt: float = 0.0  # the cap's slope across the eye
    squint: bool = False  # shut tight as > <
    gaze_x: float = 0.0
    gaze_z: float = 0.0
    iris: float = 1.0  # the iris's size
    brow_height: float = 0.012
    brow_tilt: float = 0.012  # the inner end's rise over the outer one's
    brow_arch: float = 0.028


@dataclass(frozen=True)
class FaceShape:
    eye: EyeShape = field(default_factory=EyeShape)
    # Overrides for the eye on the viewer's left (-x, the figure's right) and right.
    viewer_left: dict = field(default_factory=dict)
    viewer_right: dict = field(default_factory=dict)
    mouth_width: float = 0.13
    smile: float = 0.055  # corners up (below zero: down)
    mouth_top: float = 0.0  # how far the mouth opens above its middle line
    mouth_bottom: float = 0.0  # and below it
    skew: float = 0.0  # one corner higher than the other
    teeth: float = 0.0
    tongue: float = 0.0  # the tongue inside the open mouth
    tongue_out: float = 0.0
    pucker: float = 0.0  # lips pushed out in a little round
    tears: float = 0.0
    flush: float = 0.0  # 1 shows the disgusted green
    blush: float = 0.0  # 1 shows rosy cheeks over the texture's own


@dataclass(frozen=True)
class FaceStyle:
    """What makes a character's face its own."""

    eye_width: float = 0.118
    eye_scale: float = 1.0
    iris_ring: str = "17453f"
    iris: str = "4fcf9f"
    iris_deep: str = "14554f"
    brow: str = "7d2f1c"
    brow_radii: tuple = (0.016, 0.018, 0.008)
    lash_radii: tuple = (0.005, 0.014, 0.019, 0.017)
    lashes: bool = True  # the two flicks at the outer corners
    mouth_height: float = -0.268
    lips: str = "f0697a"
    lip_below: float = 0.024  # how full the lower lip is
    lip_above: float = 0.013
    dimple: str = "d98a68"
    skin: str = "ffcba6"


class Strips:
    """Collects strips projected on one head shape."""

    def __init__(self, head):
        self.head = head
        self.parts = []

    def decal(self, x, z, color, offset, surface=Surface.INK, along_normal=False):
        """A grid of head-local (x, z) points, carried forward onto the skin and lifted off it
        by `offset` (forward, or along the skin's normal for patches reaching its sides)."""
        x, z = np.asarray(x, dtype=float), np.asarray(z, dtype=float)
        origins = np.c_[x.ravel(), np.full(x.size, RAY_START), z.ravel()]
        points, normals = hit(self.head, origins, np.tile([0, -1.0, 0], (x.size, 1)))
        # A ray that starts outside the head (a patch's far corner) finds no skin: that
        # point is tucked away inside instead.
        missed = distance(self.head, origins) >= 0
        points[missed] *= 0.5
        lift = np.ravel(offset) + (LIFT if surface != Surface.SKIN else 0.0)
        if along_normal:
            points += normals * lift[:, None]
        else:
            points[:, 1] -= lift
        part = Part(points, grid_faces(*x.shape), color, surface, normals, 0)
        self.parts.append(part)
        return part

    def strip(self, x, low, high, color, offset, rows=3, surface=Surface.INK):
        """A band over the points x, from the curve `low` up to the curve `high`."""
        t = np.linspace(0, 1, rows)[:, None]
        x = np.asarray(x, dtype=float)
        low = np.asarray(low, dtype=float)
        high = np.maximum(high, low)
        return self.decal(x + 0 * t, low + (high - low) * t, color, offset, surface)

    def disc(self, cx, cz, a, b, color, offset, low=None, high=None, count=11, rows=3,
             surface=Surface.INK):
        """An ellipse of half-width a and half-height b, cut to lie between two curves."""
        t = np.linspace(np.pi, 0, count)
        x = cx + a * np.cos(t)
        floor = low(x) if low else -9
        ceiling = high(x) if high else 9
        return self.strip(x, np.clip(cz - b * np.sin(t), floor, ceiling),
                          np.clip(cz + b * np.sin(t), floor, ceiling), color, offset, rows, surface)

    def line(self, x, z, radii, color, offset, surface=Surface.INK):
        """A stroke along a polyline, as thick as the radii (spread along it), with tapered
        ends."""
        p = np.c_[x, z]
        tangent = unit(np.gradient(p, axis=0))
        r = catmull_rom(np.asarray(radii, dtype=float), len(p))
        reach = np.array([0.95, 0.6])[:, None]
        p = np.r_[p[0] - tangent[0] * r[0] * reach, p, (p[-1] + tangent[-1] * r[-1] * reach)[::-1]]
        r = np.r_[r[0] * np.array([0.3, 0.8]), r, r[-1] * np.array([0.8, 0.3])]
        tangent = np.r_[[tangent[0]] * 2, tangent, [tangent[-1]] * 2]
        t = np.array([-1.0, 1.0])[:, None]
        return self.decal(p[:, 0] - tangent[:, 1] * r * t, p[:, 1] + tangent[:, 0] * r * t, color,
                          offset, surface)


def eye(strips, style, shape, side):
    """One eye, its lashes and its brow; `side` is -1 on the viewer's left."""
    s = side
    cx, cz = s * 0.2, -0.035
    a = style.eye_width
    k = style.eye_scale

    def across(x):
        return np.clip((x - cx) / a, -1, 1)

    def rise(x):
        return np.sqrt(1 - across(x) ** 2)

    def low(x):
        return cz + s * across(x) * 0.01 - k * shape.bottom * rise(x)

    def high(x):
        u = across(x)
        open_top = cz + np.minimum(s * u * 0.01 + k * shape.top * rise(x),
                                   shape.lid + shape.lid_tilt * s * u - 0.022 * u**2)
        return np.maximum(low(x), open_top)

    x = cx + a * np.cos(np.linspace(np.pi, 0, 15))
    white = strips.strip(x, low(x), high(x), "ffffff", 0.004, 4)
    white.tint("c9bfd8", np.repeat([0, 0, 0, 0.9], 15))

    ix = cx - s * 0.012 + shape.gaze_x
    iz = cz + 0.013 + shape.gaze_z
    r = 0.086 * shape.iris * k
    inside = dict(low=low, high=high)
    strips.disc(ix, iz, r, r * 1.14, style.iris_ring, 0.007, count=13, **inside)
    iris = strips.disc(ix, iz, r * 0.87, r * 1.01, style.iris, 0.009, count=13, **inside)
    iris.tint(style.iris_deep, smoothstep(iz - r, iz + r * 0.4, iris.vertices[:, 2]))
    strips.disc(ix, iz + 0.005, r * 0.52, r * 0.6, "1c1016", 0.011, **inside)
    drooped = 0.018 if shape.lid < 0.07 else 0.0
    strips.disc(ix - r * 0.4, iz + r * 0.42 - drooped, r * 0.29, r * 0.31, "ffffff", 0.013,
                rows=2, surface=Surface.FLAT, **inside)
    strips.disc(ix + r * 0.42, iz - r * 0.45, r * 0.13, r * 0.13, "ffffff", 0.013, count=7, rows=2,
                surface=Surface.FLAT, **inside)

    lash_x = x[::s]
    lash_z = high(lash_x) + 0.004
    if shape.squint:
        t = np.linspace(-1, 1, 15)
        lash_x = cx + s * (-0.08 + 0.17 * np.sqrt(t * t + 0.004))
        lash_z = cz + 0.062 * t + 0.01
    strips.line(lash_x, lash_z, (0.015, 0.017, 0.015) if shape.squint else style.lash_radii, DARK,
                0.016)
    if style.lashes:
        flick = 0.02 if shape.squint else 1.0
        for j, dx, dz in ((13, 0.052, 0.03), (11, 0.042, 0.042)):
            t = np.linspace(0, 1, 4)
            strips.line(lash_x[j] + s * dx * t * flick, lash_z[j] + dz * t * t * flick,
                        (0.015, 0.01, 0.003), DARK, 0.016)

    t = np.linspace(-1, 1, 9)
    brow_z = (0.17 + shape.brow_height - shape.brow_tilt * t + shape.brow_arch * (1 - t * t)
              - 0.012)
    strips.line(cx + s * (t * 0.1 + 0.005), brow_z, style.brow_radii, style.brow, 0.018)


def tear(strips, side, size):
    t = np.linspace(np.pi, 0, 9)
    g = size + 0.001
    drop = strips.strip(side * 0.285 + 0.036 * np.cos(t) * g, -0.21 - 0.036 * np.sin(t) * g,
                        -0.21 + 0.085 * (1 - abs(np.cos(t))) ** 1.2 * g, TEAR, 0.02)
    drop.tint("ffffff", np.repeat([0, 0.1, 0.7], 9))


def mouth(strips, style, shape):
    mz = style.mouth_height
    width = shape.mouth_width

    def across(x):
        return np.clip(x / width, -1, 1)

    def rise(x):
        return np.sqrt(1 - across(x) ** 2)

    def middle(x):
        return (mz + shape.smile * (across(x) ** 2 - 0.25) + shape.skew * across(x)
                - 0.03 * shape.pucker)

    def high(x):
        return middle(x) + shape.mouth_top * rise(x) + 0.003

    def low(x):
        return middle(x) - shape.mouth_bottom * rise(x) ** 1.15 - 0.003

    t = np.linspace(np.pi, 0, 19)
    x = width * np.cos(t)
    round_lips = shape.pucker * (1 + 0.1 * np.cos(2 * t) - 0.12 * np.cos(6 * t))
    strips.strip(x * (1.05 + round_lips * 0.9),
                 low(x) - (style.lip_below + 0.032 * round_lips) * rise(x) - 0.002,
                 high(x) + (style.lip_above + 0.04 * round_lips) * rise(x) + 0.002,
                 style.lips, 0.004, 5)
    strips.strip(x, low(x), high(x), GUM, 0.007, 5)
    strips.disc(0, mz - shape.mouth_bottom - 0.002, width * 0.56 * shape.tongue + 1e-4,
                0.06 * shape.tongue, TONGUE, 0.010, low, high)
    inner = x * 0.88
    strips.strip(inner, np.maximum(low(inner) + 0.005,
                                   high(inner) - 0.004 - shape.teeth * rise(inner) ** 0.4),
                 high(inner) - 0.004, "ffffff", 0.012)

    g = shape.tongue_out + 1e-3
    z0 = mz - shape.mouth_bottom * 0.55
    t = np.linspace(np.pi, 0, 11)
    out = strips.strip(0.068 * np.cos(t) * g, z0 - 0.105 * np.sin(t) ** 0.7 * g,
                       z0 + 0.016 * np.sin(t) * g, TONGUE_TIP, 0.02, 4)
    out.tint(TONGUE_DEEP, np.repeat([0, 0, 0.1, 0.8], 11))
    strips.line(np.linspace(0, 1e-3, 3), z0 - np.linspace(0.005, 0.055, 3) * g,
                (0.005 * g, 0.003 * g), TONGUE_DEEP, 0.024)

    shown = (1.0 if shape.smile > 0.03 or shape.pucker else 0.0) + 1e-3
    for s in (-1, 1):
        t = np.linspace(-1, 1, 5)
        p = shape.pucker
        strips.line(s * (width + 0.012 + 0.075 * p - 0.01 * t * t - 0.012 * t * (1 - p)),
                    middle(s * width) + 0.004 + t * (0.018 + 0.03 * p),
                    np.array([0.002, 0.006, 0.002]) * shown, style.dimple, 0.006)


def flush(strips, style, shape):
    """Skin-toned at its edges and green over the face: hidden under the skin unless the
    look is disgusted."""
    x, z = np.meshgrid(np.linspace(-0.42, 0.42, 13), np.linspace(-0.44, 0.36, 12))
    offset = FLUSH_HIDDEN + (FLUSH_SHOWN - FLUSH_HIDDEN) * shape.flush
    part = strips.decal(x, z, style.skin, np.full(x.size, offset), Surface.SKIN, True)
    px, pz = part.vertices[:, 0], part.vertices[:, 2]
    weight = 0.7 * smoothstep(-0.42, 0.12, pz) * smoothstep(0.44, 0.3, abs(px))
    weight *= smoothstep(0.42, 0.26, pz)
    part.tint(DISGUST_GREEN, weight)


def cheeks(strips, style, shape):
    """Rosy patches on both cheeks, skin-toned at their rims, hidden unless the look blushes."""
    for side in (-1, 1):
        x, z = np.meshgrid(np.linspace(-0.14, 0.14, 7) + side * 0.3, np.linspace(-0.3, -0.1, 5))
        offset = FLUSH_HIDDEN + (FLUSH_SHOWN - FLUSH_HIDDEN) * shape.blush
        part = strips.decal(x, z, style.skin, np.full(x.size, offset), Surface.SKIN, True)
        px, pz = part.vertices[:, 0] - side * 0.3, part.vertices[:, 2] + 0.2
        part.tint(BLUSH, 0.75 * np.exp(-(px / 0.085) ** 2 - (pz / 0.06) ** 2))


def face_parts(head, style, shape):
    """Every strip of one look, head-local, always in the same order and with the same
    vertices."""
    strips = Strips(head)
    flush(strips, style, shape)
    cheeks(strips, style, shape)
    for side in (-1, 1):
        own = shape.viewer_left if side < 0 else shape.viewer_right
        eye(strips, style, replace(shape.eye, **own), side)
        tear(strips, side, shape.tears)
    mouth(strips, style, shape)
    return strips.parts
