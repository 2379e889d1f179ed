"""The pieces rooms are built from: walls, plank floors, rows of tiles, a window on a painted sky
with curtains, potted plants, cabinets and shelves.

Sets are modelled in a stage frame: x is screen right, y runs away from the camera into the
room, z is up, and the back wall stands at some y. Every edge is bevelled, and the faces no
camera can reach (the backs of tiles and doors against a wall) are dropped."""

import numpy as np

from kit.curves import circle, heart, smoothstep, star
from kit.part import Part, move
from kit.shapes import cylinder, disc, ellipsoid, lathe, leaf, quad, rounded_box, slab, torus, tube
from kit.surface import Surface

CREAM = "fffaf0"
WOOD = "d9955a"
SKY_TOP, SKY_LOW = "62c4ff", "d6f4ff"
CLOUD = "ffffff"
HILLS = ("9be08a", "6fce78", "9be08a")
LEAF_GREENS = ("3fb55a", "62cf62", "2e9e5b")
# Clouds in a window's sky: (across, up, size), as shares of the window.
CLOUDS = (
    (-0.28, 0.22, 0.1),
    (-0.16, 0.27, 0.12),
    (-0.05, 0.21, 0.09),
    (0.2, 0.12, 0.06),
    (0.29, 0.15, 0.08),
)
# A curtain fold's mesh: segments round it and samples along it.
CURTAIN_MESH = (8, 10)
# How far a facing test lets a face lean away from the viewer and still be kept (its bevel).
KEEP_LEAN = 0.35


def facing(part, direction, lean=KEEP_LEAN):
    """The part without the faces that turn away from `direction` (a wall hides them), and
    without the vertices only they used."""
    normals = part.normals[part.faces].mean(axis=1)
    keep = normals @ np.asarray(direction, dtype=float) > -lean
    faces = part.faces[keep]
    used = np.unique(faces)
    remap = np.full(len(part.vertices), -1)
    remap[used] = np.arange(len(used))
    kept = part.copy()
    kept.vertices, kept.normals, kept.colors = (
        part.vertices[used],
        part.normals[used],
        part.colors[used],
    )
    kept.faces = remap[faces]
    return kept


def panel(center, size, color, toward=(0, -1, 0), bevel=0.04, surface=Surface.MATTE, occlusion=1.0):
    """A bevelled board seen from one side only (a door, a tile, a frame)."""
    box = rounded_box(center, size, color, surface, bevel=bevel, step=9, occlusion=occlusion)
    return facing(box, toward)


def wall(origin, across, up, color, divisions, occlusion=1.0):
    """A painted wall (or floor) as a grid fine enough for baked light and occlusion."""
    return quad(origin, across, up, color, Surface.MATTE, divisions, occlusion)


def ceiling(x_range, y_range, height, color, cornice):
    """A ceiling over the whole room, facing down, with a bevelled cornice along the back wall
    (at the far end of y_range), so a camera that looks up meets a finished room."""
    (x0, x1), (y0, y1) = x_range, y_range
    parts = [wall((x0, y0, height), (0, y1 - y0, 0), (x1 - x0, 0, 0), color, (4, 8), 0.5)]
    parts.append(
        panel(
            ((x0 + x1) / 2, y1 - 0.12, height - 0.15),
            (x1 - x0, 0.24, 0.3),
            cornice,
            toward=(0, -1, -1),
        )
    )
    return parts


def planks(x_range, y_range, width, colors, gap_color="b9773f", rows=18):
    """A floor of long planks running away from the camera, with dark seams between them."""
    (x0, x1), (y0, y1) = x_range, y_range
    parts = [wall((x0, y0, -0.01), (x1 - x0, 0, 0), (0, y1 - y0, 0), gap_color, (2, 2), 0.0)]
    seam = 0.025
    for i, x in enumerate(np.arange(x0, x1, width)):
        board = wall(
            (x + seam / 2, y0, 0),
            (width - seam, 0, 0),
            (0, y1 - y0, 0),
            colors[(i * 7) % len(colors)],
            (1, rows),
        )
        parts.append(board)
    return parts


