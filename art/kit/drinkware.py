"""Drinks and what goes with them: walls of glass or plastic with real thickness, the liquid
that fills them (a separate solid whose height is its scale, so a game can fill, drain and tint
it), straws, ice, citrus wheels and whipped cream. Profiles are (radius, height) pairs from the
bottom rim up to the lip."""

import numpy as np

from kit.clips import Move
from kit.node import Node
from kit.part import move
from kit.shapes import ellipsoid, lathe, rounded_box, tube
from kit.surface import Surface

CLEAR_GLASS = "f0fbff10"
ICE = "eefcffb0"
# A liquid stands this far inside the wall, so the two never fight for the same pixels.
LIQUID_GAP = 0.006
# Below this level a liquid is shown as nothing at all rather than as a flat disc; its
# scale then shrinks to this (a zero scale would leave the renderer no normals to turn).
EMPTY_LEVEL, VANISHED = 0.005, 1e-3


def wall_radius(profile, height):
    """The outer radius of a profile at a height (linear between its points)."""
    profile = np.asarray(profile, dtype=float)
    return np.interp(height, profile[:, 1], profile[:, 0])


def vessel(
    profile, thickness, floor, color=CLEAR_GLASS, surface=Surface.GLASS, segments=24, occlusion=0.0
):
    """A closed shell turned from an outer profile: the outer wall up to a rounded lip, down
    the inner wall (`thickness` inside) to a floor `floor` above the base."""
    outer = np.asarray(profile, dtype=float)
    lip_radius, lip_height = outer[-1]
    inner = [(max(r - thickness, 0.002), max(z, floor)) for r, z in outer[::-1] if z > floor]
    closed = (
        [(0, 0)]
        + [tuple(p) for p in outer]
        + [(lip_radius - thickness / 2, lip_height + thickness / 2)]
        + inner
        + [(wall_radius(outer, floor) - thickness, floor), (0, floor)]
    )
    return lathe(closed, color, surface, segments, occlusion=occlusion)


def liquid(
    profile,
    thickness,
    floor,
    top,
    color="ffffff",
    surface=Surface.GLOSSY,
    segments=24,
    occlusion=0.0,
):
    """The liquid that fills a vessel from its floor to `top`, in its own space: it starts at
    z = 0 (put its node at the floor) so that scaling z sets the level."""
    heights = np.linspace(floor, top, 6)
    radii = wall_radius(profile, heights) - thickness - LIQUID_GAP
    edge = 0.01
    shape = (
        [(0, 0), (radii[0] - edge, 0)]
        + list(zip(radii, heights - floor))[1:-1]
        + [(radii[-1], top - floor - edge), (radii[-1] - edge, top - floor), (0, top - floor)]
    )
    return lathe(shape, color, surface, segments, occlusion=occlusion)


def filled(profile, thickness, floor, top, level):
    """The Move of a liquid made by `liquid` with the same arguments that fills it to `level`
    (0 empty, 1 up to `top`): its height scales with the level and its width narrows to the
    wall's at its surface, so a low liquid in a flaring glass stays inside it."""
    if level < EMPTY_LEVEL:
        return Move(scale=(VANISHED, VANISHED, VANISHED))
    inside = wall_radius(profile, [floor + level * (top - floor), top]) - thickness - LIQUID_GAP
    width = min(1.0, inside[0] / inside[1])
    return Move(scale=(width, width, level))


def glass_of(
    name,
    profile,
    level,
    liquid_color,
    thickness=0.012,
    floor=0.035,
    glass=CLEAR_GLASS,
    liquid_surface=Surface.GLOSSY,
    segments=24,
):
    """A drink as a game moves it: a root node standing on z = 0 with a "Glass" and a
    "Liquid" whose node sits on the glass's floor (scale its height to drain or fill it)."""
    root = Node(name)
    root.add(Node("Glass", [vessel(profile, thickness, floor, glass, segments=segments)]))
    body = liquid(profile, thickness, floor, level, liquid_color, liquid_surface, segments)
    root.add(Node("Liquid", [body], location=(0, 0, floor)))
    return root


def straw(points, radius, color, stripe=None, stripes=0, occlusion=0.3):
    """A drinking straw along points; with a stripe colour it is banded along its length."""
    part = tube(points, radius, color, Surface.GLOSSY, segments=8, samples=16, occlusion=occlusion)
    if stripe and stripes:
        start = np.asarray(points[0], dtype=float)
        along = np.linalg.norm(part.vertices - start, axis=1)
        part.tint(stripe, (np.sin(along / along.max() * stripes * 2 * np.pi) > 0.3).astype(float))
    return part


