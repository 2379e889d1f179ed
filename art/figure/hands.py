"""Hands that can hold things: a palm, four fingers side by side and a thumb, fused into one
soft skin. They are modelled in the hand's own frame (origin at the wrist, fingers along +z,
the palm facing -y, the thumb on +x for the right hand) and carried onto the arm's rest pose.
The fingers bend at two joints and the thumb across the palm, so a grip wraps round a cup."""

import numpy as np

from kit.shapes import tube
from kit.surface import Surface
from figure.skeleton import arm_joints, hand_frame

# Finger roots across the knuckles from the thumb's side, their lengths and thickness.
FINGERS = ((0.06, 0.115), (0.02, 0.13), (-0.02, 0.125), (-0.058, 0.1))
FINGER_RADIUS = (0.031, 0.028, 0.025)
KNUCKLES = 0.11


def hand_shapes(color, thumb_side):
    """The unfused shapes of one hand, hand-local."""
    t = thumb_side
    shapes = [
        tube([(0, 0, -0.05), (0, 0, 0.05)], [0.072, 0.078], color, Surface.SKIN, up=(0, 1, 0),
             flatten=0.8, segments=12, samples=3),
        tube([(0, 0.0, 0.03), (0, -0.004, 0.09), (0, -0.006, 0.135)], [0.1, 0.112, 0.1], color,
             Surface.SKIN, up=(0, 1, 0), flatten=0.5, segments=14, samples=6),
    ]
    for x, length in FINGERS:
        root = np.array([t * x, -0.004, KNUCKLES])
        shapes.append(tube([root, root + (t * x * 0.08, -0.01, length * 0.5),
                            root + (t * x * 0.15, -0.025, length)], FINGER_RADIUS, color,
                           Surface.SKIN, segments=9, samples=7))
    thumb = [(t * 0.04, -0.02, 0.03), (t * 0.09, -0.05, 0.08), (t * 0.115, -0.075, 0.14)]
    shapes.append(tube(thumb, [0.04, 0.034, 0.029], color, Surface.SKIN, segments=9, samples=7))
    return shapes


def on_arm(parts, build, side):
    """Hand-local parts carried to the wrist of one side in the rest pose, at the build's size."""
    _, _, wrist, fingers, palm = arm_joints(build, side)
    frame = hand_frame(fingers, palm, side)
    return [p.transformed(frame * build.hand, wrist) for p in parts]


def to_hand_local(points, build, side):
    _, _, wrist, fingers, palm = arm_joints(build, side)
    frame = hand_frame(fingers, palm, side)
    return (np.asarray(points) - wrist) @ frame / build.hand
