"""Clothes: tops, sleeves, cuffs and collars, trousers, skirts and bare legs, shoes and socks,
each a Piece in model space on the rest pose. Sleeves are kept apart from the body they sit
on: each starts in a ball round its shoulder joint, so a raised arm turns in its socket and
never opens a seam."""

import numpy as np

from kit.part import move, unit
from kit.curves import catmull_rom
from kit.shapes import cylinder, ellipsoid, lathe, loft, rounded_box, slab, torus, tube
from kit.surface import Surface
from figure import weights
from figure.piece import Fuse, Piece
from figure.skeleton import SIDES, arm_joints, leg_joints

# Bodies under the clothes: the lathe profile (radius, height) of the torso and its depth.
TORSOS = {
    "girl": ([(0, 1.82), (0.3, 1.84), (0.35, 1.98), (0.33, 2.2), (0.37, 2.5), (0.31, 2.74),
              (0.14, 2.87), (0, 2.88)], 0.76),
    "boy": ([(0, 1.66), (0.38, 1.68), (0.43, 1.85), (0.42, 2.2), (0.45, 2.52), (0.38, 2.76),
             (0.16, 2.9), (0, 2.9)], 0.76),
    "father": ([(0, 1.66), (0.4, 1.68), (0.47, 1.9), (0.5, 2.15), (0.47, 2.45), (0.4, 2.74),
                (0.16, 2.9), (0, 2.9)], 0.84),
}
ARM_THICKNESS = {"girl": 1.0, "boy": 1.13, "father": 1.12}
SLEEVE_FUSE = Fuse(0.02, 10, 270)
LEGS_FUSE = Fuse(0.022, 20, 820)
SHOE_FUSE = Fuse(0.018, 6, 260)


def torso_profile(wearer, hem=None, loose=0.0):
    """The wearer's torso outline loosened, cut off at the hem (a crop top) or carried on past
    the hips, flaring as it goes (a parka)."""
    profile, depth = TORSOS[wearer.kind]
    rim = [(r + loose, z) for r, z in profile[1:-1]]
    bottom = rim[0][1]
    if hem is not None and hem < bottom:
        start = rim[0][0]
        rim = [(start + (bottom - z) * 0.18, z) for z in (hem, (hem + bottom) / 2)] + rim
    elif hem is not None:
        heights, radii = [z for _, z in rim], [r for r, _ in rim]
        rim = [(np.interp(hem, heights, radii), hem)] + [(r, z) for r, z in rim if z > hem + 0.02]
    return [(0, rim[0][1])] + rim + [(0, profile[-1][1])], depth


def top(wearer, color, hem=None, loose=0.0, extras=(), rule=weights.torso, triangles=680):
    """A top's body: the torso lathe, with any extra shapes (pockets, bibs) fused into it."""
    profile, depth = torso_profile(wearer, hem, loose)
    body = lathe(profile, color, smooth=24, segments=24)
    body = move([body], scale=(1, depth, 1))[0]
    return Piece([body, *extras], rule, Fuse(0.02, 14, triangles))


def arm_path(wearer, side, end=1.0):
    """Points down one arm from the shoulder joint: to the wrist (end 1) or part of the way
    (0.5 is the elbow)."""
    shoulder, elbow, wrist, _, _ = arm_joints(wearer.build, side)
    a = unit(wrist - elbow)
    if end >= 1:
        return [shoulder, shoulder * 0.5 + elbow * 0.5, elbow,
                elbow * 0.5 + wrist * 0.5 - a * 0.08, wrist - a * 0.15]
    joints = [shoulder, elbow, wrist]

    def at(t):
        k = min(int(t * 2), 1)
        return joints[k] + (joints[k + 1] - joints[k]) * (t * 2 - k)
    return [at(t) for t in np.linspace(0, end, 3)]


def sleeve(wearer, side, color, end=1.0, puff=1.0, radii=(0.135, 0.13, 0.128, 0.135, 0.122)):
    """A sleeve from a ball round the shoulder down the arm (end 1: to the wrist, 0.35: a
    short sleeve)."""
    k = ARM_THICKNESS[wearer.kind]
    path = arm_path(wearer, side, end)
    r = np.array(radii[: len(path)]) * k
    if end < 1:
        r = np.linspace(radii[0], radii[1] * 1.12, len(path)) * k
    shoulder = path[0]
    shapes = [tube(path, r, color, segments=14, samples=20,
                   up=np.cross(path[1] - path[0], (0, 1, 0)) + 1e-3),
              ellipsoid(shoulder, 0.15 * k * puff, color, segments=16)]
    return Piece(shapes, weights.sleeve(side), SLEEVE_FUSE)


