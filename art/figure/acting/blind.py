"""Clips of the blindfold games: tying it on, waiting blind, pointing to a side by guess,
taking it off; and the partner who holds the fruits up (the trays' partner is in trays.py)."""

from figure.acting.poses import (CLASP, DOWN, EYES, FAR_FRUIT, FRUIT_LOW, FRUIT_UP, HIP,
                                 NEAR_FRUIT, RUB, TIE, UNVEILED, WIND_UP)
from figure.motion import ClipSpec, pose

BLIND = 1.0


def to_blind():
    """Hands to the eyes, the band goes on, a knot behind the head, hands down: 1.5 s, the
    time the game waits before counting her idle again."""
    return ClipSpec("to_blind", 1.5, [
        (0.0, pose(arm=DOWN, blind=0.0, face={"Smile": 0.5})),
        (0.4, pose(arm=EYES, head=(6, 0, 0), chest=(4, 0, 0), blind=0.0,
                   face={"Blink": 1, "Smile": 0.6})),
        (0.5, pose(arm=EYES, blind=BLIND, stop=True)),
        (0.85, pose(arm=TIE, head=(10, 0, 0), chest=(-4, 0, 0), blind=BLIND,
                    face={"Smile": 0.8})),
        (1.05, pose(arm=TIE, head=(8, 0, 0))),
        (1.5, pose(arm=CLASP, head=(-4, 0, 0), chest=(0, 0, 0), blind=BLIND,
                   face={"Smile": 1})),
    ], blink=False)


def blind_idle():
    """Blindfolded and waiting: listening to one side, then the other, hands fidgeting."""
    return ClipSpec("blind_idle", 4.0, [
        (0.0, pose(arm=CLASP, head=(-4, 8, 10), chest=(-2, 2, 4), blind=BLIND,
                   face={"Smile": 1})),
        (1.0, pose(arm=RUB, head=(-6, 0, 0), chest=(-3, 0, 0), blind=BLIND,
                   face={"Smile": 0.7, "Talk": 0.2})),
        (2.0, pose(arm=CLASP, head=(-4, -8, -12), chest=(-2, -2, -4), blind=BLIND,
                   face={"Smile": 1})),
        (3.0, pose(arm=RUB, head=(-7, 0, 2), chest=(-2, 0, 0), blind=BLIND,
                   face={"Laugh": 0.4})),
    ], loop=True, blink=False)


def blind_point(hand):
    """Right! or Left!: a blind guess at one of the partner's hands, which stand up to her left
    (his right hand nearer, his left beyond it). Her left arm goes out toward the fruit she
    takes: up to the near one, or, leaning right over, across him at the far one. The voice
    comes 0.8 s in and the fruit leaves his hand 2 s in."""
    near = hand == "R"
    name = "blind_point_" + ("right" if near else "left")
    reach = NEAR_FRUIT if near else FAR_FRUIT
    lean = 0.6 if near else 1.2
    return ClipSpec(name, 2.3, [
        (0.0, pose(arm=CLASP, blind=BLIND, face={"Smile": 0.8})),
        (0.3, pose(**{"arm.L": WIND_UP, "arm.R": CLASP}, chest=(-6, -3, -8), head=(-8, -2, -6),
                   hips=(-0.03, 0, -0.07), blind=BLIND, face={"Mischief": 0.7}, stop=True)),
        (0.65, pose(**{"arm.L": reach, "arm.R": HIP}, chest=(-4, lean * 12, lean * 16),
                    head=(-8, lean * 8, lean * 22), pelvis=(0, lean * 4, lean * 8),
                    hips=(lean * 0.12, 0, -0.04), blind=BLIND, face={"Smile": 1, "Talk": 0.3})),
        (0.85, pose(chest=(-6, lean * 14, lean * 20), head=(-10, lean * 10, lean * 26),
                    face={"Smile": 1, "Talk": 0.8})),
        (1.2, pose(**{"arm.L": reach}, chest=(-4, lean * 12, lean * 17),
                   face={"Laugh": 0.6, "Talk": 0.3})),
        (1.75, pose(**{"arm.L": reach}, head=(-8, lean * 8, lean * 20), face={"Smile": 1},
                    stop=True)),
        (2.3, pose(arm=CLASP, chest=(0, 0, 0), head=(0, 0, 0), pelvis=(0, 0, 0),
                   hips=(0, 0, -0.025), blind=BLIND, face={"Smile": 0.8})),
    ], blink=False)


def from_blind():
    """Hands to the band, off it comes, a blink at the light and a grin, ending in the table's
    waiting pose."""
    return ClipSpec("from_blind", 1.3, [
        (0.0, pose(arm=CLASP, blind=BLIND, face={"Smile": 0.6})),
        (0.3, pose(arm=EYES, head=(8, 0, 0), blind=BLIND)),
        (0.45, pose(arm=TIE, head=(-10, 0, 0), chest=(-6, 0, 0), blind=0.0,
                    face={"Blink": 1}, stop=True)),
        (0.8, pose(arm=UNVEILED, head=(-4, 0, 0), chest=(-2, 0, 0), face={"Surprised": 0.7})),
        (1.3, pose(arm=CLASP, head=(-2, 2, 6), chest=(8, 0, 3), hips=(0.02, 0, -0.04),
                   face={"Smile": 0.8})),
    ])


