"""Where a set stands in the game's world, and the camera poses it is checked from.

A set is modelled in its stage frame (x screen right, y into the room, z up) and hung under a
root node that turns the stage so the cameras look along the world's -x with +z on screen
right. The game's world is left-handed (x right, y up, z forward); a model file's is
right-handed, and the game mirrors x when it reads one. These helpers carry points and poses
between the three: game world, model file (Blender, z up) and stage."""

from dataclasses import dataclass

import numpy as np

from kit.part import rotation_matrix

# Game world (x, y, z) to Blender (x, y, z): the reader turns a file's (x, y, z) into (-x, y, z)
# and the exporter writes Blender's (x, y, z) as (x, z, -y).
WORLD_TO_BLENDER = np.array([[-1.0, 0, 0], [0, 0, -1], [0, 1, 0]])
# The stage's turn inside Blender (about z, degrees): its -y faces Blender's -x, the world's +x.
STAGE_TURN = -90.0


@dataclass
class Pose:
    """A camera pose in the game's world: position, Euler degrees (pitch down, yaw, roll, as
    the game applies them) and the vertical field of view."""

    name: str
    position: tuple
    euler: tuple
    fov: float = 50.0


def world_rotation(euler):
    """The game's rotation matrix of Euler degrees, applied about z, then x, then y."""
    x, y, z = np.radians(euler)
    rx = np.array([[1, 0, 0], [0, np.cos(x), -np.sin(x)], [0, np.sin(x), np.cos(x)]])
    ry = np.array([[np.cos(y), 0, np.sin(y)], [0, 1, 0], [-np.sin(y), 0, np.cos(y)]])
    rz = np.array([[np.cos(z), -np.sin(z), 0], [np.sin(z), np.cos(z), 0], [0, 0, 1]])
    return ry @ rx @ rz


def to_blender(point):
    return WORLD_TO_BLENDER @ np.asarray(point, dtype=float)


def to_world(point):
    return WORLD_TO_BLENDER.T @ np.asarray(point, dtype=float)


def stage_root_matrix(world_origin):
    """The 4x4 Blender transform of a stage root standing at a world point."""
    m = np.eye(4)
    m[:3, :3] = rotation_matrix((0, 0, STAGE_TURN))
    m[:3, 3] = to_blender(world_origin)
    return m


def blender_pose(pose):
    """(location, 3x3 rotation) in Blender of a camera looking along its pose's forward: a
    Blender camera looks down its -z with +y up."""
    turn = world_rotation(pose.euler)
    forward = WORLD_TO_BLENDER @ turn @ np.array([0, 0, 1.0])
    up = WORLD_TO_BLENDER @ turn @ np.array([0, 1.0, 0])
    right = np.cross(forward, up)
    return to_blender(pose.position), np.c_[right, up, -forward]


def node_pose_in_stage(pose, world_origin):
    """A pose as (location, Euler XYZ degrees) in the stage frame, for an empty hung under the
    stage root whose world rotation, read back by the game, is the pose's own: the empty's
    forward (the file's +z) maps to the pose's forward."""
    root = stage_root_matrix(world_origin)
    turn = world_rotation(pose.euler)
    # The game's node basis (x, y, z) in Blender is C R C^T, C the mirror between the spaces.
    blender_turn = WORLD_TO_BLENDER @ turn @ WORLD_TO_BLENDER.T
    local_turn = root[:3, :3].T @ blender_turn
    local_at = root[:3, :3].T @ (to_blender(pose.position) - root[:3, 3])
    return local_at, euler_xyz(local_turn)


def euler_xyz(matrix):
    """Euler degrees (about x, then y, then z) of a rotation matrix, as the kit's nodes take."""
    m = np.asarray(matrix, dtype=float)
    y = np.arcsin(-np.clip(m[2, 0], -1, 1))
    if abs(m[2, 0]) < 0.9999:
        x = np.arctan2(m[2, 1], m[2, 2])
        z = np.arctan2(m[1, 0], m[0, 0])
    else:
        x, z = np.arctan2(-m[1, 2], m[1, 1]), 0.0
    return np.degrees([x, y, z])