def bare_arm(wearer, side):
    """Skin from the shoulder to the wrist, under a short sleeve or none."""
    k = ARM_THICKNESS[wearer.kind]
    path = arm_path(wearer, side)
    shapes = [tube(path, np.array([0.11, 0.1, 0.092, 0.088, 0.078]) * k, wearer.skin,
                   Surface.SKIN, segments=12, samples=18),
              ellipsoid(path[0], 0.118 * k, wearer.skin, Surface.SKIN, segments=14)]
    return Piece(shapes, weights.sleeve(side), Fuse(0.018, 8, 300))


def ring(base, radius, height, color, segments=12):
    """A short round band standing on `base`, its rims softened: cheaper than a cylinder."""
    profile = [(0, 0), (radius * 0.88, 0), (radius, height * 0.22), (radius, height * 0.78),
               (radius * 0.88, height), (0, height)]
    return move([lathe(profile, color, segments=segments)], base)[0]


def cuff(wearer, side, color, length=0.11, radius=0.108):
    """A band round the wrist, along the forearm."""
    _, elbow, wrist, _, _ = arm_joints(wearer.build, side)
    a = unit(wrist - elbow)
    k = ARM_THICKNESS[wearer.kind]
    band = ring((0, 0, -length), radius * k, length, color)
    frame = np.c_[unit(np.cross(a, (0, 1, 0))), np.cross(a, unit(np.cross(a, (0, 1, 0)))), a]
    frame[:, 1] = np.cross(frame[:, 2], frame[:, 0])
    return Piece([band.transformed(frame, wrist)], weights.sleeve(side))


def sleeves(wearer, color, cuff_color=None, end=1.0, puff=1.0):
    """Both sleeves (with bare arms under short ones) and their cuffs."""
    out = []
    for side in SIDES:
        out.append(sleeve(wearer, side, color, end, puff))
        if end < 1:
            out.append(bare_arm(wearer, side))
        elif cuff_color:
            out.append(cuff(wearer, side, cuff_color))
    return out


def collar(color, radius=0.14, thickness=0.055, height=2.87, tilt=0.0, depth=0.0):
    return Piece([move([torus((0, 0, 0), radius, thickness, color, segments=16, ring_segments=6)],
                       (0, depth, height), (tilt, 0, 0))[0]], weights.torso)


def hood(color, height=2.87):
    """A hood lying down round the neck and the upper back."""
    return Piece([move([torus((0, 0, 0), 0.23, 0.095, color, segments=20)], (0, 0.04, height),
                       (16, 0, 0))[0]], weights.torso)


def band(color, radius, thickness, height, scale=(1, 0.76, 1)):
    """A ring round the body (a belt, a waistband, a hem)."""
    return Piece([move([torus((0, 0, 0), radius, thickness, color, segments=18, ring_segments=6)],
                       (0, 0, height), scale=scale)[0]], weights.torso)


def badge(outline, color, centre, size, depth=0.22):
    """A puffy shape sewn on the front (a heart, a star)."""
    return Piece([slab(outline, depth, color, occlusion=0.3).transformed(np.eye(3) * size,
                                                                          centre)], weights.torso)


def trousers(wearer, color, cuff_color=None, end=0.48, waist=True, radii=(0.21, 0.165, 0.145)):
    """Hips and two legs down to `end` (0.48: the ankles; 1.3: shorts), one fused skin."""
    shapes = [ellipsoid((0, 0, 1.8), (0.37, 0.27, 0.3), color, segments=18)]
    for side in SIDES:
        hip, knee, _ = leg_joints(wearer.build, side)
        s = SIDES[side]
        bottom = (s * (wearer.build.hip + 0.04), 0, end)
        middle = knee if end < knee[2] else (np.asarray(hip) + bottom) / 2
        shapes.append(tube([(s * wearer.build.hip, 0, 1.75), middle, bottom], list(radii),
                           color, segments=14))
    if waist and wearer.kind == "girl":
        shapes.append(cylinder((0, 0, 1.74), 0.372, 0.36, color, bevel=0.08, segments=24))
    pieces = [Piece(shapes, weights.legs, LEGS_FUSE)]
    if cuff_color:
        for side, s in SIDES.items():
            band = ring((s * (wearer.build.hip + 0.04), 0, end - 0.12), 0.168, 0.13, cuff_color)
            pieces.append(Piece([band], weights.legs))
    return pieces


