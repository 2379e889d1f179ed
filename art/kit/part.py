"""A part: one piece of triangle mesh with a colour per vertex, smooth normals, a surface kind
and how strongly baked occlusion may darken it. Models are lists of parts hung on nodes."""

import copy

import numpy as np

from kit.color import linear
from kit.surface import Surface


def unit(vectors):
    v = np.asarray(vectors, dtype=float)
    length = np.linalg.norm(v, axis=-1, keepdims=True)
    return v / np.maximum(length, 1e-12)


def rotation_matrix(degrees):
    """The matrix of Euler angles in degrees, applied about x, then y, then z."""
    x, y, z = np.radians(np.asarray(degrees, dtype=float))
    rx = np.array([[1, 0, 0], [0, np.cos(x), -np.sin(x)], [0, np.sin(x), np.cos(x)]])
    ry = np.array([[np.cos(y), 0, np.sin(y)], [0, 1, 0], [-np.sin(y), 0, np.cos(y)]])
    rz = np.array([[np.cos(z), -np.sin(z), 0], [np.sin(z), np.cos(z), 0], [0, 0, 1]])
    return rz @ ry @ rx


def vertex_normals(vertices, faces):
    """Area-weighted smooth normals."""
    corners = vertices[faces]
    face_normals = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    normals = np.zeros_like(vertices)
    for k in range(3):
        np.add.at(normals, faces[:, k], face_normals)
    return unit(normals)


def signed_volume(vertices, faces):
    """Positive when a closed mesh's triangles wind outward."""
    corners = vertices[faces] - vertices.mean(axis=0)
    return np.einsum("ij,ij->i", corners[:, 0], np.cross(corners[:, 1], corners[:, 2])).sum() / 6


class Part:
    def __init__(self, vertices, faces, color, surface=Surface.MATTE, normals=None, occlusion=1.0):
        """`color` is one colour for all vertices or an array of linear RGBA per vertex. Without
        normals the mesh is taken as closed: it is turned to wind outward and smoothed."""
        self.vertices = np.asarray(vertices, dtype=float).reshape(-1, 3)
        self.faces = np.asarray(faces, dtype=np.int64).reshape(-1, 3)
        if np.ndim(color) == 2:
            self.colors = np.array(color, dtype=float)
        else:
            self.colors = np.tile(linear(color), (len(self.vertices), 1))
        self.surface = surface
        self.occlusion = occlusion
        if normals is None:
            if signed_volume(self.vertices, self.faces) < 0:
                self.faces = self.faces[:, ::-1].copy()
            self.normals = vertex_normals(self.vertices, self.faces)
        else:
            self.normals = unit(np.broadcast_to(normals, self.vertices.shape))

    @property
    def triangle_count(self):
        return len(self.faces)

    def copy(self):
        return copy.deepcopy(self)

    def transformed(self, matrix, offset=(0, 0, 0)):
        """A copy under a 3x3 linear map then an offset; normals follow the inverse transpose
        and mirrored maps keep the triangles facing out."""
        matrix = np.asarray(matrix, dtype=float)
        part = self.copy()
        part.vertices = self.vertices @ matrix.T + np.asarray(offset, dtype=float)
        part.normals = unit(self.normals @ np.linalg.inv(matrix))
        if np.linalg.det(matrix) < 0:
            part.faces = part.faces[:, ::-1].copy()
        return part

    def tint(self, color, weights):
        """Blends every vertex toward a colour by its weight (0 keeps it, 1 replaces it)."""
        w = np.clip(np.broadcast_to(weights, len(self.vertices)), 0, 1)[:, None]
        self.colors = self.colors * (1 - w) + linear(color) * w
        return self

    def recompute_normals(self):
        self.normals = vertex_normals(self.vertices, self.faces)
        return self


def move(parts, offset=(0, 0, 0), rotation=(0, 0, 0), scale=1.0):
    """Copies of parts scaled (one number or per axis), turned (Euler degrees) and offset."""
    matrix = rotation_matrix(rotation) @ np.diag(np.broadcast_to(scale, 3).astype(float))
    return [part.transformed(matrix, offset) for part in parts]


def triangle_count(parts):
    return sum(part.triangle_count for part in parts)


def bounds(parts):
    """The (lowest, highest) corners of the box around all parts."""
    vertices = np.concatenate([part.vertices for part in parts])
    return vertices.min(axis=0), vertices.max(axis=0)


def merge(parts):
    """One part from several of the same surface kind (for fewer draw calls)."""
    offsets = np.cumsum([0] + [len(p.vertices) for p in parts])
    merged = parts[0].copy()
    merged.vertices = np.concatenate([p.vertices for p in parts])
    merged.faces = np.concatenate([p.faces + o for p, o in zip(parts, offsets)])
    merged.colors = np.concatenate([p.colors for p in parts])
    merged.normals = np.concatenate([p.normals for p in parts])
    return merged


def centred(parts):
    """Copies moved so the box around them is centred on the origin (fruit held in a hand)."""
    low, high = bounds(parts)
    return move(parts, -(low + high) / 2)


def standing(parts):
    """Copies moved so they stand on z = 0, centred over the origin (things set on a table)."""
    low, high = bounds(parts)
    centre = (low + high) / 2
    return move(parts, (-centre[0], -centre[1], -low[2]))