def tile(
    center, size, color, toward=(0, -1, 0), chamfer=0.035, surface=Surface.GLOSSY, occlusion=0.6
):
    """A flat glazed tile with a chamfered rim, seen from one side: a raised face and four
    sloping edges (ten triangles), so rows of them stay cheap. `toward` is the way it faces,
    level (along y or x)."""
    width, height = size
    face_in = np.array([[-1, -1], [1, -1], [1, 1], [-1, 1]]) * [
        width / 2 - chamfer,
        height / 2 - chamfer,
    ]
    rim = np.array([[-1, -1], [1, -1], [1, 1], [-1, 1]]) * [width / 2, height / 2]
    flat = np.r_[face_in, rim]
    lift = np.r_[np.full(4, chamfer), np.zeros(4)]
    toward = np.asarray(toward, dtype=float)
    across = np.array([-toward[1], toward[0], 0.0])
    up = np.array([0, 0, 1.0])
    vertices = (
        np.asarray(center, dtype=float)
        + flat[:, :1] * across
        + flat[:, 1:] * up
        + lift[:, None] * toward
    )
    outward = np.r_[np.zeros((4, 2)), np.sign(rim)]
    normals = toward + 0.6 * (outward[:, :1] * across + outward[:, 1:] * up)
    faces = [(0, 1, 2), (0, 2, 3)]
    for k in range(4):
        a, b = k, (k + 1) % 4
        faces += [(a + 4, b + 4, b), (a + 4, b, a)]
    faces = np.array(faces)
    part = Part(vertices, faces, color, surface, normals, occlusion)
    # Wind every triangle to face the viewer's side.
    corners = vertices[faces]
    turned = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0]) @ toward < 0
    part.faces[turned] = part.faces[turned][:, ::-1]
    return part


def tiles(x_range, z0, rows, size, colors, y, gap=0.035, within=None):
    """Rows of chamfered tiles on a wall at depth y, each row offset by half a tile. `within`
    (an x range) keeps only the tiles a camera can see, laid and coloured as in the full rows."""
    width, height = size
    low, high = within or x_range
    parts = []
    for row in range(rows):
        shift = width / 2 * (row % 2)
        for i, x in enumerate(np.arange(x_range[0] - shift, x_range[1], width)):
            if x + width < low or x > high:
                continue
            color = colors[(i * i + row * 2) % len(colors)]
            center = (x + width / 2, y, z0 + height * (row + 0.5))
            parts.append(tile(center, (width - gap, height - gap), color))
    return parts


def sky(width, height, depth=-0.03):
    """The view out of a window: a sky brightening to the horizon, clouds and hills. Unlit, so
    it glows like daylight."""
    backdrop = quad(
        (-width / 2, depth, -height / 2),
        (width, 0, 0),
        (0, 0, height),
        SKY_LOW,
        Surface.FLAT,
        (1, 4),
    )
    backdrop.tint(SKY_TOP, smoothstep(-height / 2, height / 2, backdrop.vertices[:, 2]))
    clouds = [
        move(
            [disc((0, 0, 0), (0, -1, 0), 1.0, CLOUD, segments=14)],
            (x * width, depth - 0.01, z * height),
            scale=(r * width, 1, r * width * 0.7),
        )[0]
        for x, z, r in CLOUDS
    ]
    hills = [
        move(
            [disc((0, 0, 0), (0, -1, 0), 1.0, color, segments=16)],
            (x * width, depth - 0.02 - i * 0.005, -height * 0.37),
            scale=(r * width, 1, height * 0.16),
        )[0]
        for i, (x, r, color) in enumerate(zip((-0.26, 0.28, 0.0), (0.25, 0.23, 0.24), HILLS))
    ]
    return [backdrop] + clouds + hills