def bare_legs(wearer, top=1.75, bottom=0.3):
    shapes = []
    for side, s in SIDES.items():
        hip, knee, ankle = leg_joints(wearer.build, side)
        shapes.append(tube([(s * wearer.build.hip, 0, top), knee, (ankle[0], 0, bottom)],
                           [0.16, 0.115, 0.085], wearer.skin, Surface.SKIN, segments=12))
    return Piece(shapes, weights.legs, Fuse(0.02, 10, 520))


def skirt(color, waist=2.05, hem=1.3, flare=0.56, depth=0.86, rule=weights.skirt, ruffle=0.0):
    """A skirt flaring from the waist to the hem; `ruffle` waves its hem."""
    profile = [(0, waist), (0.36, waist), (0.38, waist - 0.12), (0.44, (waist + hem) / 2 + 0.1),
               (flare, hem + 0.05), (flare * 0.93, hem), (0, hem)]
    body = lathe(profile, color, smooth=18, segments=28)
    body = move([body], scale=(1, depth, 1))[0]
    if ruffle:
        angle = np.arctan2(body.vertices[:, 1], body.vertices[:, 0])
        low = np.clip((hem + 0.25 - body.vertices[:, 2]) / 0.25, 0, 1)
        body.vertices[:, :2] *= (1 + ruffle * low * np.cos(angle * 9))[:, None]
        body.recompute_normals()
    return Piece([body], rule, Fuse(0.02, 8, 620))


def shoe(side, color, sole="fffaf0", laces="fffaf0", skin=None, boot=0.0, flat=False):
    """A shoe on one foot: a trainer with laces, a boot (its shaft `boot` high) or a flat. Its
    body is fused; laces and the bare ankle are kept apart."""
    s = SIDES[side]
    height = 0.16 if flat else 0.215
    upper = ellipsoid((0, -0.09, 0.09), (0.165, 0.29, height), color, segments=12)
    upper.vertices[:, 2] = np.maximum(upper.vertices[:, 2], 0.02)
    body = [upper, move([ring((0, 0, 0), 0.18, 0.09, sole, segments=12)], (0, -0.09, 0),
                        scale=(1, 1.72, 1))[0]]
    if boot:
        body.append(cylinder((0, 0, 0.05), 0.16, boot, color, bevel=0.05, segments=16))
    loose = []
    if skin:
        loose.append(tube([(0, 0, 0.2), (0, 0, 0.42)], 0.09, skin, Surface.SKIN, samples=2,
                          segments=8))
    if laces and not flat and not boot:
        loose += [tube([(-0.07, y, z), (0, y - 0.008, z + 0.016), (0.07, y, z)], 0.018, laces,
                       segments=5, samples=3, round_ends=False, occlusion=0)
                  for y, z in ((-0.19, 0.287), (-0.255, 0.262))]
    out = [Piece(move(body, (s * 0.22, 0, 0), (0, 0, s * 14)), weights.foot(side))]
    if loose:
        out.append(Piece(move(loose, (s * 0.22, 0, 0), (0, 0, s * 14)), weights.foot(side)))
    return out


def shoes(**kw):
    return [piece for side in SIDES for piece in shoe(side, **kw)]


def pocket(color, centre, size, bevel=0.05):
    return rounded_box(centre, size, color, bevel=bevel)


def buttons(color, points, radius=0.03):
    return Piece([ellipsoid(p, (radius, radius * 0.5, radius), color, Surface.GLOSSY, 8,
                            occlusion=0.3) for p in points], weights.torso)


