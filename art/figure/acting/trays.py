"""Clips of the offered trays: the partner who offers two covered trays and keeps glancing at
the one that hides the good fruit, then gloats or sighs at the blindfolded drinker's pick; and
the drinker who gropes across the table for the tray he picks.

The stage, in the figures' own space (root on the floor, facing -y, +x the figure's left, which
is the screen's right as it faces the camera): the drinker stands by the cup; the tray he takes
by "RightChoice" (the screen's left one) stands 1.75 ahead of him, a little to his right,
beyond the cup; the other stands as far ahead and 2 to his left, before the partner. Seen from
the partner, the screen's left tray is down to her right and the screen's right one just below
her, a little to her left."""

from figure.acting.poses import AT_MOUTH, BELLY, CLASP, LOOSE, OFFER, RUB, WIND_UP
from figure.motion import Arm, ClipSpec, Foot, pose

BLIND = 1.0
# His sidestep toward the far tray, and the feet that make it: the left foot steps out and
# the right one stays where it stood (both told in the root's space, which moves with him).
STEP = 0.4
ANKLE = (0.24, 0.0, 0.25)  # the drinker's left ankle standing (the boy's build)
STANDS = Foot(at=ANKLE)
STEP_OUT = Foot(at=(ANKLE[0] + 0.1, ANKLE[1] - 0.05, ANKLE[2]))
STAY = Foot(at=(ANKLE[0] + STEP, ANKLE[1], ANKLE[2]))


def groping(at, grip, fingers=(0.2, -1, -0.3)):
    """An open hand feeling its way toward a tray (root space, so the lean of the body does
    not swing it off its line), palm down, closing by `grip`."""
    return Arm(at=at, space="root", fingers=fingers, palm=(0, -0.3, -1), pole=(1, 0.3, -0.6),
               grip=grip, thumb=grip * 0.8)


# The ways out to the trays, wrist points in the root's space told for the left side as an
# arm's keys are (the near tray's, taken by the right hand, plays mirrored): gathered by the
# chest, then out toward the plate. The cup stands between him and the near tray, a little to
# his right (poses.CUP), and the hand that touches it takes it; so the right hand gathers out
# at his side and goes out past the cup's outer side, clear of it. The far tray, before the
# partner, is out of reach: he steps toward it and stretches his left arm out toward it, high
# enough to show over the blender and the tray's raised cover.
WAYS = {
    "near": dict(arm="arm.R", other="arm.L", side=-1, lean=0.6, bend=1.0, step=0.0,
                 gather=groping((0.7, -0.4, 2.7), 0.3, (0.3, -1, -0.2)),
                 out=(0.86, -1.08, 2.42), fingers=(-0.15, -1, -0.4)),
    "far": dict(arm="arm.L", other="arm.R", side=1, lean=1.0, bend=0.45, step=STEP,
                gather=WIND_UP, out=(1.6 - STEP, -1.0, 2.85), fingers=(0.6, -0.8, -0.5)),
}


# ------------------------------------------------------------------ the partner

def offer():
    """Ta-da: both palms up, presenting the two trays, weight shifting between them."""
    return ClipSpec("offer", 3.0, [
        (0.0, pose(arm=OFFER, chest=(4, 0, 0), head=(-4, 0, 0), hips=(0, 0, -0.05),
                   face={"Smile": 1})),
        (1.5, pose(arm=OFFER, chest=(2, 0, 0), head=(-2, 4, 4), hips=(0, 0, -0.025),
                   face={"Smile": 0.8, "Talk": 0.3})),
    ], loop=True)


# The look at each tray, by the side of the screen it stands on: the head's turn (+ to her own
# left), its tilt, how far down, the chest's share, and the eyes' morph. The screen's left tray
# is well round to her right; the right one is almost under her, so its look goes further
# down and is turned a little more than it needs, so that it cannot be mistaken.
GLANCES = {
    "left": dict(turn=-36, tilt=-8, down=14, lean=-1, eyes="LookRight"),
    "right": dict(turn=22, tilt=8, down=22, lean=1, eyes="LookLeft"),
}