def curtain(side, width, height, color, mesh=CURTAIN_MESH):
    """Three soft folds of a curtain hanging beside a window, gathered by a tie-back. `mesh` is
    (segments round a fold, samples along it); the tie-back follows the folds' fineness."""
    segments, samples = mesh
    folds = []
    for i in range(3):
        x = side * (width / 2 + 0.25 - i * 0.2)
        path = [
            (x, -0.32, height / 2 + 0.15),
            (side * (width / 2 + 0.25 - i * 0.16), -0.32, height * 0.15),
            (side * (width / 2 + 0.2 - i * 0.07), -0.32, -height * 0.22),
            (side * (width / 2 + 0.25 - i * 0.13), -0.32, -height * 0.58),
        ]
        folds.append(
            tube(path, [0.15, 0.13, 0.07, 0.12], color, segments=segments, samples=samples)
        )
    tie = torus((0, 0, 0), 0.15, 0.045, CREAM, segments=segments + 2, ring_segments=segments - 2)
    tie = move([tie], (side * (width / 2 + 0.12), -0.32, -height * 0.22), scale=(1, 0.7, 1))
    return folds + tie


def window(width, height, curtain_color, sill=True, curtain_mesh=CURTAIN_MESH):
    """A window centred on the origin of a wall (the wall's face is y = 0): sky, a cream frame
    with a cross bar, a sill, a rod and two curtains (of `curtain_mesh`, as `curtain` takes)."""
    parts = sky(width, height)
    frame = dict(color=CREAM, surface=Surface.GLOSSY, bevel=0.035, occlusion=0.4)
    for x, thick in ((-1, 0.15), (0, 0.08), (1, 0.15)):
        parts.append(panel((x * width / 2, -0.08, 0), (thick, 0.16, height + 0.1), **frame))
    for z, thick in ((1, 0.15), (0, 0.08)):
        parts.append(panel((0, -0.08, z * height / 2), (width + 0.1, 0.16, thick), **frame))
    if sill:
        parts.append(
            rounded_box(
                (0, -0.16, -height / 2),
                (width + 0.35, 0.34, 0.14),
                CREAM,
                Surface.GLOSSY,
                bevel=0.05,
                step=9,
                occlusion=0.5,
            )
        )
    rod = tube(
        [
            (-width / 2 - 0.45, -0.32, height / 2 + 0.22),
            (width / 2 + 0.45, -0.32, height / 2 + 0.22),
        ],
        0.045,
        WOOD,
        segments=8,
        samples=2,
    )
    knobs = [
        ellipsoid((s * (width / 2 + 0.5), -0.32, height / 2 + 0.22), 0.07, WOOD, segments=8)
        for s in (-1, 1)
    ]
    parts += [rod] + knobs + curtain(-1, width, height, curtain_color, curtain_mesh)
    return parts + curtain(1, width, height, curtain_color, curtain_mesh)


def pot(color, radius=0.42, height=0.68, segments=16):
    """A flower pot with a rolled rim and dark soil, `segments` round."""
    body = lathe(
        [
            (0, 0),
            (radius * 0.66, 0),
            (radius * 0.78, 0.06),
            (radius, height * 0.8),
            (radius * 1.08, height * 0.84),
            (radius * 1.08, height),
            (radius * 0.92, height * 1.01),
            (radius * 0.88, height * 0.9),
            (0, height * 0.9),
        ],
        color,
        Surface.GLOSSY,
        segments=segments,
    )
    soil = cylinder(
        (0, 0, height * 0.82),
        radius * 0.9,
        0.04,
        "7a4a32",
        segments=segments * 3 // 4,
        occlusion=0.8,
    )
    return [body, soil]


def plant(pot_color, leaves=9, height=1.5, radius=0.42, segments=16):
    """A potted plant: long pointed leaves fanning out of a glossy pot of `segments`."""
    parts = pot(pot_color, radius, segments=segments)
    top = radius * 1.6
    for i in range(leaves):
        turn = i * 2.4
        reach = 0.25 + 0.6 * i / leaves
        out = np.array([np.cos(turn), np.sin(turn), 0])
        parts.append(
            leaf(
                out * 0.05 + (0, 0, top),
                out * reach + (0, 0, top + height * (1 - 0.55 * i / leaves)),
                0.2,
                LEAF_GREENS[i % 3],
                Surface.MATTE,
                bend=-out * 0.1 + (0, 0, 0.15),
                up=(0.2 * out[0], -1, 0.4),
                occlusion=0.6,
            )
        )
    return parts


