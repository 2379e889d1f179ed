"""Things worn on the head, head-local like the head: hats and hoods, bands and bows, the
blindfold and the sleep mask, earrings, glasses and a moustache."""

import numpy as np

from kit.curves import smoothstep
from kit.part import Part, move, unit
from kit.shapes import cylinder, ellipsoid, grid_faces, lathe, torus, tube
from kit.surface import Surface
from figure.head import hit

WHITE_INK = "ffffff"


def dome(color, radius, low, high, centre=(0, 0.1), squash=0.95, segments=26):
    """A rounded crown from a rim at height `low` to its top at `high`."""
    a = np.linspace(0, np.pi / 2, 7)
    profile = [(0, low)] + [(radius * np.cos(t), low + (high - low) * np.sin(t)) for t in a]
    body = lathe(profile, color, segments=segments)
    return move([body], (centre[0], centre[1], 0), scale=(1, squash, 1))[0]


def beanie(color, band_color, pompom):
    return [move([dome(color, 0.575, 0.05, 0.72)], rotation=(-10, 0, 0))[0],
            move([torus((0, 0.1 * 0.95, 0.1), 0.565, 0.075, band_color, segments=26)],
                 rotation=(-10, 0, 0), scale=(1, 0.95, 1))[0],
            ellipsoid((0, 0.0, 0.8), 0.13, pompom, segments=12)]


def sun_hat(color, ribbon):
    brim = lathe([(0, 0.02), (1.02, -0.02), (1.05, 0.01), (0.98, 0.04), (0, 0.05)], color,
                 segments=32)
    crown = dome(color, 0.5, 0.0, 0.38, centre=(0, 0), squash=1.0)
    band = torus((0, 0, 0.08), 0.5, 0.05, ribbon, segments=26)
    return move([brim, crown, band], (0, 0.08, 0.4), (-8, 0, 0))


def beret(color):
    return move([ellipsoid((0, 0, 0), (0.62, 0.58, 0.16), color, segments=22),
                 cylinder((0, 0, 0.12), 0.035, 0.07, color, segments=8)],
                (0.06, 0.1, 0.52), (0, 16, 0))


def chef_hat(color="ffffff"):
    band = cylinder((0, 0, 0), 0.53, 0.26, color, bevel=0.05, segments=24)
    lobes = [ellipsoid((0, 0, 0.55), (0.58, 0.55, 0.36), color, segments=20)]
    lobes += [ellipsoid((0.32 * np.cos(a), 0.3 * np.sin(a), 0.52), 0.27, color, segments=12)
              for a in np.linspace(0, 2 * np.pi, 5, endpoint=False)]
    return move([band] + lobes, (0, 0.1, 0.28), (-6, 0, 0), (1, 0.95, 1))


def cap(color, visor_color):
    crown = dome(color, 0.555, 0.12, 0.64)
    visor = move([ellipsoid((0, 0, 0), (0.34, 0.3, 0.028), visor_color, segments=18)],
                 (0, -0.6, 0.18), (-12, 0, 0))[0]
    visor.vertices[:, 1] = np.minimum(visor.vertices[:, 1], -0.36)
    button = ellipsoid((0, 0.1, 0.66), 0.05, color, segments=8)
    return [move([crown], rotation=(-6, 0, 0))[0], visor, button]


def cat_hood(color, inner):
    hood = ellipsoid((0, 0.2, 0.1), (0.62, 0.54, 0.64), color, segments=28)
    rim = move([torus((0, 0, 0), 0.47, 0.07, inner, segments=26)], (0, -0.24, 0.02),
               (78, 0, 0), (1, 1, 1.12))[0]
    ears = []
    for s in (-1, 1):
        ear = lathe([(0, 0), (0.15, 0), (0.02, 0.24), (0, 0.25)], color, segments=10)
        ears.append(move([ear], (s * 0.32, 0.12, 0.56), (-6, s * 26, 0))[0])
        tip = lathe([(0, 0), (0.085, 0), (0.01, 0.15), (0, 0.155)], inner, segments=8)
        ears.append(move([tip], (s * 0.31, 0.07, 0.59), (-8, s * 26, 0))[0])
    return [hood, rim] + ears


def bow_band(band_color, bow_color):
    arc = [(s * 0.5 * np.sin(t), 0.05, 0.05 + 0.55 * np.cos(t) ** 0.8) for s, t in
           [(1, v) for v in np.linspace(-1.35, 1.35, 9)]]
    band = tube(arc, 0.032, band_color, Surface.GLOSSY, segments=8, samples=20)
    bow = [ellipsoid((0.22 * s, 0, 0), (0.2, 0.07, 0.13), bow_color, Surface.GLOSSY, 12)
           for s in (-1, 1)] + [ellipsoid((0, 0, 0), 0.07, bow_color, Surface.GLOSSY, 10)]
    return [band] + move(bow, (0.32, -0.05, 0.52), (10, 30, -30))


