"""The shapes everything is made of: lathes, ellipsoids, tori, bevelled cylinders and boxes,
tapered spline tubes, puffy slabs cut from outlines, leaves and flat quads. Each returns a Part;
sizes are in model units, z is up and the front faces -y."""

import numpy as np

from kit.curves import catmull_rom
from kit.part import Part, move, unit
from kit.surface import Surface


def grid_faces(rows, columns, wrap=False):
    """Two triangles for each cell of a rows x columns grid of vertices laid out row by row;
    with wrap the last column joins the first."""
    i, j = np.mgrid[: rows - 1, : columns - 1 + int(wrap)].reshape(2, -1)
    k = (j + 1) % columns
    a, b, c, d = i * columns + j, i * columns + k, (i + 1) * columns + k, (i + 1) * columns + j
    return np.r_[np.c_[a, b, c], np.c_[a, c, d]]


def weld(vertices, faces, digits=5):
    """Merges vertices that coincide (the poles of a lathe, the seams of a box) and drops the
    triangles that collapse."""
    keys = np.round(vertices, digits) + 0.0
    _, first, remap = np.unique(keys, axis=0, return_index=True, return_inverse=True)
    faces = remap.reshape(-1)[faces]
    keep = (
        (faces[:, 0] != faces[:, 1]) & (faces[:, 1] != faces[:, 2]) & (faces[:, 0] != faces[:, 2])
    )
    return vertices[first], faces[keep]


def loft(rings, color, surface=Surface.MATTE, occlusion=1.0):
    """A surface through rows of closed rings (rows, points, 3). Rings that shrink to a point
    close the ends."""
    rings = np.asarray(rings, dtype=float)
    vertices, faces = weld(rings.reshape(-1, 3), grid_faces(*rings.shape[:2], wrap=True))
    return Part(vertices, faces, color, surface, occlusion=occlusion)


def lathe(profile, color, surface=Surface.MATTE, segments=18, smooth=0, occlusion=1.0):
    """Turns a (radius, height) profile about the z axis. A profile that starts and ends at
    radius 0 gives a closed solid; `smooth` resamples it as a spline of that many points."""
    profile = catmull_rom(profile, smooth) if smooth else np.asarray(profile, dtype=float)
    a = np.linspace(0, 2 * np.pi, segments, endpoint=False)
    r, z = profile[:, :1], profile[:, 1:]
    rings = np.stack([r * np.cos(a), r * np.sin(a), z + 0 * a], axis=-1)
    return loft(rings, color, surface, occlusion)


