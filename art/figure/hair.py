"""Hair: tapered locks laid over the head (points given as longitude, latitude and a lift off
the skin), falls and tails hanging from it, buns and ties, all fused into one soft mass per
style and shaded from the roots' colour toward the ends'. Head-local, like the head."""

import numpy as np

from kit.part import move
from kit.shapes import ellipsoid, torus, tube
from kit.surface import Surface

# Hair fused per style: voxel size, smoothing passes, triangles.
VOXEL, SMOOTHING = 0.012, 4


def on_head(longitude, latitude, lift):
    """A head-local point: longitude 0 is the face and 90 the figure's left (viewer's right),
    latitude 90 the crown, lift 1 on the skin."""
    a, e = np.radians(longitude), np.radians(latitude)
    return np.array([0.51 * np.sin(a) * np.cos(e), -0.48 * np.cos(a) * np.cos(e),
                     0.51 * np.sin(e)]) * lift + (0, 0, 0.04)


def lock(points, radii, color, flatten=0.6):
    """A lock lying on the head, flattened against it."""
    return tube([on_head(*p) for p in points], radii, color, Surface.HAIR, flatten,
                center=(0, 0, 0), segments=14, samples=26)


def strand(points, radii, color, **kw):
    return tube(points, radii, color, Surface.HAIR, segments=14, samples=26, **kw)


def cap(color, centre=(0, 0.16, 0.12), radii=(0.53, 0.45, 0.5)):
    return ellipsoid(centre, radii, color, Surface.HAIR, 28)


def hairline(color):
    return lock([(-84, -5, 1), (-62, 28, 1.01), (-15, 50, 1.02), (27, 52, 1.02), (62, 30, 1.01),
                 (84, -5, 1)], 0.06, color, 0.9)


def swept_fringe(color, side=1):
    """The girl's fringe: two big locks swept to each side from a parting."""
    s = side

    def mirrored(points):
        return [(s * a, e, r) for a, e, r in points]
    return [
        lock(mirrored([(26, 56, 1.02), (-5, 49, 1.13), (-42, 33, 1.14), (-68, 8, 1.12),
                       (-80, -8, 1.08)]), [0.07, 0.15, 0.155, 0.09, 0.02], color),
        lock(mirrored([(30, 66, 1.03), (-20, 68, 1.17), (-66, 43, 1.2), (-92, 12, 1.16),
                       (-105, -15, 1.05)]), [0.08, 0.17, 0.18, 0.14, 0.04], color),
        lock(mirrored([(27, 55, 1.02), (47, 43, 1.13), (66, 22, 1.13), (78, -4, 1.08)]),
             [0.06, 0.125, 0.115, 0.025], color),
        lock(mirrored([(35, 68, 1.02), (75, 54, 1.15), (96, 22, 1.17), (108, -12, 1.05)]),
             [0.07, 0.16, 0.15, 0.05], color),
    ]


def straight_fringe(color):
    """A blunt fringe over the forehead."""
    return [lock([(a, 62, 1.04), (a * 1.05, 40, 1.12), (a * 1.1, 18, 1.1)], [0.08, 0.1, 0.05],
                 color, 0.5) for a in (-48, -24, 0, 24, 48)]


def falls(color, length=1.0, flare=1.0):
    """Hair hanging down both sides and the back; length 1 reaches the shoulders."""
    out = []
    for s in (-1, 1):
        def down(points):
            return [(s * x * (1 + (flare - 1) * max(0.0, -z)), y, z if z > 0 else z * length)
                    for x, y, z in points]
        out += [
            strand(down([(0.44, 0.16, 0.2), (0.54, 0.17, -0.15), (0.5, 0.14, -0.42),
                         (0.58, 0.1, -0.6), (0.7, 0.08, -0.58)]), [0.12, 0.165, 0.16, 0.1, 0.02],
                   color),
            strand(down([(0.3, 0.33, 0.2), (0.37, 0.38, -0.15), (0.34, 0.32, -0.46),
                         (0.42, 0.32, -0.7), (0.54, 0.3, -0.74)]), [0.15, 0.2, 0.19, 0.12, 0.02],
                   color),
            strand(down([(0.1, 0.4, 0.25), (0.13, 0.47, -0.15), (0.12, 0.4, -0.5),
                         (0.14, 0.45, -0.76)]), [0.15, 0.2, 0.19, 0.04], color),
        ]
    return out


def bob(color):
    """Chin-length hair rounding in under the jaw."""
    out = []
    for s in (-1, 1):
        out += [
            strand([(s * 0.44, 0.12, 0.2), (s * 0.55, 0.1, -0.12), (s * 0.5, 0.02, -0.36),
                    (s * 0.4, -0.02, -0.42)], [0.12, 0.16, 0.13, 0.05], color),
            strand([(s * 0.3, 0.33, 0.2), (s * 0.42, 0.38, -0.12), (s * 0.38, 0.3, -0.4),
                    (s * 0.28, 0.24, -0.46)], [0.15, 0.19, 0.15, 0.05], color),
        ]
    out.append(strand([(0, 0.42, 0.25), (0, 0.5, -0.12), (0, 0.42, -0.42)], [0.16, 0.2, 0.1],
                      color))
    return out


