"""Drinking and what comes after: the reach for the cup on the table, the gulp, and one
reaction a result, each a one-shot with anticipation and overshoot followed by a loop that
holds the feeling until the game moves on.

The cup stands on the table at poses.CUP (on the right-hand side). The open right hand comes
down beside it and closes on it about 0.5 s in (the cup's trigger takes it into the hand
there), has it at the mouth from 1.25 s, gulps (the game's gulp sound comes 2 s in) and
lowers an empty hand from 2.8 s, after the cup has gone 2.2 s after the take."""

from figure.acting.poses import (AT_MOUTH, BELLY, CHEEK, CLASP, CUP_AT_MOUTH, CUP_LIFT, CUP_OPEN,
                                 CUP_ON_TABLE, DOWN, FAN, FIST_PUMP, FIST_UP, HIP, HUG, LOOSE,
                                 RUB)
from figure.motion import ClipSpec, pose


def drink():
    return ClipSpec("drink", 3.3, [
        (0.0, pose(arm=CLASP, face={})),
        (0.12, pose(**{"arm.R": CUP_LIFT}, head=(8, -2, -8), chest=(4, 0, -4))),
        (0.27, pose(head=(14, -4, -14), chest=(8, 0, -8), **{"arm.R": CUP_OPEN, "arm.L": HIP},
                    hips=(0, 0.01, -0.04), face={"Smile": 0.8}, stop=True)),
        (0.55, pose(**{"arm.R": CUP_ON_TABLE, "arm.L": HIP}, chest=(14, -4, -10),
                    head=(16, -2, -10), hips=(0, 0.02, -0.06), face={"Smile": 0.6}, stop=True)),
        (0.75, pose(**{"arm.R": CUP_ON_TABLE}, chest=(12, -3, -8), head=(12, -2, -8), stop=True)),
        (1.25, pose(**{"arm.R": CUP_AT_MOUTH}, chest=(-4, 0, 0), head=(-8, 0, 0),
                    hips=(0, 0, -0.025), face={"Blink": 1, "Kiss": 0.3})),
        (1.65, pose(**{"arm.R": CUP_AT_MOUTH}, head=(-9, 0, 2), chest=(-5, 0, 0),
                    face={"Blink": 1, "Kiss": 0.4})),
        (2.05, pose(head=(-6, 0, -2), face={"Blink": 1, "Kiss": 0.2})),
        (2.45, pose(**{"arm.R": CUP_AT_MOUTH}, head=(-10, 0, 2), chest=(-6, 0, 0),
                    face={"Blink": 1, "Kiss": 0.4})),
        (2.8, pose(**{"arm.R": CUP_AT_MOUTH}, head=(-10, 0, 0), chest=(-3, 0, 0),
                   face={"Talk": 0.3})),
        (3.05, pose(**{"arm.R": LOOSE}, head=(-4, 0, 0), chest=(0, 0, 0), face={"Talk": 0.4})),
        (3.3, pose(arm=DOWN, head=(4, 0, 4), face={"Sour": 0.0, "Talk": 0.1})),
    ], blink=False)


def very_good():
    """Haha! A leap with both fists up."""
    return ClipSpec("react_very_good", 2.0, [
        (0.0, pose(arm=DOWN, face={"Smile": 0.6})),
        (0.2, pose(hips=(0, 0.04, -0.2), chest=(16, 0, 0), head=(10, 0, 0), arm=CLASP,
                   face={"Surprised": 0.8}, stop=True)),
        (0.5, pose(root=(0, 0, 0.5), hips=(0, 0, 0.06), chest=(-12, 0, 0), head=(-16, 0, 0),
                   arm=FIST_UP, face={"Laugh": 1})),
        (0.78, pose(root=(0, 0, 0), hips=(0, 0.03, -0.16), chest=(10, 0, 0), arm=FIST_PUMP,
                    face={"Laugh": 1})),
        (1.2, pose(hips=(0, 0, -0.04), chest=(-6, 0, 4), head=(-10, 4, 8), arm=FIST_UP)),
        (2.0, pose(hips=(0, 0, -0.06), chest=(4, 0, 0), head=(-4, 0, 0), arm=BELLY,
                   face={"Laugh": 1})),
    ])