def jar(center, color, height, lid=CREAM, segments=10):
    """A storage jar with a bevelled lid, standing on a shelf."""
    x, y, z = center
    return [
        cylinder((x, y, z), 0.19, height, color, Surface.GLOSSY, bevel=0.06, segments=segments),
        cylinder(
            (x, y, z + height), 0.2, 0.09, lid, Surface.GLOSSY, bevel=0.035, segments=segments
        ),
        ellipsoid((x, y, z + height + 0.11), (0.06, 0.06, 0.04), lid, Surface.GLOSSY, segments=6),
    ]


def cabinet_row(
    x_range,
    door_width,
    z0,
    height,
    depth,
    y_back,
    body,
    door,
    handle,
    handle_at=0.75,
    doors_within=None,
):
    """A row of cabinets against the wall at y_back: a carcass and one door a bay, each with a
    round gold knob `handle_at` of the way up the door (low for wall cabinets). `doors_within`
    (an x range) hangs doors only on the bays a camera can see; the carcass runs on."""
    x0, x1 = x_range
    low, high = doors_within or x_range
    front = y_back - depth
    parts = [
        facing(
            rounded_box(
                ((x0 + x1) / 2, y_back - depth / 2, z0 + height / 2),
                (x1 - x0, depth, height),
                body,
                bevel=0.1,
                step=2.0,
            ),
            (0, -1, 0.3),
        )
    ]
    for x in np.arange(x0, x1 - 1e-6, door_width):
        if x < low - 1e-6 or x + door_width > high + 1e-6:
            continue
        center = (x + door_width / 2, front - 0.04, z0 + height / 2)
        parts.append(panel(center, (door_width - 0.09, 0.1, height - 0.14), door, bevel=0.05))
        knob_x = x + door_width * (0.8 if int(round((x - x0) / door_width)) % 2 else 0.2)
        parts.append(
            ellipsoid(
                (knob_x, front - 0.11, z0 + height * handle_at),
                0.06,
                handle,
                Surface.GLOSSY,
                segments=6,
                occlusion=0.3,
            )
        )
    return parts


def shelf(center, width, color=WOOD):
    """A wooden wall shelf on two brackets, without the back and underside no camera meets."""
    x, y, z = center
    board = rounded_box((x, y, z), (width, 0.55, 0.12), color, bevel=0.04, step=1.0)
    board = facing(board, (0, -1, 0.5))
    brackets = [
        panel((x + s * width * 0.35, y + 0.12, z - 0.2), (0.08, 0.3, 0.3), color, toward=(0, -1, 0))
        for s in (-1, 1)
    ]
    return [board] + brackets


def cushion(outline, center, size, color, rotation=(0, 0, 0), depth=0.3):
    """A plump cushion cut from an outline (a heart, a star, a rounded square)."""
    pillow = slab(outline, depth, color, Surface.MATTE, occlusion=0.5)
    return move([pillow], center, rotation, size)


def picture(center, size, mat, motif, motif_color, frame=WOOD):
    """A framed picture on a wall: a wooden frame, a pale mount and a puffy motif."""
    x, y, z = center
    width, height = size
    parts = [
        panel((x, y - 0.07, z), (width, 0.14, height), frame, occlusion=0.3),
        panel(
            (x, y - 0.13, z), (width - 0.18, 0.06, height - 0.18), mat, bevel=0.02, occlusion=0.0
        ),
    ]
    parts += move(
        [slab(motif, 0.15, motif_color, Surface.GLOSSY, occlusion=0)],
        (x, y - 0.19, z),
        scale=width * 0.28,
    )
    return parts


OUTLINES = {"heart": heart(), "star": star(5, 0.22), "round": circle(20), "plump": star(4, 0.1)}