def bun(color, centre=(0, 0.2, 0.79), size=1.0):
    """A round bun of twisted hair."""
    c = np.asarray(centre, dtype=float)
    out = [ellipsoid(c, np.array([0.2, 0.2, 0.18]) * size, color, Surface.HAIR, 16)]
    for a in np.linspace(0, 2 * np.pi, 6, endpoint=False):
        ring = [c + size * np.array([0.1 * np.cos(a), 0.1 * np.sin(a), -0.19]),
                c + size * np.array([0.18 * np.cos(a + 0.4), 0.18 * np.sin(a + 0.4), 0.01]),
                c + size * np.array([0.04 * np.cos(a + 1), 0.04 * np.sin(a + 1), 0.14])]
        out.append(strand(ring, np.array([0.06, 0.095, 0.05]) * size, color))
    return out


def tail(color, root, path, radii):
    """A tail of hair from a root on the head along a path."""
    return [strand([root] + list(path), radii, color)]


def braid(color, points, size=0.1):
    """A plait: overlapping beads along a path, narrowing to its tip."""
    path = np.asarray(points, dtype=float)
    out = []
    t = np.linspace(0, 1, 9)
    along = np.linspace(0, 1, len(path))
    positions = np.array([np.interp(t, along, path[:, k]) for k in range(3)]).T
    for k, p in enumerate(positions):
        r = size * (1 - 0.45 * t[k])
        out.append(ellipsoid(p, (r, r * 0.9, r * 1.25), color, Surface.HAIR, 10))
    return out


def tie(color, centre, radius, rotation=(0, 0, 0), thickness=0.05):
    """A scrunchie or band round a tail or a bun (not part of the hair's fuse)."""
    return move([torus((0, 0, 0), radius, thickness, color, Surface.MATTE, 16)], centre,
                rotation)[0]


def boy_swept(color):
    """Short hair swept up and over to one side, with sideburns."""
    out = [
        cap(color, (0, 0.14, 0.15), (0.5, 0.43, 0.47)),
        lock([(-76, 12, 1), (-58, 34, 1), (-25, 46, 1), (20, 46, 1), (58, 34, 1), (76, 12, 1)],
             0.065, color, 0.9),
        ellipsoid((0, 0.2, -0.08), (0.42, 0.33, 0.3), color, Surface.HAIR, 16),
        lock([(-40, 44, 1), (-14, 46, 1.15), (20, 38, 1.2), (44, 32, 1.24), (58, 35, 1.36)],
             [0.06, 0.135, 0.145, 0.09, 0.014], color, 0.75),
        lock([(-44, 48, 1), (-24, 59, 1.2), (20, 57, 1.3), (48, 53, 1.38), (60, 56, 1.52)],
             [0.07, 0.15, 0.15, 0.09, 0.014], color, 0.75),
        lock([(-58, 52, 1), (-60, 72, 1.17), (20, 80, 1.28), (62, 76, 1.48)],
             [0.07, 0.16, 0.14, 0.014], color, 0.75),
        lock([(-100, 50, 1), (-140, 68, 1.1), (130, 64, 1.15), (100, 48, 1.26)],
             [0.08, 0.17, 0.15, 0.02], color, 0.7),
        lock([(30, 50, 1), (62, 38, 1.06), (86, 22, 1.07), (104, 2, 1.02)],
             [0.08, 0.14, 0.125, 0.04], color),
        lock([(-46, 45, 1), (-68, 34, 1.06), (-88, 19, 1.06), (-108, 0, 1.02)],
             [0.05, 0.125, 0.125, 0.04], color),
        lock([(-70, 56, 1), (-108, 40, 1.08), (-135, 10, 1.08)], [0.07, 0.15, 0.06], color),
    ]
    out += [lock([(s * 76, 32, 1), (s * 77, 8, 1.0), (s * 74, -10, 1.0)], [0.1, 0.08, 0.045],
                 color, 0.55) for s in (-1, 1)]
    return out


def receding(color):
    """An older man's hair: a bare crown, a grey fringe of hair round the back and sides."""
    out = [ellipsoid((0, 0.24, -0.05), (0.46, 0.34, 0.32), color, Surface.HAIR, 18)]
    for s in (-1, 1):
        out.append(lock([(s * 60, 30, 1), (s * 85, 20, 1.04), (s * 120, 18, 1.05),
                         (s * 160, 20, 1.04)], [0.05, 0.11, 0.12, 0.1], color, 0.7))
        out.append(lock([(s * 78, 28, 1), (s * 80, 6, 1.02), (s * 78, -8, 1.0)],
                        [0.08, 0.07, 0.04], color, 0.55))
        out.append(lock([(s * 30, 62, 1.0), (s * 48, 56, 1.05), (s * 70, 42, 1.06)],
                        [0.03, 0.07, 0.05], color, 0.6))
    return out