def laugh_loop():
    return ClipSpec("loop_laugh", 1.6, [
        (0.0, pose(arm=BELLY, chest=(10, 0, 0), head=(-6, 0, 0), hips=(0, 0, -0.08),
                   face={"Laugh": 1})),
        (0.4, pose(chest=(-4, 0, 3), head=(-16, 3, 6), hips=(0, 0, -0.03))),
        (0.8, pose(chest=(10, 0, 0), head=(-6, 0, 0), hips=(0, 0, -0.08))),
        (1.2, pose(chest=(-4, 0, -3), head=(-16, -3, -6), hips=(0, 0, -0.03))),
    ], loop=True)


def good():
    """Yeah! A fist pump and a nod."""
    return ClipSpec("react_good", 1.6, [
        (0.0, pose(arm=DOWN, face={"Smile": 0.5})),
        (0.22, pose(**{"arm.R": FIST_UP}, chest=(-6, 0, 4), head=(-8, 0, 4),
                    face={"Smile": 1}, stop=True)),
        (0.5, pose(**{"arm.R": FIST_PUMP, "arm.L": HIP}, hips=(0, 0.03, -0.14), chest=(12, 0, -6),
                   head=(8, 0, -4), face={"Laugh": 0.8})),
        (0.8, pose(hips=(0, 0, -0.05), chest=(2, 0, 0), head=(-6, 0, 0), face={"Smile": 1})),
        (1.6, pose(**{"arm.R": CLASP, "arm.L": CLASP}, hips=(0, 0, -0.025), chest=(0, 0, 0),
                   head=(-2, 2, 4), face={"Smile": 1})),
    ])


def pleased_loop():
    return ClipSpec("loop_pleased", 3.0, [
        (0.0, pose(arm=CLASP, chest=(-2, 2, 4), head=(-4, 6, 8), pelvis=(0, 2, 0),
                   face={"Smile": 1})),
        (1.5, pose(arm=CLASP, chest=(-2, -2, -4), head=(-4, -6, -8), pelvis=(0, -2, 0),
                   face={"Smile": 0.8, "Talk": 0.2})),
    ], loop=True)


def bad():
    """Oh no! A start, then both hands to the cheeks."""
    return ClipSpec("react_bad", 1.6, [
        (0.0, pose(arm=DOWN, face={})),
        (0.18, pose(chest=(-10, 0, 0), head=(-12, 0, 0), hips=(0, 0.05, 0.0), arm=LOOSE,
                    face={"Surprised": 1}, stop=True)),
        (0.55, pose(arm=CHEEK, chest=(10, 0, 0), head=(10, 0, 8), hips=(0, 0, -0.08),
                    face={"Sad": 1})),
        (1.6, pose(arm=CHEEK, chest=(4, 0, 3), head=(6, 0, 8), hips=(0, 0, -0.03),
                   face={"Sad": 1})),
    ])


def very_bad():
    """Ugh: a shudder, a hand to the mouth and one to the belly, a heave forward (the game's
    sick sparkle comes about 1.1 s in)."""
    return ClipSpec("react_very_bad", 2.2, [
        (0.0, pose(arm=DOWN, face={"Disgusted": 0.3})),
        (0.25, pose(chest=(-8, 0, 0), head=(-10, 0, 0), hips=(0, 0, 0.0), arm=HUG,
                    face={"Disgusted": 1}, stop=True)),
        (0.7, pose(**{"arm.R": AT_MOUTH, "arm.L": BELLY}, chest=(8, 0, 0), head=(4, 0, 0),
                   face={"Disgusted": 1})),
        (1.1, pose(chest=(26, 0, 0), spine=(10, 0, 0), head=(18, 0, 0), hips=(0, 0.06, -0.1),
                   **{"arm.R": LOOSE, "arm.L": BELLY}, face={"Disgusted": 1, "Cry": 0.3})),
        (1.5, pose(chest=(18, 0, 0), spine=(6, 0, 0), head=(10, 0, 4),
                   face={"Disgusted": 1})),
        (2.2, pose(**{"arm.R": AT_MOUTH, "arm.L": BELLY}, chest=(10, 0, 0), spine=(2, 0, 0),
                   head=(6, 0, 0), hips=(0, 0, -0.05), face={"Disgusted": 1})),
    ])


