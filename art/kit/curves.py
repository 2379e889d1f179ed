"""Curves and outlines: a spline through control points, easing, and the 2D outlines that
slabs are cut from."""

import numpy as np


def catmull_rom(points, count):
    """`count` points along a Catmull-Rom spline that passes through every control point, from
    the first to the last. Works on any per-point value: positions, radii, colours."""
    p = np.asarray(points, dtype=float)
    if len(p) < 2:
        raise ValueError("a spline needs at least two control points")
    padded = np.concatenate([[2 * p[0] - p[1]], p, [2 * p[-1] - p[-2]]])
    t = np.linspace(0, len(p) - 1 - 1e-9, count)
    i = t.astype(int)
    u = (t - i).reshape([-1] + [1] * (p.ndim - 1))
    a, b, c, d = padded[i], padded[i + 1], padded[i + 2], padded[i + 3]
    return 0.5 * (
        2 * b
        + (c - a) * u
        + (2 * a - 5 * b + 4 * c - d) * u**2
        + (3 * b - a - 3 * c + d) * u**3
    )


def smoothstep(edge0, edge1, x):
    t = np.clip((np.asarray(x, dtype=float) - edge0) / (edge1 - edge0), 0, 1)
    return t * t * (3 - 2 * t)


def circle(count, radius=1.0):
    """A closed outline of `count` points, counter-clockwise, starting on +x."""
    a = np.linspace(0, 2 * np.pi, count, endpoint=False)
    return np.c_[np.cos(a), np.sin(a)] * radius


def heart(count=28):
    """A heart about two units wide, point down, counter-clockwise."""
    a = np.linspace(0, 2 * np.pi, count, endpoint=False)
    x = 16 * np.sin(a) ** 3
    y = 13 * np.cos(a) - 5 * np.cos(2 * a) - 2 * np.cos(3 * a) - np.cos(4 * a) + 1
    return np.c_[x, y][::-1] / 16


def star(points, depth, samples_per_point=6):
    """A soft star of `points` rounded tips; depth 0 is a circle, 0.3 a plump star."""
    a = np.linspace(0, 2 * np.pi, points * samples_per_point, endpoint=False)
    r = 1 - depth + depth * np.cos(points * a)
    return np.c_[r * np.sin(a), r * np.cos(a)][::-1]


def rounded_rectangle(width, height, corner, samples_per_corner=4):
    """A rectangle centred on the origin with rounded corners, counter-clockwise."""
    corner = min(corner, width / 2, height / 2)
    centres = [
        (width / 2 - corner, height / 2 - corner),
        (-width / 2 + corner, height / 2 - corner),
        (-width / 2 + corner, -height / 2 + corner),
        (width / 2 - corner, -height / 2 + corner),
    ]
    outline = []
    for k, (cx, cy) in enumerate(centres):
        for a in np.linspace(k * np.pi / 2, (k + 1) * np.pi / 2, samples_per_corner):
            outline.append((cx + corner * np.cos(a), cy + corner * np.sin(a)))
    return np.array(outline)
