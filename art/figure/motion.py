"""Clips as they are acted: a few key poses at given times, each setting only what it speaks
of (the head, an arm, the face...). Between keys every channel flows on its own smooth curve,
so a key held twice reads as a settle and a key past the goal as an overshoot. Sampling then
solves the arms and legs by IK at every frame, adds breathing and blinks, and gives the
joints' rotations, the root's and hips' offsets, the face's morph weights and the blindfold's
scale."""

from dataclasses import dataclass, replace

import numpy as np

from kit.part import unit
from figure.feelings import FEELINGS
from figure.pose import Rig
from figure.rotation import euler
from figure.skeleton import SIDES, leg_joints

FPS = 30
BODY = ("pelvis", "spine", "chest", "neck", "head", "turn", "shoulder.L", "shoulder.R")
BONE_OF = {"pelvis": "Hips", "spine": "Spine", "chest": "Chest", "neck": "Neck", "head": "Head",
           "turn": "Root", "shoulder.L": "Shoulder.L", "shoulder.R": "Shoulder.R"}
MORPHS = list(FEELINGS)
# Feelings that shut the eyes: no blink is laid over them.
EYES_SHUT = {"Blink", "Laugh", "Sour", "Kiss", "Sleep", "Cry"}
BLINK_LENGTH = 0.18
BREATH = 3.4  # seconds a breath
# The middle of the palm from the wrist, in the hand's frame: out of the palm, along the fingers.
PALM_DEPTH, PALM_REACH = 0.06, 0.085


@dataclass(frozen=True)
class Arm:
    """Where a wrist goes and how its hand is turned, told for the figure's left side (+x is
    outward); the right side is the mirror image. `space` is what the position rides on:
    chest, head, hips, root or world (a contact that must hold still)."""

    at: tuple
    space: str = "chest"
    fingers: tuple = (0, -0.15, -1)
    palm: tuple = (-1, 0, 0)
    pole: tuple = (0.6, 0.5, -0.3)
    grip: float = 0.3
    thumb: float = 0.25
    by_palm: bool = False  # `at` is where the palm touches, not the wrist

    def mirrored(self):
        def flip(v):
            return (-v[0], v[1], v[2])
        return replace(self, at=flip(self.at), fingers=flip(self.fingers), palm=flip(self.palm),
                       pole=flip(self.pole))


@dataclass(frozen=True)
class Foot:
    """Where an ankle goes in the root's space (a step, a sit, a kick), told for the left."""

    at: tuple
    turn: tuple = (0, 0, 0)
    pole: tuple = (0, -1, 0.2)

    def mirrored(self):
        return replace(self, at=(-self.at[0], self.at[1], self.at[2]),
                       turn=(self.turn[0], -self.turn[1], -self.turn[2]))


@dataclass
class ClipSpec:
    name: str
    length: float
    keys: list  # (time, pose)
    loop: bool = False
    blink: bool = True
    breathe: float = 1.0


def pose(*parts, **more):
    """Merges pose pieces (dicts) and keyword channels into one key's pose. An `arm` or `foot`
    given once applies to both sides; every arm and foot is told as for the left side, +x
    outward, and the right side plays its mirror image. `face` is {feeling: weight}; a key
    with stop=True comes to rest (the curve is flat there)."""
    out = {}
    for part in parts:
        out.update(part)
    out.update(more)
    for limb in ("arm", "foot"):
        if limb in out:
            value = out.pop(limb)
            out.setdefault(f"{limb}.L", value)
            out.setdefault(f"{limb}.R", value)
    return out