def sick_loop():
    return ClipSpec("loop_sick", 2.4, [
        (0.0, pose(**{"arm.R": AT_MOUTH, "arm.L": BELLY}, chest=(10, 0, 0), head=(6, 0, 0),
                   hips=(0, 0, -0.05), face={"Disgusted": 1})),
        (0.8, pose(chest=(20, 0, 3), head=(14, 0, 4), hips=(0, 0.03, -0.08),
                   face={"Disgusted": 1, "Cry": 0.4})),
        (1.6, pose(chest=(8, 0, -3), head=(4, 0, -6), face={"Disgusted": 0.8, "Sad": 0.3})),
    ], loop=True)


def spicy():
    """Hot! Eyes wide, a hop, both hands fanning the mouth."""
    return ClipSpec("react_spicy", 1.6, [
        (0.0, pose(arm=DOWN, face={"Surprised": 0.5})),
        (0.15, pose(hips=(0, 0, -0.15), chest=(10, 0, 0), arm=CLASP, face={"Surprised": 1},
                    stop=True)),
        (0.45, pose(root=(0, 0, 0.3), chest=(-14, 0, 0), head=(-18, 0, 0), arm=FAN,
                    face={"Spicy": 1})),
        (0.7, pose(root=(0, 0, 0), hips=(0, 0, -0.12), chest=(6, 0, 0), head=(-6, 0, 0),
                   arm=FAN, face={"Spicy": 1})),
        (1.0, pose(root=(0, 0, 0.18), hips=(0, 0, 0.0), head=(-10, 0, 8))),
        (1.3, pose(root=(0, 0, 0), hips=(0, 0, -0.1), head=(-6, 0, -8))),
        (1.6, pose(hips=(0, 0, -0.04), arm=FAN, head=(-8, 0, 0), face={"Spicy": 1})),
    ], blink=False)


def spicy_loop():
    return ClipSpec("loop_spicy", 1.2, [
        (0.0, pose(arm=FAN, root=(0, 0, 0), hips=(0, 0, -0.1), head=(-8, 0, 6),
                   face={"Spicy": 1})),
        (0.3, pose(root=(0, 0, 0.16), hips=(0, 0, 0.0), head=(-12, 0, 0))),
        (0.6, pose(root=(0, 0, 0), hips=(0, 0, -0.1), head=(-8, 0, -6))),
        (0.9, pose(root=(0, 0, 0.16), hips=(0, 0, 0.0), head=(-12, 0, 0))),
    ], loop=True, blink=False)


def sour():
    """Sour: shoulders up to the ears, a squint and a shiver."""
    return ClipSpec("react_sour", 1.6, [
        (0.0, pose(arm=DOWN, face={})),
        (0.2, pose(chest=(-6, 0, 0), head=(-8, 0, 0), face={"Surprised": 0.6}, stop=True)),
        (0.5, pose(arm=HUG, chest=(12, 0, 0), head=(14, 0, 0), hips=(0, 0, -0.1),
                   **{"shoulder.L": (0, -14, 0), "shoulder.R": (0, 14, 0)}, face={"Sour": 1})),
        (0.7, pose(chest=(12, 0, 5), head=(14, 6, 8))),
        (0.9, pose(chest=(12, 0, -5), head=(14, -6, -8))),
        (1.1, pose(chest=(12, 0, 4), head=(14, 5, 6))),
        (1.6, pose(arm=HUG, chest=(8, 0, 0), head=(10, 0, 0), hips=(0, 0, -0.06),
                   face={"Sour": 1})),
    ])


