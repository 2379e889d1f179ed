"""The father's clips in the sneaky kiss game: looking away (his idle), turning to watch,
catching the couple, and being fooled."""

from figure.acting.poses import BEHIND, FIST_UP, HIP, ON_HEAD, POINT, SHRUG
from figure.motion import ClipSpec, pose

AWAY = (0, 0, 70)


def away():
    """Turned away, hands behind his back, humming and nodding to himself."""
    return ClipSpec("father_away", 4.0, [
        (0.0, pose(turn=AWAY, arm=BEHIND, chest=(-4, 0, 0), head=(-8, 4, 10),
                   face={"Smile": 0.8, "Blink": 0.4})),
        (1.0, pose(turn=AWAY, head=(-4, -2, 4), hips=(0, 0, -0.05), face={"Smile": 1})),
        (2.0, pose(turn=AWAY, head=(-10, 4, 14), hips=(0, 0, -0.025),
                   face={"Smile": 0.8, "Talk": 0.3})),
        (3.0, pose(turn=AWAY, head=(-4, -3, 2), hips=(0, 0, -0.05), face={"Smile": 0.9})),
    ], loop=True)


def watch():
    """Turned round, hands on hips, leaning in, eyes narrowed, scanning."""
    return ClipSpec("father_watch", 3.0, [
        (0.0, pose(arm=HIP, chest=(10, 0, -6), head=(4, 0, -12), hips=(0, 0.04, -0.05),
                   face={"Angry": 0.5, "Mischief": 0.3, "LookRight": 0.6})),
        (1.5, pose(arm=HIP, chest=(12, 0, 6), head=(6, 0, 12), hips=(0, 0.04, -0.05),
                   face={"Angry": 0.5, "LookLeft": 0.6})),
    ], loop=True)


def caught_them():
    """Aha! A stomp, a pointing finger, a shaken fist."""
    return ClipSpec("father_caught", 1.6, [
        (0.0, pose(arm=HIP, chest=(10, 0, 0), face={"Angry": 0.5})),
        (0.2, pose(arm=HIP, chest=(-8, 0, 0), head=(-10, 0, 0), root=(0, 0, 0.12),
                   face={"Surprised": 1}, stop=True)),
        (0.45, pose(**{"arm.R": POINT, "arm.L": FIST_UP}, root=(0, 0, 0), hips=(0, 0.04, -0.14),
                    chest=(14, 0, -8), head=(6, 0, -10), face={"Angry": 1, "Talk": 0.8})),
        (1.6, pose(**{"arm.R": POINT, "arm.L": HIP}, hips=(0, 0.02, -0.06), chest=(10, 0, -6),
                   face={"Angry": 1})),
    ])


def angry():
    return ClipSpec("father_angry", 1.2, [
        (0.0, pose(**{"arm.R": POINT, "arm.L": HIP}, chest=(10, 0, -6), head=(6, 0, -8),
                   face={"Angry": 1, "Talk": 0.6})),
        (0.3, pose(**{"arm.R": FIST_UP}, chest=(14, 0, -4), root=(0, 0, 0.0),
                   hips=(0, 0.02, -0.1), face={"Angry": 1})),
        (0.6, pose(**{"arm.R": POINT}, chest=(10, 0, -6), hips=(0, 0.02, -0.05),
                   face={"Angry": 1, "Talk": 0.7})),
        (0.9, pose(**{"arm.R": FIST_UP}, chest=(14, 0, -4), hips=(0, 0.02, -0.1),
                   face={"Angry": 1})),
    ], loop=True)


def fooled():
    """Hm? A shrug and a scratch of the head, then back to humming."""
    return ClipSpec("father_fooled", 2.4, [
        (0.0, pose(arm=HIP, face={"Angry": 0.3})),
        (0.4, pose(arm=SHRUG, chest=(-4, 0, 0), head=(-4, 10, 0),
                   **{"shoulder.L": (0, -12, 0), "shoulder.R": (0, 12, 0)},
                   face={"Sad": 0.4, "Surprised": 0.4}, stop=True)),
        (1.2, pose(**{"arm.R": ON_HEAD, "arm.L": HIP}, head=(4, -8, 6),
                   **{"shoulder.L": (0, 0, 0), "shoulder.R": (0, 0, 0)},
                   face={"Mischief": 0.6})),
        (2.4, pose(turn=AWAY, arm=BEHIND, head=(-8, 4, 10), face={"Smile": 0.8})),
    ])


def clips():
    return [away(), watch(), caught_them(), angry(), fooled()]
