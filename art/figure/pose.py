"""Posing the skeleton: forward kinematics from the joints' own rotations, and two-bone
inverse kinematics that puts a wrist or an ankle on a target with the elbow or knee toward a
pole, the hand or foot turned as asked. Every pose a clip keys is solved here, frame by frame,
so contacts (a cup, a cheek, the floor) hold exactly."""

import numpy as np

from kit.part import unit
from figure.rotation import aligning, euler
from figure.skeleton import SIDES, arm_joints, hand_frame, leg_joints

# A limb never straightens fully, so its bend keeps a plane.
REACH = 0.995


class Rig:
    def __init__(self, skeleton):
        self.skeleton = skeleton
        self.build = skeleton.build
        self.rest_arm = {side: arm_joints(self.build, side) for side in SIDES}
        self.rest_leg = {side: leg_joints(self.build, side) for side in SIDES}

    def rest(self):
        """Local rotations (identity) and the root's and hips' offsets (none)."""
        return {name: np.eye(3) for name in self.skeleton.names}

    def world(self, local, root=(0, 0, 0), hips=(0, 0, 0)):
        """Global rotations and positions of every joint."""
        sk = self.skeleton
        rotations, positions = [], []
        for i, name in enumerate(sk.names):
            parent = sk.parents[i]
            offset = sk.offsets[i].copy()
            if name == "Root":
                offset = offset + root
            if name == "Hips":
                offset = offset + hips
            if parent < 0:
                rotations.append(local[name])
                positions.append(offset)
            else:
                rotations.append(rotations[parent] @ local[name])
                positions.append(positions[parent] + rotations[parent] @ offset)
        return dict(zip(sk.names, rotations)), dict(zip(sk.names, positions))

    def limb(self, start, rest_start, rest_middle, rest_end, target, pole):
        """Global rotations of a two-bone limb whose root is at `start` reaching `target`, and
        the middle joint's position."""
        upper = np.linalg.norm(rest_middle - rest_start)
        lower = np.linalg.norm(rest_end - rest_middle)
        to = target - start
        d = np.clip(np.linalg.norm(to), abs(upper - lower) + 1e-3, (upper + lower) * REACH)
        u = unit(to)
        v = unit(pole - u * np.dot(pole, u))
        cos_a = (upper**2 + d**2 - lower**2) / (2 * upper * d)
        middle = start + u * upper * cos_a + v * upper * np.sqrt(max(0.0, 1 - cos_a**2))
        end = start + u * d
        rest_normal = np.cross(rest_middle - rest_start, rest_end - rest_middle)
        normal = np.cross(middle - start, end - middle)
        first = aligning(rest_middle - rest_start, rest_normal, middle - start, normal)
        second = aligning(rest_end - rest_middle, rest_normal, end - middle, normal)
        return first, second, middle

    def solve_arm(self, local, side, wrist, pole, fingers, palm, root, hips):
        """Sets the arm's local rotations so the wrist is at `wrist` (model space) and the hand
        points its fingers and palm as asked."""
        rotations, positions = self.world(local, root, hips)
        shoulder, elbow, rest_wrist, rest_fingers, rest_palm = self.rest_arm[side]
        start = positions[f"UpperArm.{side}"]
        first, second, _ = self.limb(start, shoulder, elbow, rest_wrist, np.asarray(wrist), pole)
        hand = hand_frame(fingers, palm, side) @ hand_frame(rest_fingers, rest_palm, side).T
        parent = rotations[f"Shoulder.{side}"]
        local[f"UpperArm.{side}"] = parent.T @ first
        local[f"Forearm.{side}"] = first.T @ second
        local[f"Hand.{side}"] = second.T @ hand

    def solve_leg(self, local, side, ankle, pole, foot, root, hips):
        rotations, positions = self.world(local, root, hips)
        hip, knee, rest_ankle = self.rest_leg[side]
        start = positions[f"Thigh.{side}"]
        first, second, _ = self.limb(start, hip, knee, rest_ankle, np.asarray(ankle), pole)
        local[f"Thigh.{side}"] = rotations["Hips"].T @ first
        local[f"Shin.{side}"] = first.T @ second
        local[f"Foot.{side}"] = second.T @ foot

    def grip(self, local, side, amount, thumb):
        """Curls the fingers (0 open, 1 a fist) and the thumb across the palm."""
        _, _, _, fingers, palm = self.rest_arm[side]
        frame = hand_frame(fingers, palm, side)
        thumb_side = 1 if side == "R" else -1

        def turn(degrees):
            return frame @ euler(degrees) @ frame.T
        local[f"Fingers.{side}"] = turn((amount * 70, 0, 0))
        local[f"Tips.{side}"] = turn((amount * 85, 0, 0))
        local[f"Thumb.{side}"] = turn((thumb * 25, 0, -thumb_side * thumb * 40))


def hand_place(rig, local, side, root=(0, 0, 0), hips=(0, 0, 0)):
    """Where a hand's palm is and how the hand is turned, in model space."""
    rotations, positions = rig.world(local, root, hips)
    return rotations[f"Hand.{side}"], positions[f"Hand.{side}"]