def spline(times, values, t, loop, length, stops):
    """A smooth curve through keyed values (arrays) at time t: cubic Hermite with tangents
    from the neighbours, flat at the ends of a one-shot clip and at keys marked as stops."""
    times = np.asarray(times, dtype=float)
    values = np.asarray(values, dtype=float)
    n = len(times)
    if n == 1:
        return values[0]
    if loop:
        t = t % length
        ext_t = np.r_[times[-2:] - length, times, times[:2] + length]
        ext_v = np.r_[values[-2:], values, values[:2]]
        ext_s = np.r_[stops[-2:], stops, stops[:2]]
        k = np.searchsorted(ext_t, t, side="right") - 1
    else:
        if t <= times[0]:
            return values[0]
        if t >= times[-1]:
            return values[-1]
        ext_t, ext_v, ext_s = times, values, np.asarray(stops)
        k = np.searchsorted(ext_t, t, side="right") - 1
    t0, t1 = ext_t[k], ext_t[k + 1]
    p0, p1 = ext_v[k], ext_v[k + 1]

    def tangent(j):
        if ext_s[j] or j == 0 or j == len(ext_t) - 1:
            return np.zeros_like(p0)
        return (ext_v[j + 1] - ext_v[j - 1]) / (ext_t[j + 1] - ext_t[j - 1])
    m0, m1 = tangent(k) * (t1 - t0), tangent(k + 1) * (t1 - t0)
    u = (t - t0) / (t1 - t0)
    h00, h10 = 2 * u**3 - 3 * u**2 + 1, u**3 - 2 * u**2 + u
    h01, h11 = -2 * u**3 + 3 * u**2, u**3 - u**2
    return h00 * p0 + h10 * m0 + h01 * p1 + h11 * m1


def eased(times, values, t, loop, length):
    """Ease in and out between keys, never past them (face weights, the blindfold)."""
    times = np.asarray(times, dtype=float)
    values = np.asarray(values, dtype=float)
    if len(times) == 1:
        return values[0]
    if loop:
        t = t % length
        times = np.r_[times[-1] - length, times, times[0] + length]
        values = np.r_[values[-1:], values, values[:1]]
    if t <= times[0]:
        return values[0]
    if t >= times[-1]:
        return values[-1]
    k = np.searchsorted(times, t, side="right") - 1
    u = (t - times[k]) / (times[k + 1] - times[k])
    u = u * u * (3 - 2 * u)
    return values[k] * (1 - u) + values[k + 1] * u


