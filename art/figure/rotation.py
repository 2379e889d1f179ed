"""Rotations as the rig uses them: 3x3 matrices from Euler degrees (x, then y, then z, about
the model's axes: z up, the figure facing -y), frames from two directions, and quaternions
for the clips."""

import numpy as np

from kit.part import rotation_matrix, unit


def euler(degrees):
    """The matrix of Euler angles in degrees. On a figure facing -y, +x bends forward, +y leans
    to the figure's left and +z turns it to its left."""
    return rotation_matrix(degrees)


def about(axis, degrees):
    """The matrix turning `degrees` about an axis (right hand rule)."""
    x, y, z = unit(axis)
    a = np.radians(degrees)
    c, s, t = np.cos(a), np.sin(a), 1 - np.cos(a)
    return np.array([
        [t * x * x + c, t * x * y - s * z, t * x * z + s * y],
        [t * x * y + s * z, t * y * y + c, t * y * z - s * x],
        [t * x * z - s * y, t * y * z + s * x, t * z * z + c],
    ])


def frame(primary, secondary):
    """An orthonormal frame (columns) whose first axis is `primary` and whose second is the
    part of `secondary` square to it."""
    a = unit(primary)
    b = unit(np.asarray(secondary, dtype=float) - a * np.dot(secondary, a))
    return np.c_[a, b, np.cross(a, b)]


def aligning(rest_primary, rest_secondary, primary, secondary):
    """The rotation that carries a rest frame onto a new one."""
    return frame(primary, secondary) @ frame(rest_primary, rest_secondary).T


def turning(a, b):
    """The shortest rotation that carries direction a onto direction b."""
    a, b = unit(a), unit(b)
    axis = np.cross(a, b)
    s = np.linalg.norm(axis)
    if s < 1e-9:
        if np.dot(a, b) > 0:
            return np.eye(3)
        other = np.array([1.0, 0, 0]) if abs(a[0]) < 0.9 else np.array([0, 1.0, 0])
        return about(np.cross(a, other), 180)
    return about(axis, np.degrees(np.arctan2(s, np.dot(a, b))))


def quaternion(matrix):
    """(x, y, z, w) of a rotation matrix."""
    m = np.asarray(matrix, dtype=float)
    trace = m[0, 0] + m[1, 1] + m[2, 2]
    if trace > 0:
        s = 0.5 / np.sqrt(trace + 1.0)
        q = [(m[2, 1] - m[1, 2]) * s, (m[0, 2] - m[2, 0]) * s, (m[1, 0] - m[0, 1]) * s, 0.25 / s]
    elif m[0, 0] > m[1, 1] and m[0, 0] > m[2, 2]:
        s = 2.0 * np.sqrt(1.0 + m[0, 0] - m[1, 1] - m[2, 2])
        q = [0.25 * s, (m[0, 1] + m[1, 0]) / s, (m[0, 2] + m[2, 0]) / s, (m[2, 1] - m[1, 2]) / s]
    elif m[1, 1] > m[2, 2]:
        s = 2.0 * np.sqrt(1.0 + m[1, 1] - m[0, 0] - m[2, 2])
        q = [(m[0, 1] + m[1, 0]) / s, 0.25 * s, (m[1, 2] + m[2, 1]) / s, (m[0, 2] - m[2, 0]) / s]
    else:
        s = 2.0 * np.sqrt(1.0 + m[2, 2] - m[0, 0] - m[1, 1])
        q = [(m[0, 2] + m[2, 0]) / s, (m[1, 2] + m[2, 1]) / s, 0.25 * s, (m[1, 0] - m[0, 1]) / s]
    q = np.array(q)
    return q / np.linalg.norm(q)


def matrix_of(q):
    """The rotation matrix of a quaternion (x, y, z, w)."""
    x, y, z, w = np.asarray(q, dtype=float) / np.linalg.norm(q)
    return np.array([
        [1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
        [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
        [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)],
    ])


def slerp(a, b, t):
    """Spherical blend of two quaternions, the shorter way."""
    a, b = np.asarray(a, dtype=float), np.asarray(b, dtype=float)
    d = np.dot(a, b)
    if d < 0:
        b, d = -b, -d
    if d > 0.9995:
        q = a + (b - a) * t
        return q / np.linalg.norm(q)
    angle = np.arccos(np.clip(d, -1, 1))
    return (np.sin((1 - t) * angle) * a + np.sin(t * angle) * b) / np.sin(angle)