def striped_top(wearer, color, stripe, spacing=0.11, width=0.45, low=2.3, high=2.8,
                loose=0.0, segments=18):
    """A top with crisp horizontal stripes: an unfused lathe with rings at both edges of
    every stripe, each edge doubled a hair apart so the colour changes at once."""
    profile, depth = torso_profile(wearer, None, loose)
    outline = catmull_rom(profile, 48)
    order = np.argsort(outline[:, 1])
    starts = np.arange(low, high, spacing)
    edges = np.r_[starts, starts + spacing * width]

    def striped(z):
        return bool(np.any((starts <= z + 1e-6) & (z < starts + spacing * width - 1e-6)))
    heights = np.linspace(outline[0][1] + 0.001, outline[-1][1] - 0.001, 14)
    rows = []
    for z in sorted(set(np.round(np.r_[heights, edges, edges - 0.002], 4))):
        r = np.interp(z, outline[order, 1], outline[order, 0])
        rows.append((r, z, striped(z)))
    rows = [(0.0, outline[0][1], False)] + rows + [(0.0, outline[-1][1], False)]
    a = np.linspace(0, 2 * np.pi, segments, endpoint=False)
    grid = np.array([[(r * np.cos(t), r * np.sin(t) * depth, z) for t in a] for r, z, _ in rows])
    body = loft(grid, color)
    on = np.zeros(len(body.vertices))
    for _, z, painted in rows:
        if painted:
            on[np.isclose(body.vertices[:, 2], z, atol=1e-6)] = 1.0
    body.tint(stripe, on)
    return Piece([body], weights.torso)


def bib(color, strap):
    """The front of dungarees: a bib on the chest and straps over the shoulders."""
    front = rounded_box((0, -0.27, 2.3), (0.44, 0.07, 0.42), color, bevel=0.03)
    straps = [tube([(s * 0.17, -0.27, 2.48), (s * 0.22, -0.2, 2.74), (s * 0.2, 0.1, 2.76),
                    (s * 0.16, 0.25, 2.4)], 0.035, strap, segments=6, samples=10)
              for s in (-1, 1)]
    studs = [ellipsoid((s * 0.17, -0.31, 2.47), 0.03, "ffd23c", Surface.GLOSSY, 8, occlusion=0)
             for s in (-1, 1)]
    return Piece([front] + straps + studs, weights.torso)


def apron(color, tie):
    """An apron from the chest to the knees, tied at the waist and round the neck."""
    front = rounded_box((0, -0.31, 1.85), (0.58, 0.05, 1.15), color, bevel=0.025)
    strings = [tube([(s * 0.28, -0.3, 2.05), (s * 0.38, -0.05, 2.05), (s * 0.3, 0.22, 2.05)],
                    0.025, tie, segments=6, samples=8) for s in (-1, 1)]
    neck = tube([(-0.24, -0.3, 2.42), (-0.14, -0.1, 2.86), (0.14, -0.1, 2.86),
                 (0.24, -0.3, 2.42)], 0.025, tie, segments=6, samples=12)
    return Piece([front, neck] + strings, weights.coat)


def scarf(color, tip):
    """A thick knitted scarf round the neck with one end hanging down the front."""
    wrap = move([torus((0, 0, 0), 0.2, 0.1, color, segments=18, ring_segments=8)],
                (0, 0, 2.84), scale=(1, 0.9, 1))[0]
    end = tube([(0.12, -0.2, 2.8), (0.16, -0.33, 2.5), (0.15, -0.35, 2.2)], [0.09, 0.08, 0.075],
               color, flatten=0.45, up=(0, -1, 0), segments=10, samples=8)
    fringe = tube([(0.15, -0.35, 2.2), (0.15, -0.36, 2.12)], 0.08, tip, flatten=0.4,
                  up=(0, -1, 0), segments=10, samples=2)
    return Piece([wrap, end, fringe], weights.torso)


def zip_line(color, bottom=1.85, top=2.85, depth=0.29):
    return Piece([tube([(0, -depth, bottom), (0, -depth - 0.02, (bottom + top) / 2),
                        (0, -depth + 0.02, top)], 0.014, color, segments=5, samples=8,
                       occlusion=0.2)], weights.torso)


def side_stripes(piece, color, width=0.05):
    """A stripe down the outside of each leg, painted once the piece is fused."""
    def paint(part):
        x, y = part.vertices[:, 0], part.vertices[:, 1]
        outside = (abs(x) > 0.3) & (abs(y) < width * 2.4) & (part.vertices[:, 2] < 1.7)
        part.tint(color, outside.astype(float))
    piece.paint.append(paint)
    return piece