def glance(side):
    """A plain look at the tray on one side of the screen and back, with a little nod and a
    lean toward it, the trays still offered: the same beat every two seconds (the game asks
    again every two)."""
    g = GLANCES[side]
    look = (g["down"], g["tilt"], g["turn"])
    nod = (g["down"] + 10, g["tilt"], g["turn"])
    chest = (6, g["lean"] * 4, g["turn"] * 0.3)
    hips = (g["lean"] * 0.05, 0, -0.04)
    face = {"Smile": 0.9, g["eyes"]: 1}
    rest = dict(arm=OFFER, head=(-2, 0, 0), chest=(3, 0, 0), hips=(0, 0, -0.04),
                face={"Smile": 0.8})
    return ClipSpec("glance_" + side, 2.0, [
        (0.0, pose(**rest)),
        (0.3, pose(arm=OFFER, head=look, chest=chest, hips=hips, face=face, stop=True)),
        (0.55, pose(head=nod, face=face)),
        (0.8, pose(head=look, face=face, stop=True)),
        (1.3, pose(head=look, chest=chest, hips=hips, face=face)),
        (1.7, pose(**rest)),
    ], loop=True)


def gloat():
    """He took the bad one: a gleeful start, a hand over the giggle, shoulders shaking, the
    "hihi" 2.5 s in, then the hands rub into the waiting pose."""
    return ClipSpec("tray_gloat", 3.2, [
        (0.0, pose(arm=OFFER, chest=(4, 0, 0), head=(-4, 0, 0), face={"Smile": 1})),
        (0.18, pose(arm=CLASP, chest=(-6, 0, 0), head=(-10, 0, 0), hips=(0, 0, -0.02),
                    face={"Surprised": 0.6, "Smile": 0.6}, stop=True)),
        (0.5, pose(**{"arm.R": AT_MOUTH, "arm.L": BELLY}, chest=(12, 0, 6), head=(6, 4, 10),
                   root=(0, 0, 0.1), hips=(0, 0, -0.06), face={"Laugh": 1})),
        (0.8, pose(chest=(4, 0, 2), head=(-4, 2, 6), root=(0, 0, 0), hips=(0, 0, -0.03))),
        (1.1, pose(chest=(12, 0, 6), head=(6, 4, 10), hips=(0, 0, -0.07))),
        (1.4, pose(chest=(4, 0, 2), head=(-4, 2, 6), hips=(0, 0, -0.03))),
        (1.7, pose(chest=(12, 0, 6), head=(6, 4, 10), hips=(0, 0, -0.07))),
        (2.3, pose(**{"arm.R": AT_MOUTH, "arm.L": BELLY}, chest=(6, 0, 4), head=(-2, 3, 8),
                   hips=(0, 0, -0.04), face={"Laugh": 0.8})),
        (2.55, pose(chest=(10, 0, 5), head=(2, 4, 10), face={"Laugh": 1, "Talk": 0.7})),
        (3.2, pose(arm=RUB, chest=(6, 0, 4), head=(4, 4, 10), hips=(0.03, 0, -0.04),
                   face={"Mischief": 1})),
    ])


