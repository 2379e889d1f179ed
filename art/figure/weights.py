"""Skin weights: which bones move each vertex, and by how much. Each piece of a character is
weighted by one rule (a torso, a sleeve, a leg, a hand...) from the rest positions of the
joints, with soft blends across the joints so bends stay round."""

import numpy as np

from kit.curves import smoothstep
from figure.hands import to_hand_local
from figure.skeleton import SIDES, arm_joints, leg_joints

# Up to this many bones move a vertex (what the file stores).
INFLUENCES = 4


def along(points, start, end):
    """Where points fall along a segment: 0 at its start, 1 at its end (not clamped)."""
    d = np.asarray(end, dtype=float) - start
    return (np.asarray(points) - start) @ d / np.dot(d, d)


def chain(points, joints, names, blend):
    """Weights along a chain of joints: bone k from joint k to joint k+1, blended over
    `blend` (units) either side of each inner joint."""
    out = {}
    lengths = [np.linalg.norm(np.subtract(b, a)) for a, b in zip(joints, joints[1:])]
    shares = []
    for k in range(len(names)):
        t = along(points, joints[k], joints[k + 1]) * lengths[k]
        start = smoothstep(-blend, blend, t) if k > 0 else np.ones(len(points))
        shares.append(start)
    for k, name in enumerate(names):
        after = shares[k + 1] if k + 1 < len(names) else 0
        out[name] = shares[k] * (1 - after)
    return out


def head(points, build):
    return {"Head": np.ones(len(points))}


def hair(points, build):
    """Hair moves with the head, but its ends lying on the shoulders stay with the chest."""
    z = points[:, 2]
    low = smoothstep(3.0, 2.6, z) * 0.75
    return {"Head": 1 - low, "Chest": low}


def neck(points, build):
    z = points[:, 2]
    up = smoothstep(2.85, 3.05, z)
    return {"Neck": 1 - up, "Head": up}


def torso(points, build):
    """Hips, spine and chest by height, the top of the shoulders partly with the arms."""
    z = points[:, 2]
    spine = smoothstep(1.9, 2.15, z)
    chest = smoothstep(2.25, 2.5, z)
    neck_share = smoothstep(2.8, 2.95, z)
    out = {"Hips": 1 - spine, "Spine": spine * (1 - chest), "Chest": chest * (1 - neck_share),
           "Neck": neck_share}
    for side, s in SIDES.items():
        shoulder = arm_joints(build, side)[0]
        near = np.exp(-np.sum(((points - shoulder) / (0.16, 0.22, 0.16)) ** 2, axis=1))
        near *= smoothstep(0.05, 0.2, s * points[:, 0])
        out[f"Shoulder.{side}"] = out["Chest"] * near * 0.6
        out[f"UpperArm.{side}"] = out["Chest"] * near * 0.25
        out["Chest"] = out["Chest"] * (1 - near * 0.85)
    return out


def sleeve(side):
    """An arm from its shoulder ball to the wrist."""
    def rule(points, build):
        shoulder, elbow, wrist, _, _ = arm_joints(build, side)
        return chain(points, [shoulder, elbow, wrist], [f"UpperArm.{side}", f"Forearm.{side}"],
                     0.13)
    return rule


def hand(side):
    def rule(points, build):
        local = to_hand_local(points, build, side)
        thumb_side = 1 if side == "R" else -1
        z = local[:, 2]
        thumb = smoothstep(0.015, 0.055, thumb_side * local[:, 0]) * smoothstep(0.1, 0.04, z)
        thumb *= smoothstep(0.0, 0.05, z + 0.02 * thumb_side * local[:, 0])
        fingers = smoothstep(0.095, 0.14, z) * (1 - thumb)
        tips = smoothstep(0.175, 0.215, z) * fingers
        return {f"Hand.{side}": (1 - thumb) * (1 - fingers), f"Thumb.{side}": thumb,
                f"Fingers.{side}": fingers - tips, f"Tips.{side}": tips}
    return rule


def legs(points, build):
    """Hips and both legs in one skin (trousers, leggings, bare legs), split at the middle."""
    x, z = points[:, 0], points[:, 2]
    leg_share = smoothstep(1.85, 1.5, z)
    left = smoothstep(-0.04, 0.04, x)
    out = {"Hips": 1 - leg_share}
    for side, share in (("L", left), ("R", 1 - left)):
        hip, knee, ankle = leg_joints(build, side)
        down = chain(points, [hip, knee, ankle], [f"Thigh.{side}", f"Shin.{side}"], 0.12)
        for name, w in down.items():
            out[name] = leg_share * share * w
        foot = smoothstep(0.34, 0.22, z) * share
        out[f"Foot.{side}"] = foot
        out[f"Shin.{side}"] = out[f"Shin.{side}"] * (1 - foot)
    return out


def skirt(points, build):
    """A skirt follows the hips, and toward its hem a little of each thigh."""
    x, z = points[:, 0], points[:, 2]
    legs_share = smoothstep(1.75, 1.0, z) * 0.45
    left = smoothstep(-0.15, 0.15, x)
    return {"Hips": 1 - legs_share, "Thigh.L": legs_share * left,
            "Thigh.R": legs_share * (1 - left)}


def coat(points, build):
    """A long coat: the torso above the hips, a skirt below them."""
    z = points[:, 2]
    upper = torso(points, build)
    lower = skirt(points, build)
    share = smoothstep(1.95, 1.75, z)
    out = {}
    # In the rules' own order: a set's would change from run to run, and with it which bone
    # a vertex's unused influence slots name.
    for name in dict.fromkeys([*upper, *lower]):
        out[name] = upper.get(name, 0) * (1 - share) + lower.get(name, 0) * share
    return out


def foot(side):
    def rule(points, build):
        z = points[:, 2]
        shin = smoothstep(0.3, 0.42, z)
        return {f"Foot.{side}": 1 - shin, f"Shin.{side}": shin}
    return rule


def rigid(bone):
    def rule(points, build):
        return {bone: np.ones(len(points))}
    return rule


def packed(weights, bone_index, count):
    """The four strongest bones of each vertex and their weights summing to one."""
    names = list(weights)
    table = np.zeros((count, len(names)))
    for k, name in enumerate(names):
        table[:, k] = np.broadcast_to(weights[name], count)
    table = np.clip(table, 0, None)
    # Stable, so bones of equal weight keep the rule's order, the same each run.
    order = np.argsort(-table, axis=1, kind="stable")[:, :INFLUENCES]
    chosen = np.take_along_axis(table, order, axis=1)
    total = chosen.sum(axis=1, keepdims=True)
    chosen = np.where(total > 1e-9, chosen / np.maximum(total, 1e-9), 0)
    chosen[total[:, 0] <= 1e-9, 0] = 1
    joints = np.array([[bone_index[names[k]] for k in row] for row in order])
    pad = INFLUENCES - joints.shape[1]
    if pad > 0:
        joints = np.pad(joints, ((0, 0), (0, pad)))
        chosen = np.pad(chosen, ((0, 0), (0, pad)))
    return joints, chosen