def ice_cube(center, size, rotation=(0, 0, 0)):
    cube = rounded_box(
        (0, 0, 0),
        (size, size, size),
        ICE,
        Surface.GLASS,
        bevel=size * 0.22,
        step=size,
        occlusion=0.0,
    )
    return move([cube], center, rotation)[0]


def citrus_wheel(radius, thickness, rind, flesh, pith="fff6d8", segments=8):
    """A slice of citrus lying in the x-y plane: rind, a pale ring of pith and flesh split
    into `segments` wedges by pale lines."""
    rings = [0, 0.08, 0.3, 0.55, 0.78, 0.86, 0.9, 0.97, 1.0]
    face = [(r * radius, thickness / 2) for r in rings]
    profile = (
        face + [(radius, -thickness / 2)] + [(r * radius, -thickness / 2) for r in rings[::-1]]
    )
    wheel = lathe(profile[::-1], rind, Surface.GLOSSY, segments=segments * 4)
    v = wheel.vertices
    r = np.hypot(v[:, 0], v[:, 1]) / radius
    around = np.arctan2(v[:, 1], v[:, 0])
    cut = np.abs(v[:, 2]) > thickness / 2 - 1e-6
    wheel.tint(flesh, cut & (r < 0.87))
    wheel.tint(pith, cut & (r > 0.86) & (r < 0.93))
    wheel.tint(pith, cut & (r < 0.87) & ((np.cos(segments * around) > 0.92) | (r < 0.09)))
    return wheel


def cream_swirl(base, radius, height, color="fff8ee", turns=2.5, thickness=None, occlusion=0.35):
    """A piped swirl of whipped cream: a tube winding up and in to a peak. Its coils bury
    each other, so it takes only a little occlusion."""
    t = np.linspace(0, 1, int(turns * 8))
    a = t * turns * 2 * np.pi
    spiral = np.c_[(1 - t) * radius * np.cos(a), (1 - t) * radius * np.sin(a), t * height]
    girth = thickness or radius * 0.45
    return tube(
        spiral + np.asarray(base, dtype=float),
        girth * (1 - 0.6 * t),
        color,
        Surface.GLOSSY,
        segments=7,
        samples=len(t),
        occlusion=occlusion,
    )


def rosette(base, radius, height, color="fffaf2", ridges=7, twist=0.3, occlusion=0.5):
    """A piped rosette of cream: a plump cone with star-nozzle ridges that twist as it rises
    to a curled tip."""
    t = np.linspace(0, 1, 9)[:-1]
    # Full at the foot, narrowing ever faster to the tip.
    sides = np.c_[radius * np.sqrt(1 - t) * (1 - 0.25 * t), t * height]
    profile = np.r_[[(0, 0)], sides, [(0, height)]]
    cone = lathe(profile, color, Surface.GLOSSY, segments=ridges * 2, occlusion=occlusion)
    v = cone.vertices
    # The twist starts slowly, so the foot's ridges stand straight and no face folds over.
    share = np.clip(v[:, 2] / height, 0, 1) ** 2
    around = np.arctan2(v[:, 1], v[:, 0]) + share * twist * 2 * np.pi
    reach = np.hypot(v[:, 0], v[:, 1]) * (1 + 0.14 * np.cos(ridges * np.arctan2(v[:, 1], v[:, 0])))
    cone.vertices = np.c_[reach * np.cos(around), reach * np.sin(around), v[:, 2]]
    cone.recompute_normals()
    return move([cone], base)[0]


def cherry(center, radius=0.05, color="e01e3c", stalk="5a8a2a"):
    """A glossy cherry with a curved stalk."""
    centre = np.asarray(center, dtype=float)
    fruit = ellipsoid(centre, (radius, radius, radius * 0.9), color, Surface.GLOSSY, segments=10)
    stem = tube(
        [
            centre + (0, 0, radius * 0.7),
            centre + (radius * 0.3, 0, radius * 2),
            centre + (radius * 0.9, 0, radius * 2.8),
        ],
        radius * 0.12,
        stalk,
        segments=5,
        samples=5,
    )
    return [fruit, stem]
