"""Clips of the blindfold games: tying it on, waiting blind, pointing to a side by guess,
taking it off; and the partner who holds the fruits up, offers the trays and glances."""

from figure.acting.poses import (CLASP, DOWN, EYES, HIP, HOLD_UP, OFFER, POINT, RUB, TIE)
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


def blind_point(side):
    """Right! or Left!: a guess, the arm of that side thrown out; the voice comes 0.8 s in."""
    arm = f"arm.{side}"
    other = "arm.R" if side == "L" else "arm.L"
    s = 1 if side == "L" else -1
    return ClipSpec("blind_point_" + ("left" if side == "L" else "right"), 2.3, [
        (0.0, pose(arm=CLASP, blind=BLIND, face={"Smile": 0.8})),
        (0.3, pose(**{arm: HOLD_UP, other: CLASP}, chest=(-8, 0, -s * 6), head=(-8, 0, -s * 10),
                   hips=(0, 0, -0.08), blind=BLIND, face={"Mischief": 0.6}, stop=True)),
        (0.65, pose(**{arm: POINT, other: HIP}, chest=(6, s * 4, s * 14), head=(-6, s * 6, s * 24),
                    pelvis=(0, s * 3, s * 6), hips=(s * 0.05, 0, -0.03), blind=BLIND,
                    face={"Smile": 1, "Talk": 0.3})),
        (0.85, pose(chest=(8, s * 5, s * 18), head=(-8, s * 8, s * 28),
                    face={"Smile": 1, "Talk": 0.8})),
        (1.15, pose(**{arm: POINT}, chest=(6, s * 4, s * 15), face={"Laugh": 0.6, "Talk": 0.3})),
        (1.6, pose(**{arm: POINT}, head=(-6, s * 5, s * 22), face={"Smile": 1}, stop=True)),
        (2.3, pose(arm=CLASP, chest=(0, 0, 0), head=(0, 0, 0), pelvis=(0, 0, 0),
                   hips=(0, 0, -0.025), blind=BLIND, face={"Smile": 0.8})),
    ], blink=False)


def from_blind():
    """Hands to the band, off it comes, a blink at the light and a grin."""
    return ClipSpec("from_blind", 1.3, [
        (0.0, pose(arm=CLASP, blind=BLIND, face={"Smile": 0.6})),
        (0.3, pose(arm=EYES, head=(8, 0, 0), blind=BLIND)),
        (0.45, pose(arm=TIE, head=(-10, 0, 0), chest=(-6, 0, 0), blind=0.0,
                    face={"Blink": 1}, stop=True)),
        (0.8, pose(arm=OFFER, head=(-4, 0, 0), chest=(-2, 0, 0), face={"Surprised": 0.7})),
        (1.3, pose(arm=DOWN, head=(0, 0, 0), chest=(0, 0, 0), face={"Smile": 0.8})),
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
    """One fruit held up at the left hand, the other hand on the hip."""
    return ClipSpec("hold_one", 3.0, [
        (0.0, pose(**{"arm.L": HOLD_UP, "arm.R": HIP}, chest=(-3, -3, 6), head=(-4, 3, 8),
                   face={"Mischief": 1})),
        (1.5, pose(**{"arm.L": HOLD_UP, "arm.R": HIP}, chest=(-2, -1, 3), head=(-2, -3, 0),
                   hips=(0, 0, -0.05), face={"Smile": 1})),
    ], loop=True)


def hold_two():
    """Both fruits held up, swaying: which one?"""
    return ClipSpec("hold_two", 3.0, [
        (0.0, pose(arm=HOLD_UP, chest=(-3, 4, 6), head=(-4, 6, 12), pelvis=(0, 3, 0),
                   hips=(0.04, 0, -0.03), face={"Mischief": 1})),
        (1.5, pose(arm=HOLD_UP, chest=(-3, -4, -6), head=(-4, -6, -12), pelvis=(0, -3, 0),
                   hips=(-0.04, 0, -0.03), face={"Mischief": 0.8, "Talk": 0.3})),
    ], loop=True)


def offer():
    """Ta-da: both palms up, presenting the two trays."""
    return ClipSpec("offer", 3.0, [
        (0.0, pose(arm=OFFER, chest=(4, 0, 0), head=(-4, 0, 0), hips=(0, 0, -0.05),
                   face={"Smile": 1})),
        (1.5, pose(arm=OFFER, chest=(2, 0, 0), head=(-2, 4, 4), hips=(0, 0, -0.025),
                   face={"Smile": 0.8, "Talk": 0.3})),
    ], loop=True)


def glance(side):
    """A sly look toward one side (the good fruit's) and back, trays still offered."""
    s = 1 if side == "L" else -1
    look = "LookLeft" if side == "L" else "LookRight"
    return ClipSpec("glance_" + ("left" if side == "L" else "right"), 2.0, [
        (0.0, pose(arm=OFFER, head=(-2, 0, 0), face={"Smile": 0.8})),
        (0.35, pose(arm=OFFER, head=(4, s * 8, s * 28), chest=(2, 0, s * 6),
                    face={"Mischief": 1, look: 1}, stop=True)),
        (1.3, pose(head=(5, s * 8, s * 26), face={"Mischief": 1, look: 1})),
        (1.7, pose(arm=OFFER, head=(-2, 0, 0), chest=(0, 0, 0), face={"Smile": 0.8})),
    ], loop=True)


def clips():
    return [to_blind(), blind_idle(), blind_point("R"), blind_point("L"), from_blind(),
            partner_idle(), hold_one(), hold_two(), offer(), glance("L"), glance("R")]