def partner_idle():
    """The one playing the prank, waiting: rubbing hands, a sly grin."""
    return ClipSpec("partner_idle", 3.6, [
        (0.0, pose(arm=RUB, chest=(6, 0, 4), head=(4, 4, 10), hips=(0.03, 0, -0.04),
                   face={"Mischief": 1})),
        (0.9, pose(arm=CLASP, chest=(4, 0, 2), head=(0, 2, 4), face={"Mischief": 0.8})),
        (1.8, pose(arm=RUB, chest=(6, 0, -4), head=(4, -4, -8), hips=(-0.03, 0, -0.04),
                   face={"Mischief": 1})),
        (2.7, pose(arm=CLASP, chest=(3, 0, -1), head=(2, -1, -2), face={"Laugh": 0.4})),
    ], loop=True)


def hold_one():
    """The first pick shown up beside the face in the right hand (where the game puts it), the
    other hand on the hip: look what I've got."""
    return ClipSpec("hold_one", 3.0, [
        (0.0, pose(**{"arm.R": FRUIT_UP, "arm.L": HIP}, chest=(-3, 3, -6), head=(-4, -3, -10),
                   face={"Mischief": 1})),
        (1.5, pose(**{"arm.R": FRUIT_UP, "arm.L": HIP}, chest=(-2, 1, -2), head=(-2, 3, 2),
                   hips=(0, 0, -0.05), face={"Smile": 1})),
    ], loop=True)


def hold_two():
    """Both fruits held up beside the face, swaying from one to the other: which one?"""
    return ClipSpec("hold_two", 3.0, [
        (0.0, pose(arm=FRUIT_UP, chest=(-3, 3, 4), head=(-4, 6, 12), pelvis=(0, 2, 0),
                   hips=(0.025, 0, -0.03), face={"Mischief": 1})),
        (1.5, pose(arm=FRUIT_UP, chest=(-3, -3, -4), head=(-4, -6, -12), pelvis=(0, -2, 0),
                   hips=(-0.025, 0, -0.03), face={"Mischief": 0.8, "Talk": 0.3})),
    ], loop=True)


def hold_happy():
    """She took the bad one: a gleeful bounce with the fruits still up, then the hands come
    down, rubbing, into the waiting pose (the fruit left in his hand goes 1 s in)."""
    return ClipSpec("hold_happy", 2.0, [
        (0.0, pose(arm=FRUIT_UP, chest=(-3, 0, 0), head=(-4, 0, 0), face={"Mischief": 1})),
        (0.15, pose(arm=FRUIT_LOW, hips=(0, 0.03, -0.12), chest=(10, 0, 0), head=(6, 0, 0),
                    face={"Laugh": 0.8}, stop=True)),
        (0.42, pose(arm=FRUIT_UP, root=(0, 0, 0.22), hips=(0, 0, 0.02), chest=(-10, 0, 4),
                    head=(-14, 4, 10), face={"Laugh": 1})),
        (0.68, pose(root=(0, 0, 0), hips=(0, 0.02, -0.1), chest=(6, 0, -4), head=(0, -4, -8),
                    face={"Laugh": 1})),
        (1.0, pose(arm=FRUIT_UP, hips=(0, 0, -0.03), chest=(-4, 0, 3), head=(-8, 3, 8),
                   face={"Laugh": 0.8}, stop=True)),
        (1.55, pose(arm=RUB, chest=(6, 0, 4), head=(4, 4, 10), hips=(0.02, 0, -0.04),
                    face={"Mischief": 1})),
        (2.0, pose(arm=RUB, chest=(6, 0, 4), head=(4, 4, 10), hips=(0.03, 0, -0.04),
                   face={"Mischief": 1})),
    ])


def hold_sad():
    """She took the good one: the shoulders fall and the held fruit sinks, a sigh, then the
    hands come down together into the waiting pose."""
    return ClipSpec("hold_sad", 2.2, [
        (0.0, pose(arm=FRUIT_UP, chest=(-3, 0, 0), head=(-4, 0, 0), face={"Mischief": 0.6})),
        (0.2, pose(arm=FRUIT_UP, chest=(-6, 0, 0), head=(-10, 0, 0),
                   face={"Surprised": 0.7}, stop=True)),
        (0.65, pose(arm=FRUIT_LOW, chest=(14, 0, 0), head=(20, 0, -6), spine=(5, 0, 0),
                    hips=(0, 0, -0.06), face={"Sad": 1}, stop=True)),
        (1.1, pose(arm=FRUIT_LOW, chest=(12, 0, 2), head=(16, -4, 6), face={"Sad": 1})),
        (1.7, pose(arm=CLASP, chest=(4, 0, 2), head=(2, 2, 4), spine=(0, 0, 0),
                   face={"Sad": 0.4, "Smile": 0.3})),
        (2.2, pose(arm=RUB, chest=(6, 0, 4), head=(4, 4, 10), hips=(0.03, 0, -0.04),
                   face={"Mischief": 0.8})),
    ])


def clips():
    return [to_blind(), blind_idle(), blind_point("R"), blind_point("L"), from_blind(),
            partner_idle(), hold_one(), hold_two(), hold_happy(), hold_sad()]