def ellipsoid(center, radii, color, surface=Surface.MATTE, segments=12, occlusion=1.0):
    """An ellipsoid about a centre; radii is one number or one per axis."""
    a = np.linspace(0, np.pi, segments * 2 // 3 + 1)
    sphere = lathe(np.c_[np.sin(a), -np.cos(a)], color, surface, segments, occlusion=occlusion)
    return move([sphere], center, scale=radii)[0]


def torus(
    center, major, minor, color, surface=Surface.MATTE, segments=18, ring_segments=7, occlusion=1.0
):
    """A ring about the z axis: `major` to the tube's middle, `minor` the tube's radius."""
    u = np.linspace(0, 2 * np.pi, ring_segments)
    ring = lathe(
        np.c_[major + minor * np.cos(u), minor * np.sin(u)],
        color,
        surface,
        segments,
        occlusion=occlusion,
    )
    return move([ring], center)[0]


def bevelled_profile(radius, height, bevel, steps=3):
    """The (radius, height) profile of a cylinder standing on z = 0 with both rims rounded."""
    bevel = min(bevel, radius * 0.99, height / 2 * 0.99)
    a = np.linspace(0, np.pi / 2, steps + 2)[1:-1]
    bottom = [(radius - bevel + bevel * np.sin(t), bevel - bevel * np.cos(t)) for t in a]
    top = [(radius - bevel + bevel * np.cos(t), height - bevel + bevel * np.sin(t)) for t in a]
    return np.array(
        [(0, 0), (radius - bevel, 0)]
        + bottom
        + [(radius, bevel), (radius, height - bevel)]
        + top
        + [(radius - bevel, height), (0, height)]
    )


def cylinder(
    base, radius, height, color, surface=Surface.MATTE, bevel=0.03, segments=18, occlusion=1.0
):
    """A cylinder standing on `base` with rounded rims."""
    body = lathe(
        bevelled_profile(radius, height, bevel), color, surface, segments, occlusion=occlusion
    )
    return move([body], base)[0]


def rounded_box(center, size, color, surface=Surface.MATTE, bevel=0.06, step=0.6, occlusion=1.0):
    """A box with every edge and corner rounded by `bevel`. Faces are divided at most `step`
    apart, so baked occlusion has vertices to land on."""
    half = np.asarray(size, dtype=float) / 2
    bevel = min(bevel, half.min() * 0.98)
    axes = []
    for h in half:
        # Extra rows inside a wide bevel keep its curve round.
        inner = [-h + bevel * 0.58] if bevel > 0.09 else []
        flat = np.linspace(-h + bevel, h - bevel, 2 + int(2 * (h - bevel) / step))
        axes.append(np.r_[-h, inner, flat, [-x for x in inner[::-1]], h])
    vertices, faces, offset = [], [], 0
    for k in range(3):
        for side in (-1, 1):
            i, j = (k + 1) % 3, (k + 2) % 3
            grid = np.zeros((len(axes[j]), len(axes[i]), 3))
            grid[..., i] = axes[i]
            grid[..., j] = axes[j][:, None]
            grid[..., k] = side * half[k]
            faces.append(grid_faces(*grid.shape[:2])[:, ::side] + offset)
            vertices.append(grid.reshape(-1, 3))
            offset += len(vertices[-1])
    v, f = weld(np.concatenate(vertices), np.concatenate(faces))
    core = np.clip(v, bevel - half, half - bevel)
    normals = unit(v - core)
    box = Part(core + normals * bevel, f, color, surface, normals, occlusion)
    return move([box], center)[0]


def tube(
    points,
    radii,
    color,
    surface=Surface.MATTE,
    flatten=1.0,
    up=(0.01, -1, 0.02),
    center=None,
    segments=10,
    samples=12,
    round_ends=True,
    occlusion=1.0,
):
    """A tapered tube along a spline through `points`. `radii` is one number or one per point.
    The cross-section is squashed by `flatten` toward the `up` side (or toward the direction
    from `center`, for locks of hair lying on a head). Ends are round caps, or with
    round_ends=False close in a short point (cheaper, for leaf tips)."""
    path = catmull_rom(points, samples)
    if np.ndim(radii):
        r = np.maximum(catmull_rom(np.asarray(radii, dtype=float), samples), 0.003)
    else:
        r = np.full(samples, float(radii))
    tangent = unit(np.gradient(path, axis=0))
    # A round cap is three shrinking rings past the end; a point is one ring of radius 0.
    if round_ends:
        reach, shrink = np.array([1, 0.8, 0.45])[:, None], np.array([0, 0.6, 0.89])
    else:
        reach, shrink = np.array([0.3])[:, None], np.array([0.0])
    path = np.r_[
        path[0] - tangent[0] * r[0] * reach, path, (path[-1] + tangent[-1] * r[-1] * reach)[::-1]
    ]
    r = np.r_[r[0] * shrink, r, r[-1] * shrink[::-1]]
    tangent = np.r_[[tangent[0]] * len(shrink), tangent, [tangent[-1]] * len(shrink)]
    if center is not None:
        toward = path - np.asarray(center, dtype=float)
    else:
        toward = np.asarray(up, dtype=float)
    side = unit(np.cross(tangent, toward))
    normal = np.cross(side, tangent)
    a = np.linspace(0, 2 * np.pi, segments, endpoint=False)[None, :, None]
    around = side[:, None] * np.cos(a) + normal[:, None] * np.sin(a) * flatten
    return loft(path[:, None] + r[:, None, None] * around, color, surface, occlusion)


# A slab's cross-section: (share of the outline, share of the depth) from back to front, so
# its faces dome like a pillow and its rim is round.
SLAB_ROWS = ((0, -1), (0.55, -0.92), (0.88, -0.55), (1, 0), (0.88, 0.55), (0.55, 0.92), (0, 1))
# A thin decal needs no round rim: a lens is enough.
DECAL_ROWS = ((0, -1), (1, 0), (0, 1))


def slab(outline, depth, color, surface=Surface.MATTE, occlusion=1.0, rows=SLAB_ROWS):
    """A puffy slab cut from a 2D outline in the x-z plane (the outline must be star-shaped
    about the origin), `depth` thick each side of y = 0."""
    outline = np.asarray(outline, dtype=float)
    rings = [
        np.c_[outline[:, 0] * s, np.full(len(outline), depth * d), outline[:, 1] * s]
        for s, d in rows
    ]
    return loft(rings, color, surface, occlusion)


def leaf(
    base,
    tip,
    width,
    color,
    surface=Surface.MATTE,
    bend=(0, 0, 0.05),
    up=(0.01, -0.5, 1),
    occlusion=1.0,
):
    """A flat pointed leaf from base to tip, bowed by `bend`, its blade facing `up`."""
    base, tip, bend = (np.asarray(v, dtype=float) for v in (base, tip, bend))
    spine = [base, base * 0.6 + tip * 0.4 + bend, base * 0.25 + tip * 0.75 + bend * 0.8, tip]
    return tube(
        spine,
        [width * 0.25, width, width * 0.75, width * 0.08],
        color,
        surface,
        flatten=0.25,
        up=up,
        segments=6,
        samples=8,
        round_ends=False,
        occlusion=occlusion,
    )


def quad(origin, u, v, color, surface=Surface.FLAT, divisions=(1, 1), occlusion=0.0):
    """A flat rectangle from a corner along two edge vectors, facing u x v."""
    a, b = divisions
    u, v = np.asarray(u, dtype=float), np.asarray(v, dtype=float)
    grid = (
        np.asarray(origin, dtype=float)
        + np.linspace(0, 1, b + 1)[:, None, None] * v
        + np.linspace(0, 1, a + 1)[None, :, None] * u
    ).reshape(-1, 3)
    return Part(grid, grid_faces(b + 1, a + 1), color, surface, np.cross(u, v), occlusion)


def wrapped(part, radius):
    """A flat decal bent round a cylinder about the z axis: its x becomes distance around the
    front of the cylinder and -y its height off the surface."""
    v = part.vertices
    angle = v[:, 0] / radius
    reach = radius - v[:, 1]
    bent = part.copy()
    bent.vertices = np.c_[reach * np.sin(angle), -reach * np.cos(angle), v[:, 2]]
    return bent.recompute_normals()


def disc(center, normal, radius, color, surface=Surface.FLAT, segments=10, occlusion=0.0):
    """A flat round dot facing `normal`: polka dots, printed marks."""
    normal = unit(normal)
    other = np.array([0, 0, 1.0]) if abs(normal[2]) < 0.9 else np.array([1.0, 0, 0])
    u = unit(np.cross(other, normal))
    v = np.cross(normal, u)
    a = np.linspace(0, 2 * np.pi, segments, endpoint=False)
    rim = np.asarray(center, dtype=float) + radius * (
        np.outer(np.cos(a), u) + np.outer(np.sin(a), v)
    )
    vertices = np.r_[[center], rim]
    faces = np.c_[
        np.zeros(segments, int), 1 + np.arange(segments), 1 + (np.arange(segments) + 1) % segments
    ]
    return Part(vertices, faces, color, surface, normal, occlusion)


def bow(center, size, color, surface=Surface.GLOSSY, turn=0.0, occlusion=0.6):
    """A ribbon bow: two plump loops, a knot and two short tails, facing -y, `size` across."""
    s = size / 2
    loops = [
        torus(
            (0, 0, 0),
            0.3 * s,
            0.16 * s,
            color,
            surface,
            segments=14,
            ring_segments=8,
            occlusion=occlusion,
        )
        for _ in (-1, 1)
    ]
    loops = [
        move([loop], (side * 0.48 * s, 0, 0.2 * s), (90, -side * 30, 0), (1.3, 0.75, 1.25))[0]
        for side, loop in zip((-1, 1), loops)
    ]
    knot = ellipsoid(
        (0, -0.04 * s, 0.14 * s),
        (0.2 * s, 0.17 * s, 0.19 * s),
        color,
        surface,
        segments=10,
        occlusion=occlusion,
    )
    tails = [
        tube(
            [
                (0, -0.02 * s, 0.05 * s),
                (side * 0.25 * s, -0.06 * s, -0.15 * s),
                (side * 0.4 * s, -0.08 * s, -0.3 * s),
            ],
            [0.09 * s, 0.08 * s, 0.06 * s],
            color,
            surface,
            flatten=0.35,
            up=(0, -1, 0),
            segments=6,
            samples=5,
            occlusion=occlusion,
        )
        for side in (-1, 1)
    ]
    return move(loops + [knot] + tails, center, (0, 0, turn))