def sigh():
    """He got the good one: a start, the arms drop and the head sinks, a shake of the head,
    the "aww" 2.5 s in, then she gathers herself into the waiting pose for the next try."""
    return ClipSpec("tray_sigh", 3.2, [
        (0.0, pose(arm=OFFER, chest=(4, 0, 0), head=(-4, 0, 0), face={"Smile": 0.8})),
        (0.2, pose(arm=OFFER, chest=(-6, 0, 0), head=(-12, 0, 0), hips=(0, 0, -0.01),
                   face={"Surprised": 0.9}, stop=True)),
        (0.65, pose(arm=LOOSE, chest=(16, 0, 0), head=(22, 0, -4), spine=(6, 0, 0),
                    hips=(0, 0, -0.07), face={"Sad": 1}, stop=True)),
        (1.1, pose(head=(20, 0, 10))),
        (1.5, pose(head=(20, 0, -10))),
        (1.9, pose(head=(20, 0, 4), face={"Sad": 1})),
        (2.5, pose(arm=LOOSE, chest=(10, 0, 0), head=(8, 0, 0), spine=(3, 0, 0),
                   face={"Sad": 1, "Talk": 0.6})),
        (3.2, pose(arm=RUB, chest=(6, 0, 4), head=(4, 4, 10), spine=(0, 0, 0),
                   hips=(0.03, 0, -0.04), face={"Mischief": 0.7})),
    ])


# ------------------------------------------------------------------ the drinker

def take(which):
    """Blindfolded, he gropes across the table for the tray he picks, his voice 0.8 s in; the
    hand closes over it by 1.0 s, and as the fruit flies off to the blender (1.15 s in) he
    draws it back the way it went, with a grin."""
    w = WAYS[which]
    arm, other, s, lean, bend = w["arm"], w["other"], w["side"], w["lean"], w["bend"]
    side = (s * w["step"], 0, 0)
    step = {"foot.L": STEP_OUT, "foot.R": STAY} if w["step"] else {}
    home = {"foot.L": STANDS, "foot.R": STANDS} if w["step"] else {}
    out = w["out"]
    near_out = tuple(o + d for o, d in zip(out, (0, 0.12, 0.06)))
    return ClipSpec("tray_take_" + which, 2.4, [
        (0.0, pose(arm=CLASP, **home, blind=BLIND, face={"Smile": 0.8})),
        (0.28, pose(**{arm: w["gather"], other: CLASP}, **home, chest=(-6, s * 3, s * 6),
                    head=(-10, 0, s * 6), hips=(0, 0.03, -0.05), blind=BLIND,
                    face={"Mischief": 0.8}, stop=True)),
        (0.62, pose(**{arm: groping(near_out, 0.05, w["fingers"]), other: LOOSE}, **step,
                    root=tuple(0.8 * v for v in side),
                    chest=(24 * bend, s * lean * 10, s * lean * 16),
                    spine=(8 * bend, s * lean * 4, 0), head=(-16, s * 6, s * lean * 14),
                    pelvis=(12 * bend, s * lean * 3, s * lean * 6), hips=(s * 0.08, 0.04, -0.1),
                    blind=BLIND, face={"Smile": 1, "Talk": 0.2})),
        (0.85, pose(**{arm: groping(out, 0.1, w["fingers"])}, root=side,
                    chest=(28 * bend, s * lean * 12, s * lean * 18),
                    head=(-18, s * 8, s * lean * 16),
                    face={"Smile": 1, "Talk": 0.8})),
        (1.05, pose(**{arm: groping(out, 0.85, w["fingers"])},
                    chest=(27 * bend, s * lean * 12, s * lean * 17), face={"Smile": 1, "Talk": 0.2},
                    stop=True)),
        (1.4, pose(**{arm: w["gather"]}, root=tuple(0.5 * v for v in side),
                   chest=(2, s * 3, s * 6), spine=(0, 0, 0), head=(-12, s * 4, s * 8),
                   pelvis=(0, 0, 0), hips=(s * 0.02, 0, -0.03), face={"Laugh": 0.7})),
        (1.9, pose(**{arm: CLASP, other: CLASP}, **home, root=(0, 0, 0), chest=(-2, 0, 0),
                   head=(-6, 0, 0), face={"Smile": 1}, stop=True)),
        (2.4, pose(arm=CLASP, chest=(0, 0, 0), head=(0, 0, 0), hips=(0, 0, -0.025),
                   blind=BLIND, face={"Smile": 0.8})),
    ], blink=False)


def clips():
    return [offer(), glance("left"), glance("right"), gloat(), sigh(), take("near"),
            take("far")]
