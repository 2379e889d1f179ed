"""The head: a smooth rounded shape given as a distance field (a cranium, a jaw and a chin
blended together), its UV-mapped skin grid, the nose, the ears and the neck. The face strips,
the hair and the hats are all laid on this same field, so they sit on the skin exactly.

Head-local units: the origin is the head's middle, z up, the face toward -y; `place` puts
head-local shapes on the figure."""

from dataclasses import dataclass

import numpy as np

from kit.color import linear, mix
from kit.part import Part, move, unit
from kit.shapes import ellipsoid, grid_faces, tube
from kit.surface import Surface
from figure.skeleton import HEAD_CENTRE

HEAD_SCALE = 1.04
# The skin grid: columns around the head (more of them in front), rows from chin to crown.
COLUMNS, ROWS = 29, 19
# Bisection steps when a ray looks for the skin.
RAY_STEPS = 22


@dataclass(frozen=True)
class HeadShape:
    """The ellipsoids blended into a head (centres and radii, head-local), the nose and the
    skin tone."""

    jaw_radii: tuple = (0.44, 0.385, 0.34)
    chin_centre: tuple = (0, -0.19, -0.375)
    chin_radii: tuple = (0.21, 0.18, 0.15)
    nose_radii: tuple = (0.056, 0.058, 0.045)
    skin: str = "ffcba6"
    # Deeper skin: inside the ears and the nose's tip.
    skin_deep: str = "f29c80"
    neck_radius: float = 0.115


def ellipsoid_distance(p, centre, radii):
    """An ellipsoid's approximate signed distance (exact on spheres, good near the surface)."""
    radii = np.asarray(radii, dtype=float)
    return (np.linalg.norm((p - centre) / radii, axis=-1) - 1) * radii.min()


def smooth_union(a, b, k):
    h = np.maximum(k - abs(a - b), 0) / k
    return np.minimum(a, b) - h * h * k / 4


def distance(shape, p):
    """The head's signed distance at head-local points (negative inside)."""
    cranium = ellipsoid_distance(p, (0, 0, 0.05), (0.49, 0.46, 0.49))
    jaw = ellipsoid_distance(p, (0, -0.06, -0.16), shape.jaw_radii)
    chin = ellipsoid_distance(p, shape.chin_centre, shape.chin_radii)
    return smooth_union(smooth_union(cranium, jaw, 0.12), chin, 0.14)


def surface_normals(shape, points):
    step = 0.02
    grad = [distance(shape, points + e) - distance(shape, points - e) for e in np.eye(3) * step]
    return unit(np.stack(grad, axis=-1))


def hit(shape, origins, directions):
    """Where rays from inside the head (origins) along directions (one unit long at most)
    leave the skin, and the skin's normals there."""
    low = np.zeros(len(origins))
    high = low + 1
    for _ in range(RAY_STEPS):
        middle = (low + high) / 2
        inside = distance(shape, origins + directions * middle[:, None]) < 0
        low = np.where(inside, middle, low)
        high = np.where(inside, high, middle)
    points = origins + directions * low[:, None]
    return points, surface_normals(shape, points)


def grid_angles():
    """Longitude (0 at the face) and latitude of the skin grid; the columns crowd in front
    where the face strips need them."""
    a = np.linspace(-1, 1, COLUMNS)
    longitude = np.pi * (0.55 * a + 0.45 * a**3)
    latitude = np.linspace(-np.pi / 2, np.pi / 2, ROWS)
    return a, longitude, latitude


def direction(longitude, latitude):
    return np.stack([np.sin(longitude) * np.cos(latitude), -np.cos(longitude) * np.cos(latitude),
                     np.sin(latitude)], axis=-1)


def skin_grid(shape):
    """The head's skin with its UV map: u runs once around (0.5 in the middle of the face),
    v from the chin's underside (0) to the crown (1). Returns the part and its UVs."""
    a, longitude, latitude = grid_angles()
    lon, lat = np.meshgrid(longitude, latitude)
    aa, _ = np.meshgrid(a, latitude)
    rays = direction(lon, lat).reshape(-1, 3)
    points, normals = hit(shape, np.zeros_like(rays), rays)
    uv = np.c_[aa.ravel() * 0.5 + 0.5, lat.ravel() / np.pi + 0.5]
    part = Part(points, grid_faces(ROWS, COLUMNS), "ffffff", Surface.SKIN, normals, 0.8)
    return part, uv


def uv_to_points(shape, uv):
    """The head-local skin points of UV coordinates (for painting the textures in 3D)."""
    a = uv[:, 0] * 2 - 1
    longitude = np.pi * (0.55 * a + 0.45 * a**3)
    latitude = (uv[:, 1] - 0.5) * np.pi
    rays = direction(longitude, latitude)
    points, _ = hit(shape, np.zeros_like(rays), rays)
    return points


# Parts of the head that carry the skin's texture but lie off the grid (nose, ears, neck) read
# it here: under the chin, plain skin in the normal look, red in the hot one.
PLAIN_SKIN_UV = (0.5, 0.03)


def relative(color, skin):
    """The vertex colour that turns the skin texture into `color`: the textured parts of the
    head are painted by the texture times their vertex colour."""
    return np.append(linear(color)[:3] / linear(skin)[:3], 1.0)


def nose(shape):
    color = relative(mix(shape.skin, "f88f78", 0.5)[:3], shape.skin)
    return ellipsoid((0, -0.452, -0.155), shape.nose_radii, color, Surface.SKIN, 10, occlusion=0)


def ears(shape):
    out = []
    for s in (-1, 1):
        outer = ellipsoid((0, 0, 0), (0.085, 0.055, 0.11), "ffffff", Surface.SKIN, 10,
                          occlusion=0.5)
        inner = ellipsoid((0, -0.045, 0), (0.042, 0.02, 0.062),
                          relative(shape.skin_deep, shape.skin), Surface.SKIN, 6,
                          occlusion=0)
        out += move([outer, inner], (s * 0.505, -0.04, -0.11), (0, s * 15, -s * 15))
    return out


def place(parts):
    """Head-local parts moved onto the figure (scaled and lifted onto the neck)."""
    return move(parts, (0, 0, HEAD_CENTRE), scale=HEAD_SCALE)


def place_point(point):
    return np.asarray(point, dtype=float) * HEAD_SCALE + (0, 0, HEAD_CENTRE)


def to_head_local(points):
    return (np.asarray(points, dtype=float) - (0, 0, HEAD_CENTRE)) / HEAD_SCALE


def neck(shape):
    return tube([(0, 0, 2.75), (0, 0, 3.15)], shape.neck_radius, "ffffff", Surface.SKIN,
                samples=3, segments=10)
