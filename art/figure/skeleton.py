"""The one skeleton of every character: the same bones, names and order for the girl, the boy
and the father, so the game's props, masks and clips find the same nodes on each. Joints sit
where a character's build puts them (a wider boy, a stouter father); in the rest pose every
bone's rotation is the identity, the figure stands in an A-pose, faces -y with z up, and is
4.1 units tall with the hips at 1.8 and the shoulders at 2.66."""

from dataclasses import dataclass

import numpy as np

from kit.part import unit

HEIGHT = 4.1
HIPS = 1.8
SHOULDERS = 2.66
# The head's own origin (its shapes are modelled about it) and the pivot it turns on.
HEAD_CENTRE = 3.47
NECK_TOP = 3.06
# Left is +x on a figure facing -y; the suffixes name the figure's own sides.
SIDES = {"L": 1, "R": -1}


@dataclass(frozen=True)
class Build:
    """What differs between the characters' frames."""

    shoulder: float = 0.31  # half the width between the shoulder joints
    hip: float = 0.18  # half the width between the hip joints
    hand: float = 1.1  # size of the hands
    arm_reach: float = 1.0  # length of the arms, as a share of the girl's


@dataclass(frozen=True)
class Bone:
    name: str
    parent: str | None
    head: tuple


def arm_joints(build, side):
    """Shoulder, elbow, wrist and the hand's rest directions (fingers, palm normal) of one side,
    hanging in the A-pose at about 45 degrees."""
    s = SIDES[side]
    shoulder = np.array([s * build.shoulder, 0, SHOULDERS])
    elbow = shoulder + np.array([s * 0.37, 0.05, -0.36]) * build.arm_reach
    wrist = elbow + np.array([s * 0.36, -0.08, -0.37]) * build.arm_reach
    fingers = unit([s * 1.0, 0.0, -1.0])
    palm = unit([-s * 1.0, 0.0, -1.0])
    return shoulder, elbow, wrist, fingers, palm


def leg_joints(build, side):
    s = SIDES[side]
    hip = np.array([s * build.hip, 0, 1.72])
    knee = np.array([s * (build.hip + 0.02), -0.02, 1.05])
    ankle = np.array([s * (build.hip + 0.04), 0.0, 0.25])
    return hip, knee, ankle


def hand_frame(fingers, palm, side):
    """The hand's own frame as columns: x toward the thumb's side for the right hand (away
    from it for the left), y the back of the hand, z along the fingers."""
    z = unit(fingers)
    y = -unit(np.asarray(palm) - z * np.dot(palm, z))
    return np.c_[np.cross(y, z), y, z]


def hand_joints(build, side):
    """Knuckles, the fingers' middle joints and the thumb's root, in model space."""
    _, _, wrist, fingers, palm = arm_joints(build, side)
    frame = hand_frame(fingers, palm, side)
    thumb_side = 1 if side == "R" else -1
    local = {
        "Fingers": np.array([0, 0, 0.13]),
        "Tips": np.array([0, -0.012, 0.21]),
        "Thumb": np.array([thumb_side * 0.05, -0.02, 0.06]),
    }
    return {name: wrist + frame @ (p * build.hand) for name, p in local.items()}


def bones(build):
    """Every bone, parents first."""
    out = [
        Bone("Root", None, (0, 0, 0)),
        Bone("Hips", "Root", (0, 0, HIPS)),
        Bone("Spine", "Hips", (0, 0, 2.1)),
        Bone("Chest", "Spine", (0, 0, 2.42)),
        Bone("Neck", "Chest", (0, 0, 2.86)),
        Bone("Head", "Neck", (0, 0, NECK_TOP)),
    ]
    for side in SIDES:
        shoulder, elbow, wrist, _, _ = arm_joints(build, side)
        hand = hand_joints(build, side)
        s = SIDES[side]
        out += [
            Bone(f"Shoulder.{side}", "Chest", (s * 0.1, 0, 2.7)),
            Bone(f"UpperArm.{side}", f"Shoulder.{side}", tuple(shoulder)),
            Bone(f"Forearm.{side}", f"UpperArm.{side}", tuple(elbow)),
            Bone(f"Hand.{side}", f"Forearm.{side}", tuple(wrist)),
            Bone(f"Fingers.{side}", f"Hand.{side}", tuple(hand["Fingers"])),
            Bone(f"Tips.{side}", f"Fingers.{side}", tuple(hand["Tips"])),
            Bone(f"Thumb.{side}", f"Hand.{side}", tuple(hand["Thumb"])),
        ]
    for side in SIDES:
        hip, knee, ankle = leg_joints(build, side)
        out += [
            Bone(f"Thigh.{side}", "Hips", tuple(hip)),
            Bone(f"Shin.{side}", f"Thigh.{side}", tuple(knee)),
            Bone(f"Foot.{side}", f"Shin.{side}", tuple(ankle)),
        ]
    return out


class Skeleton:
    """The bones of one build, with their rest positions and offsets from their parents."""

    def __init__(self, build):
        self.build = build
        self.bones = bones(build)
        self.index = {b.name: i for i, b in enumerate(self.bones)}
        self.heads = np.array([b.head for b in self.bones], dtype=float)
        self.parents = [self.index[b.parent] if b.parent else -1 for b in self.bones]
        self.offsets = np.array([
            self.heads[i] - (self.heads[p] if p >= 0 else 0) for i, p in enumerate(self.parents)
        ])

    @property
    def names(self):
        return [b.name for b in self.bones]

    def head(self, name):
        return self.heads[self.index[name]]
