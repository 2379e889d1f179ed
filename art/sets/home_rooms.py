"""The frame the three rooms of the home share: where they stand, the girl's marks, the home
view and the decorating view, and the names the game finds their parts by.

Only one room shows at a time, so all three stand at one place in the world: the game keeps one
decorating pose and one home pose for the living room and the bedroom (the kitchen has its own
home pose and mark), and switching rooms only switches sets.

A room is a tree under its root:

- `Bare`: the shabby starting room (cracked plaster, bare boards, a naked bulb, moving boxes),
  shown until the first level of item 0 is bought.
- `Item{i}_L{j}`: level j (1 to 3) of item i (0 to ITEM_COUNT - 1), one node each; the game
  shows the level on show and hides the others. Item 0 is the walls and floor; each level is a
  visibly better model of the same thing, standing in the same place.
- `AnchorGirl`, `CameraHome`, `CameraDecor`: empties for the girl's mark and the two camera
  poses (forward is the file's +z).

Stage frame as in the other sets: x screen right, y into the room, z up."""

import numpy as np

from kit.node import Node
from sets import pieces
from sets.stage import STAGE_TURN, Pose, node_pose_in_stage, to_blender

# Far from the kitchen (z 0) and the prank games' living room (z 40).
WORLD_ORIGIN = (-8.0, 0.0, 80.0)

# The shell every room fills: a back wall, two side walls, the floor.
HALF_WIDTH = 7.0
BACK = 3.5
FRONT = -13.0
HEIGHT = 9.0



def back_wall(color, divisions=(14, 9), z=(0, HEIGHT)):
    """The shell's back wall, across the whole width, from height z[0] up to z[1]."""
    z0, z1 = z
    return pieces.wall(
        (-HALF_WIDTH, BACK, z0), (2 * HALF_WIDTH, 0, 0), (0, 0, z1 - z0), color, divisions
    )


def side_walls(color, divisions=(10, 6)):
    """The shell's two side walls, from the front to the back wall."""
    parts = []
    for side in (-1, 1):
        # Each side wall runs so that its face turns into the room.
        start, run = (FRONT, BACK - FRONT) if side < 0 else (BACK, FRONT - BACK)
        parts.append(
            pieces.wall(
                (side * HALF_WIDTH, start, 0), (0, run, 0), (0, 0, HEIGHT), color, divisions
            )
        )
    return parts


ITEM_COUNT = 7
LEVELS = (1, 2, 3)

# The girl's mark in the living room and the bedroom, on the floor in front of the back wall.
ANCHOR_GIRL = (0.0, -1.2, 0.0)
# The home view: from in front, a little above her head, looking at her chest, through the
# game's home lens.
HOME_EYE = np.array([0.0, -10.0, 4.4])
HOME_TARGET = np.array([0.0, -0.6, 2.2])
HOME_FOV = 45.0
# The decorating view: higher and wider, looking down into the room; one finger pans it.
DECOR_EYE = np.array([0.0, -10.5, 8.0])
DECOR_TARGET = np.array([0.0, 0.0, 1.2])
DECOR_FOV = 70.0


def level_name(item, level):
    return f"Item{item}_L{level}"


def pose(name, eye, target, fov):
    """A camera in the stage frame (eye looking at target) as a pose in the game's world."""
    eye, target = np.asarray(eye, dtype=float), np.asarray(target, dtype=float)
    look = target - eye
    pitch = np.degrees(np.arctan2(-look[2], np.hypot(look[0], look[1])))
    yaw = -90.0 + np.degrees(np.arctan2(look[0], look[1]))
    x, y, z = WORLD_ORIGIN
    position = (x - eye[1], y + eye[2], z + eye[0])
    return Pose(name, position, (float(pitch), float(yaw), 0.0), fov)


def home_pose(eye=HOME_EYE, target=HOME_TARGET):
    return pose("home", eye, target, HOME_FOV)


def decor_pose():
    return pose("decor", DECOR_EYE, DECOR_TARGET, DECOR_FOV)


def camera_node(name, camera_pose):
    at, turn = node_pose_in_stage(camera_pose, WORLD_ORIGIN)
    return Node(name, location=at, rotation=turn)


def room_root(name, anchor_girl=ANCHOR_GIRL, home=None):
    """The root of a room with its three empties; the room's parts go under it."""
    root = Node(name, location=to_blender(WORLD_ORIGIN), rotation=(0, 0, STAGE_TURN))
    root.add(Node("AnchorGirl", location=anchor_girl))
    root.add(camera_node("CameraHome", home or home_pose()))
    root.add(camera_node("CameraDecor", decor_pose()))
    return root


def item_levels(root, item, levels):
    """Hangs the levels of one item (a list of three part lists, level 1 first) under the
    root, one node each."""
    if len(levels) != len(LEVELS):
        raise ValueError(f"item {item} has {len(levels)} levels, not {len(LEVELS)}")
    for level, parts in zip(LEVELS, levels):
        root.add(Node(level_name(item, level), parts))
