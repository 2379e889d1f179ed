"""The head's textures, painted in 3D: each texel is taken to its point on the skin, so blush,
heat and cream lie where they should whatever the UV map stretches. The normal look is the
skin with its blush; the hot look reddens the face from the chin up; the cream look is a cake
in the face. Written as PNG beside the models."""

import struct
import zlib

import numpy as np

from kit.color import GAMMA, linear
from kit.curves import smoothstep
from figure.head import uv_to_points

SIZE = 256
HOT = "f5402f"
CREAM = "fff4e6"
CREAM_SHADE = "f2dcc8"
BERRY = "ff5f78"


def texel_points(head):
    """Head-local skin points of every texel, rows from the image's top (v = 1)."""
    v, u = np.meshgrid(1 - (np.arange(SIZE) + 0.5) / SIZE, (np.arange(SIZE) + 0.5) / SIZE,
                       indexing="ij")
    uv = np.c_[u.ravel(), v.ravel()]
    return uv_to_points(head, uv)


def blush(points, strength):
    out = np.zeros(len(points))
    for s in (-1, 1):
        out += np.exp(-((points[:, 0] - s * 0.3) / 0.115) ** 2 - ((points[:, 2] + 0.2) / 0.08) ** 2)
    return strength * out * (points[:, 1] < 0)


def tinted(base, color, weight):
    weight = np.clip(weight, 0, 1)[:, None]
    return base * (1 - weight) + linear(color)[:3] * weight


def normal_look(points, skin, blush_strength):
    base = np.tile(linear(skin)[:3], (len(points), 1))
    return tinted(base, "ff7078", blush(points, blush_strength))


def hot_look(points, skin, blush_strength):
    base = normal_look(points, skin, blush_strength)
    base = tinted(base, HOT, smoothstep(0.55, -0.2, points[:, 2]) * 0.8)
    return tinted(base, "ff2a3a", blush(points, 0.6))


def cream_look(points, skin, blush_strength, seed=7):
    """Whipped cream over the face, heaped on the nose and cheeks, with a few berry bits."""
    base = normal_look(points, skin, blush_strength)
    rng = np.random.default_rng(seed)
    heap = np.zeros(len(points))
    centres = np.c_[rng.uniform(-0.42, 0.42, 22), rng.uniform(-0.45, 0.25, 22)]
    for (x, z), r in zip(centres, rng.uniform(0.07, 0.16, 22)):
        heap += np.exp(-((points[:, 0] - x) ** 2 + (points[:, 2] - z) ** 2) / r**2)
    heap += 1.6 * np.exp(-(points[:, 0] / 0.3) ** 2 - ((points[:, 2] + 0.12) / 0.22) ** 2)
    front = smoothstep(0.05, -0.25, points[:, 1])
    cover = smoothstep(0.55, 0.75, heap) * front
    cream = tinted(np.tile(linear(CREAM)[:3], (len(points), 1)), CREAM_SHADE,
                   smoothstep(1.4, 0.6, heap) * 0.8)
    out = base * (1 - cover[:, None]) + cream * cover[:, None]
    berries = np.zeros(len(points))
    for x, z in rng.uniform((-0.3, -0.35), (0.3, 0.15), (7, 2)):
        berries += np.exp(-((points[:, 0] - x) ** 2 + (points[:, 2] - z) ** 2) / 0.045**2)
    return tinted(out, BERRY, smoothstep(0.5, 0.8, berries) * cover)


LOOKS = {"": normal_look, "_hot": hot_look, "_icecream": cream_look}


def encode_png(rgb):
    """An 8-bit RGB PNG of an sRGB image (rows top first)."""
    height, width, _ = rgb.shape
    raw = b"".join(b"\0" + row.tobytes() for row in rgb.astype(np.uint8))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def paint(head, skin, blush_strength, looks, folder, stem):
    """Writes one PNG a look (stem, stem_hot, ...) and returns their file names."""
    points = texel_points(head)
    names = []
    for suffix in looks:
        color = LOOKS[suffix](points, skin, blush_strength)
        srgb = np.clip(color, 0, 1) ** (1 / GAMMA) * 255 + 0.5
        name = f"{stem}{suffix}.png"
        (folder / name).write_bytes(encode_png(srgb.reshape(SIZE, SIZE, 3)))
        names.append(name)
    return names