class Sampler:
    """Turns a ClipSpec into frames for one character's rig."""

    def __init__(self, skeleton, defaults):
        self.rig = Rig(skeleton)
        self.skeleton = skeleton
        self.defaults = defaults  # the standing pose: what a clip leaves unsaid

    def tracks(self, plan):
        """For each channel, its keys (times, values, stops)."""
        found = {}
        for time, key in plan.keys:
            for name, value in key.items():
                if name.startswith("_") or name == "stop":
                    continue
                found.setdefault(name, []).append((time, value, bool(key.get("stop"))))
        for name, value in self.defaults.items():
            found.setdefault(name, [(0.0, value, False)])
        return found

    def frames(self, plan):
        count = max(2, int(round(plan.length * FPS)) + (0 if plan.loop else 1))
        times = np.arange(count) / FPS
        if plan.loop:
            times = np.linspace(0, plan.length, count, endpoint=False)
            times = np.r_[times, plan.length]
        tracks = self.tracks(plan)
        blinks = blink_times(plan) if plan.blink else []
        out = [self.frame(plan, tracks, t, blinks) for t in times]
        return times, out

    def value(self, plan, keys, t, kind="spline"):
        times = [k[0] for k in keys]
        values = [np.asarray(k[1], dtype=float) for k in keys]
        stops = [k[2] for k in keys]
        if kind == "eased":
            return eased(times, values, t, plan.loop, plan.length)
        return spline(times, values, t, plan.loop, plan.length, stops)

    def frame(self, plan, tracks, t, blinks):
        rig = self.rig
        local = rig.rest()
        breath = np.sin(2 * np.pi * t / breath_period(plan)) * plan.breathe
        root = self.value(plan, tracks["root"], t)
        hips = self.value(plan, tracks["hips"], t) + (0, 0, 0.006 * breath)
        for channel in BODY:
            angles = np.array(self.value(plan, tracks[channel], t))
            if channel == "chest":
                angles = angles + (-1.3 * breath, 0, 0)
            if channel == "neck":
                angles = angles + (0.7 * breath, 0, 0)
            if channel.startswith("shoulder"):
                s = 1 if channel.endswith("L") else -1
                angles = angles + (0, -s * 0.8 * breath, 0)
            local[BONE_OF[channel]] = euler(angles)
        rotations, positions = rig.world(local, root, hips)
        root_frame = (rotations["Root"], positions["Root"])
        for side in SIDES:
            foot = self.limb_value(plan, tracks[f"foot.{side}"], t, root_frame, positions,
                                   rotations, side, foot=True)
            rig.solve_leg(local, side, foot["at"], foot["pole"], rotations["Root"] @ euler(
                foot["turn"]), root, hips)
        rotations, positions = rig.world(local, root, hips)
        for side in SIDES:
            arm = self.limb_value(plan, tracks[f"arm.{side}"], t, root_frame, positions,
                                  rotations, side)
            rig.solve_arm(local, side, arm["at"], arm["pole"], arm["fingers"], arm["palm"], root,
                          hips)
            rig.grip(local, side, arm["grip"], arm["thumb"])
        face = np.zeros(len(MORPHS))
        for k, name in enumerate(MORPHS):
            keys = [(time, value.get(name, 0.0), False) for time, value, _ in tracks["face"]]
            face[k] = self.value(plan, keys, t, "eased")
        shut = sum(face[MORPHS.index(n)] for n in EYES_SHUT)
        face[MORPHS.index("Blink")] = min(1.0, face[MORPHS.index("Blink")]
                                          + blink_weight(blinks, t, plan) * max(0.0, 1 - shut))
        blind = float(self.value(plan, [(time, float(v), False)
                                        for time, v, _ in tracks["blind"]], t, "eased"))
        return {"local": local, "root": root, "hips": hips, "face": face, "blind": blind}

    def space(self, name, root_frame, positions, rotations):
        if name == "world":
            return np.eye(3), np.zeros(3)
        if name == "root":
            return root_frame
        bone = {"chest": "Chest", "head": "Head", "hips": "Hips"}[name]
        return rotations[bone], positions[bone]

    def limb_value(self, plan, keys, t, root_frame, positions, rotations, side, foot=False):
        """A limb's keys carried into model space at this frame, then blended."""
        if side == "R":
            keys = [(time, limb.mirrored(), stop) for time, limb, stop in keys]
        fields = ("at", "pole") + (("turn",) if foot else ("fingers", "palm", "grip", "thumb"))
        columns = {f: [] for f in fields}
        for _, limb, _ in keys:
            space = "root" if foot else limb.space
            turn, origin = self.space(space, root_frame, positions, rotations)
            at = np.asarray(limb.at, dtype=float)
            if not foot and limb.by_palm:
                at = at - self.skeleton.build.hand * (PALM_DEPTH * unit(limb.palm)
                                                      + PALM_REACH * unit(limb.fingers))
            columns["at"].append(origin + turn @ at)
            columns["pole"].append(turn @ np.asarray(limb.pole, dtype=float))
            if foot:
                columns["turn"].append(limb.turn)
            else:
                columns["fingers"].append(turn @ unit(limb.fingers))
                columns["palm"].append(turn @ unit(limb.palm))
                columns["grip"].append(limb.grip)
                columns["thumb"].append(limb.thumb)
        out = {}
        for f in fields:
            out[f] = self.value(plan, [(k[0], v, k[2]) for k, v in zip(keys, columns[f])], t)
        for f in ("pole", "fingers", "palm"):
            if f in out:
                out[f] = unit(out[f])
        return out


def breath_period(plan):
    if not plan.loop:
        return BREATH
    return plan.length / max(1, round(plan.length / BREATH))


def blink_times(plan):
    """When a clip blinks: every few seconds, never at its very ends."""
    out, t = [], 0.9
    while t < plan.length - 0.3:
        out.append(t)
        t += 2.6 + 0.7 * np.sin(t * 3.1)
    return out


def blink_weight(blinks, t, plan):
    w = 0.0
    for b in blinks:
        d = abs(t - b)
        if d < BLINK_LENGTH / 2:
            w = max(w, 1 - d / (BLINK_LENGTH / 2))
    return w


def standing(skeleton):
    """The pose a clip starts from where it says nothing: standing easy, arms down."""
    _, _, ankle = leg_joints(skeleton.build, "L")
    feet = Foot(at=tuple(ankle))
    relaxed = Arm(at=(0.5, -0.02, -0.72), fingers=(0.1, -0.1, -1), palm=(-1, 0.1, 0),
                  grip=0.3)
    return {
        "root": (0, 0, 0), "hips": (0, 0, -0.025), "turn": (0, 0, 0), "pelvis": (0, 0, 0),
        "spine": (0, 0, 0), "chest": (0, 0, 0), "neck": (0, 0, 0), "head": (0, 0, 0),
        "shoulder.L": (0, 0, 0), "shoulder.R": (0, 0, 0),
        "arm.L": relaxed, "arm.R": relaxed, "foot.L": feet, "foot.R": feet,
        "face": {}, "blind": 0.0,
    }