def sour_loop():
    return ClipSpec("loop_sour", 1.0, [
        (0.0, pose(arm=HUG, chest=(8, 0, 3), head=(10, 4, 5), hips=(0, 0, -0.06),
                   **{"shoulder.L": (0, -10, 0), "shoulder.R": (0, 10, 0)}, face={"Sour": 1})),
        (0.5, pose(arm=HUG, chest=(8, 0, -3), head=(10, -4, -5))),
    ], loop=True)


def sulk():
    """Arms crossed, a pout."""
    from figure.acting.poses import CROSSED
    return ClipSpec("sulk", 3.0, [
        (0.0, pose(arm=CROSSED, chest=(-4, 0, 10), head=(-8, 6, 20), hips=(0.04, 0, -0.03),
                   face={"Sad": 0.6, "Angry": 0.4})),
        (1.5, pose(arm=CROSSED, chest=(-4, 0, 8), head=(-6, 4, 14), face={"Sad": 0.7,
                                                                       "Angry": 0.3})),
    ], loop=True)


def giggle():
    """A hand over the mouth, shoulders shaking."""
    return ClipSpec("giggle", 1.2, [
        (0.0, pose(**{"arm.R": AT_MOUTH, "arm.L": BELLY}, chest=(8, 0, 4), head=(4, 4, 8),
                   hips=(0, 0, -0.06), face={"Laugh": 1})),
        (0.3, pose(chest=(2, 0, 2), head=(-4, 2, 6), hips=(0, 0, -0.03))),
        (0.6, pose(chest=(8, 0, 4), head=(4, 4, 8), hips=(0, 0, -0.06))),
        (0.9, pose(chest=(2, 0, 2), head=(-4, 2, 6), hips=(0, 0, -0.03))),
    ], loop=True)


def smug():
    return ClipSpec("smug", 2.2, [
        (0.0, pose(arm=DOWN, face={})),
        (0.3, pose(arm=RUB, chest=(8, 0, 6), head=(6, 4, 12), face={"Mischief": 1})),
        (0.7, pose(arm=RUB, chest=(6, 0, 4), head=(4, 3, 8))),
        (1.1, pose(arm=RUB, chest=(8, 0, 6), head=(6, 4, 12))),
        (1.5, pose(arm=RUB, chest=(6, 0, 4), head=(-2, 0, 4), face={"Laugh": 0.5})),
        (2.2, pose(arm=CLASP, chest=(0, 0, 0), head=(0, 0, 0), face={"Mischief": 0.6})),
    ])


def nervous():
    """A tell: a tug at the collar, a sideways look, a sheepish grin."""
    from figure.acting.poses import CHIN
    return ClipSpec("nervous", 2.2, [
        (0.0, pose(arm=DOWN, face={})),
        (0.35, pose(**{"arm.L": CHIN, "arm.R": HIP}, chest=(4, 0, -6), head=(-4, -6, -22),
                    face={"Sad": 0.5, "Smile": 0.5, "LookRight": 1})),
        (0.9, pose(head=(-2, -4, -14), face={"Sad": 0.6, "Smile": 0.4, "LookRight": 1})),
        (1.4, pose(head=(-4, 4, 10), face={"Smile": 0.9, "LookLeft": 1})),
        (2.2, pose(arm=CLASP, chest=(0, 0, 0), head=(0, 0, 0), face={"Smile": 0.7})),
    ])


def clips():
    return [drink(), very_good(), laugh_loop(), good(), pleased_loop(), bad(), very_bad(),
            sick_loop(), spicy(), spicy_loop(), sour(), sour_loop(), sulk(), giggle(), smug(),
            nervous()]