def earrings(color="ffc83a"):
    return [move([torus((0, 0, 0), 0.058, 0.014, color, Surface.GLOSSY, 10, 5, occlusion=0)],
                 (s * 0.52, -0.075, -0.27), (90, 0, s * 25))[0] for s in (-1, 1)]


def band_on_face(head, color, low, high, depth, columns=31, rows=7):
    """A band round the head between two heights (head-local z at the middle of the face,
    lowered toward the temples), standing `depth` off the skin: a blindfold, a sleep mask."""
    a, t = np.meshgrid(np.linspace(-1.9, 1.9, columns), np.linspace(np.pi, 0, rows))
    rows, columns = a.shape
    z_low = low + 0.06 * np.exp(-(a / 0.2) ** 2) + 0.09 * smoothstep(0.7, 1.5, abs(a))
    z_high = high - 0.05 * smoothstep(0.7, 1.5, abs(a))
    z = (z_low + z_high) / 2 + (z_high - z_low) / 2 * np.cos(t)
    origins = np.c_[np.zeros(z.size), np.zeros(z.size), z.ravel()]
    rays = np.c_[np.sin(a).ravel(), -np.cos(a).ravel(), np.zeros(z.size)]
    points, normals = hit(head, origins, rays)
    puff = depth * np.sin(t).ravel() ** 0.5
    shell = Part(points + normals * puff[:, None], grid_faces(rows, columns), color,
                 Surface.MATTE, unit(normals + np.outer(np.cos(t).ravel() ** 3, (0, 0, 1))), 0.5)
    return shell, points, normals


def painted_eyes(head, shell_points, shell_normals, lift, centre_z):
    """Closed eyes and lashes drawn in white on a mask."""
    out = []

    def on_mask(x, z):
        origins = np.c_[x, np.full(len(x), -0.08), z]
        p, n = hit(head, origins, np.tile([0, -1.0, 0], (len(x), 1)))
        return p - np.array([0, lift, 0])
    for s in (-1, 1):
        t = np.linspace(-1, 1, 7)
        out.append(tube(on_mask(s * 0.2 + 0.09 * t, centre_z + 0.05 * t * t), 0.012, WHITE_INK,
                        Surface.INK, segments=5, samples=9, occlusion=0))
        for u in (-0.6, 0, 0.6):
            x = s * 0.2 + np.array([0.09, 0.125]) * u
            z = centre_z + 0.05 * u * u - np.array([0, 0.04])
            out.append(tube(on_mask(x, z), 0.009, WHITE_INK, Surface.INK, segments=4, samples=2,
                            occlusion=0))
    return out


def blindfold(head, color="8d62e8", trim="e9dcff"):
    shell, _, _ = band_on_face(head, color, -0.155, 0.15, 0.045)
    grid = shell.vertices.reshape(7, 31, 3)
    out = [shell]
    out += [tube(grid[r, ::2], 0.014, trim, segments=4, samples=20, occlusion=0) for r in (1, 5)]
    out += painted_eyes(head, None, None, 0.05, -0.015)
    return out


def sleep_mask(head, color="9fd6ff", trim="ffffff"):
    """A sleep mask pushed up onto the forehead."""
    shell, _, _ = band_on_face(head, color, 0.2, 0.4, 0.035, rows=5)
    grid = shell.vertices.reshape(5, 31, 3)
    out = [shell, tube(grid[1, ::2], 0.012, trim, segments=4, samples=20, occlusion=0)]
    out += painted_eyes(head, None, None, 0.04, 0.31)
    return out


def glasses(frame="5b3a2e", lens="d8f0ff55"):
    out = []
    for s in (-1, 1):
        out.append(move([torus((0, 0, 0), 0.12, 0.016, frame, Surface.GLOSSY, 18, occlusion=0)],
                        (s * 0.2, -0.505, -0.03), (90, 0, -s * 8))[0])
        out.append(move([cylinder((0, 0, 0), 0.118, 0.006, lens, Surface.GLASS, bevel=0.002,
                                  segments=18, occlusion=0)], (s * 0.2, -0.51, -0.03),
                        (90, 0, -s * 8))[0])
        out.append(tube([(s * 0.32, -0.47, -0.01), (s * 0.47, -0.2, 0.0), (s * 0.5, 0.0, -0.06)],
                        0.014, frame, Surface.GLOSSY, segments=6, samples=6, occlusion=0))
    out.append(tube([(-0.08, -0.53, -0.0), (0, -0.545, 0.015), (0.08, -0.53, 0.0)], 0.013, frame,
                    Surface.GLOSSY, segments=6, samples=5, occlusion=0))
    return out


def moustache(color):
    return [tube([(s * 0.19, -0.43, -0.255), (s * 0.1, -0.47, -0.205), (s * 0.02, -0.485, -0.2)],
                 [0.02, 0.045, 0.04], color, Surface.HAIR, flatten=0.6, up=(0, -1, 0),
                 segments=10, samples=10) for s in (-1, 1)]
